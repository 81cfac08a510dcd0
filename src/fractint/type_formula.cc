#include "fractint/type_formula.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fractint/formula_entry.h"
#include "fractint/pixel_step.h"
#include "fractint/release.h"

namespace {

// The bailout old releases give mandelfn and lambdafn.
constexpr double kOldFnBailout = 2500;
// The comparison with this is strict, so reset=1800 already takes the type's own bailout.
constexpr int32_t kFirstFnBailoutRelease = 1800;

// The bailout of biomorph= without bailout=.
constexpr double kBiomorphBailout = 100;

// Fractint's value for "take it from the view".
constexpr double kAutomatic = -123456.789;

// The screen a pixel's size is taken from where a type depends on it.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The slot functions of function=, as a formula's; without it, the
// type's own.
FunctionSlots read_slots(const fractint::Entry& entry, const TypeRow& row,
                         const Corners& corners) {
  if (entry.functions.empty()) return row.slots;
  return formula_context(entry, corners, 0, kCurrentRelease).slots;
}

// The sum has no parentheses around it, so the result may stand in an assignment or a further sum
// but not as a factor.
std::string complex_text(double re, double im) {
  return formula_number(re) + " + flip(" + formula_number(im) + ")";
}

// Replaces the pixel by its inversion in the circle.
std::string inversion_text(const Inversion& inversion) {
  // The offset from the centre is scaled by radius / distance squared: with radius 0.5 and centre
  // 0, the pixel 2 has it = 4, then 0.125, and becomes 0.25. The abs test avoids dividing by zero
  // at the centre, where the zero offset times the large finite factor stays 0.
  return "ic = " + complex_text(inversion.x, inversion.y) +
         "\niz = pixel - ic\n"
         "it = real(real(iz)*real(iz) + imag(iz)*imag(iz))\n"
         "if (abs(it) > 1.1754943508222875e-38)\nit = real(" +
         formula_number(inversion.radius) +
         "/it)\nelse\nit = 3.4028234663852886e+38\nendif\n"
         "pixel = real(real(iz)*it) + flip(imag(iz)*it) + ic\n";
}

// Where z starts.
std::string start_text(const TypeEntry& entry) {
  std::string base;
  switch (entry.row->start) {
    case TypeStart::kPixel:
      return "z = pixel\n";
    case TypeStart::kMandel:
      base = "pixel";
      break;
    case TypeStart::kZero:
      base = "0";
      break;
    case TypeStart::kHalf:
      base = "0.5";
      break;
  }
  if (entry.initorbit) {
    base = complex_text(entry.initorbit->re, entry.initorbit->im);
  }
  if (entry.initorbit_pixel) base = "pixel";
  return "z = " + base + " + p1\n";
}

// The variable that holds the z an initialisation's last step starts from.
const char kStartFrom[] = "zbefore";

// Whether the orbit starts at params= one step early: a Mandelbrot-like
// type under inside=bof60 or bof61.
bool bof_start(const TypeEntry& entry, const ColorRule& rule) {
  return entry.row->bof_start && rule.inside.kind == InsideRule::Kind::kMode &&
         (rule.inside.mode == InsideMode::kBof60 ||
          rule.inside.mode == InsideMode::kBof61);
}

bool old_fn_bailout(const TypeEntry& entry) {
  return entry.row->old_fn_rules &&
         entry.values.release < kFirstFnBailoutRelease;
}

// The colouring items a type's own loop leaves: an escape's count or
// outside=N, and inside=N or maxiter; it estimates no distance, and its
// pictures show no fill of boundary tracing or tesseral (measured on
// popcornjul entries with distest= and fillcolor=).
ColoringOptions own_loop_options(ColoringOptions options) {
  options.potential.reset();
  options.decomp = 0;
  options.distest = DistanceEstimate{};
  options.fillcolor = -1;
  if (options.outside.kind != OutsideRule::Kind::kNumber) {
    options.outside.kind = OutsideRule::Kind::kIter;
  }
  if (options.inside.kind == InsideRule::Kind::kMode) {
    options.inside.kind = InsideRule::Kind::kMaxiter;
  }
  return options;
}

}  // namespace

std::optional<Inversion> read_inversion(const fractint::Entry& entry,
                                        const Corners& c) {
  if (!entry.invert) return std::nullopt;
  const std::vector<double>& v = entry.invert->values;
  if (v[0] == 0 || !std::isfinite(v[0])) return std::nullopt;
  Inversion inversion;
  inversion.radius = v[0];
  if (inversion.radius == kAutomatic) {
    inversion.radius =
        std::min(std::fabs(c.xbr - c.xtl), std::fabs(c.ytl - c.ybr)) / 6;
  }
  inversion.x = v.size() > 1 && v[1] != kAutomatic ? v[1] : (c.xtl + c.xbr) / 2;
  inversion.y = v.size() > 2 && v[2] != kAutomatic ? v[2] : (c.ytl + c.ybr) / 2;
  return inversion;
}

TypeEntry read_type_entry(const fractint::Entry& item, const FractalType& type,
                          const Corners& corners) {
  TypeEntry entry;
  entry.row = type.row;
  entry.name = type.name;
  TypeValues& v = entry.values;
  v.p = type.params;
  v.slots = read_slots(item, *type.row, corners);
  Result<int32_t> release = read_release(item.reset);
  v.release = release.ok() ? release.value() : kCurrentRelease;
  entry.float_mode = item.float_mode;
  v.pixel_step = pixel_step(corners, kScreenWidth, kScreenHeight);
  entry.inversion = read_inversion(item, corners);
  if (item.initorbit) {
    entry.initorbit_pixel = item.initorbit->pixel;
    if (!entry.initorbit_pixel) {
      entry.initorbit = Complex{item.initorbit->x, item.initorbit->y};
    }
  }
  return entry;
}

ColorRule type_color_rule(const ColoringOptions& entry_options, int32_t maxiter,
                          const TypeEntry& entry) {
  const TypeRow& row = *entry.row;
  const ColoringOptions options =
      row.own_loop ? own_loop_options(entry_options) : entry_options;
  ColorRule rule = color_rule(options, maxiter);
  bool from_potential = options.potential && options.potential->bailout != 0;
  if (!from_potential && !options.bailout_given) {
    if (options.biomorph != -1) {
      rule.bailout.value = kBiomorphBailout;
    } else if (old_fn_bailout(entry)) {
      rule.bailout.value = kOldFnBailout;
    } else {
      rule.bailout.value = row.bailout;
    }
  }
  rule.bailout.value = distance_bailout(rule.distest, rule.bailout.value);
  // The Mandelbrot and Julia sets' own loop, which Fractint takes where
  // the general loop is not needed, keeps an orbit rule's index out of the
  // counts at 1 in old releases too.
  if ((row.formula == Formula::kMandel || row.formula == Formula::kJulia) &&
      !rule.general_loop && rule.biomorph < 0) {
    rule.outside.out_of_range = 1;
  }
  if (row.own_colours) {
    ColorRule own;
    own.maxiter = maxiter;
    own.inside_index = 0;
    own.bailout = rule.bailout;
    return own;
  }
  return rule;
}

TypeFormula type_formula(TypeEntry entry, const ColorRule& rule) {
  TypeFormula formula;
  TypeValues& v = entry.values;
  v.bailout = rule.bailout;
  v.general_loop = rule.general_loop;
  v.maxiter = rule.maxiter;
  TypeText text = type_text(*entry.row, v);
  formula.text.name = entry.row->name;
  if (!text.error.empty()) {
    formula.error = text.error;
    return formula;
  }
  std::string init = (entry.inversion ? inversion_text(*entry.inversion) : "") +
                     start_text(entry) + text.init;
  FormulaContext& c = formula.context;
  if (bof_start(entry, rule)) {
    // The orbit starts at params= itself, and its first step is tested as
    // a Julia set's is.
    init = (entry.inversion ? inversion_text(*entry.inversion) : "") +
           "z = p1\n" + text.init + "\n" + kStartFrom + " = z\n" + text.loop;
    text.start_tested = true;
    c.start_from = kStartFrom;
  } else if (text.start_tested) {
    init = (entry.inversion ? inversion_text(*entry.inversion) : "") +
           start_text(entry) + kStartFrom + " = z\n" + text.init;
    c.start_from = kStartFrom;
  }
  formula.text.body = "\n" + init + "\n:\n" + text.loop + "\n";
  for (int k = 0; k < 10; ++k) {
    (k % 2 == 0 ? c.params[k / 2].re : c.params[k / 2].im) = v.p[k];
  }
  c.slots = v.slots;
  c.maxiter = v.maxiter;
  c.release = v.release;
  c.start_tested = text.start_tested;
  c.stop_count = text.stop_count;
  for (const std::string& d : text.differences) {
    differs(formula.diagnostics, d,
            "\nThe texture cannot show this entry as "
            "Fractint does: " +
                d + ".\n");
  }
  return formula;
}
