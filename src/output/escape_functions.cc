#include "output/escape_functions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "output/local_declaration.h"
#include "output/number_format.h"

namespace {

const std::string kN = kCountParameter;
const std::string kX = kRealParameter;
const std::string kY = kImagParameter;
// The single parameter of a helper.
const std::string kV = "vintarex_v";

// Declarations with the depth of the deepest call among them.
struct Functions {
  std::string text;
  int depth = 0;

  // Declares `name`, whose body calls functions at most `calls` deep,
  // unless it is declared already.
  void add(const std::string& name, const std::string& parameters,
           const std::string& body, int calls) {
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    text += local_function(name, parameters, body);
    depth = std::max(depth, calls + 1);
  }
  std::vector<std::string> names;
};

std::string call(const std::string& name, const std::string& arguments) {
  return name + "(" + arguments + ")";
}

// Truncation toward zero, whatever the size of the value.
const char kTrunc[] = "vintarex_trunc";
// 2^63, the first value beyond 64 bits.
const char kBeyond64[] = "9223372036854775808";
// The parameters of what the orbit gives an escape's colour besides its
// count and z.
const std::string kValue = "vintarex_o";
const std::string kDistance = "vintarex_d";
const std::string kAttracted = "vintarex_a";
// The orbit rules keep an index within the counts' indices, else give the
// rule's index out of range.
const char kCounts[] = "vintarex_counts";

void add_outside_helpers(const OutsideRule& rule, int32_t maxiter,
                         Functions& f) {
  f.add(kTrunc, kV, "select(" + kV + ", ceil(" + kV + "), floor(" + kV + "))",
        0);
  const std::string out = std::to_string(rule.out_of_range);
  f.add(kCounts, kV,
        "select(" + kV + ", " + out + ", " + out + ", select(" + kV + " - " +
            std::to_string(maxiter) + ", " + kV + ", " + kV + ", " + out + "))",
        0);
}

// The integer C casts `v` to on Fractint's machines: truncated, and the
// lowest 64-bit value beyond 64 bits or for a value that is no number.
std::string long_of(const std::string& v, Functions& f) {
  f.add(kTrunc, kV, "select(" + kV + ", ceil(" + kV + "), floor(" + kV + "))",
        0);
  f.add("vintarex_long", kV,
        "select(abs(" + kV + ") - " + kBeyond64 + ", " + call(kTrunc, kV) +
            ", " + call(kTrunc, kV) + ", -" + kBeyond64 + ")",
        1);
  return call("vintarex_long", v);
}

// The index of outside=`rule` of count n and escaping z = x + iy.
std::string outside_index_text(const OutsideRule& rule, int32_t maxiter,
                               double proximity, Functions& f) {
  using Kind = OutsideRule::Kind;
  if (rule.kind == Kind::kIter) return kN;
  add_outside_helpers(rule, maxiter, f);
  auto trunc = [](const std::string& v) { return call(kTrunc, v); };
  auto counts = [](const std::string& v) { return call(kCounts, v); };
  switch (rule.kind) {
    case Kind::kReal:
      return counts(kN + " + " + trunc(kX) + " + 7");
    case Kind::kImag:
      return counts(kN + " + " + trunc(kY) + " + 7");
    case Kind::kMult: {
      std::string ratio = counts(trunc(kN + " * (" + kX + " / " + kY + ")"));
      return "select(" + kY + ", " + ratio + ", " + counts(kN) + ", " + ratio +
             ")";
    }
    case Kind::kSumm:
      return counts(kN + " + " + trunc(kX + " + " + kY));
    case Kind::kAtan:
      return counts("floor(abs(atan2(" + kY + ", " + kX + ") * " +
                    std::to_string(rule.atan_colors) + " / pi))");
    case Kind::kTdis:
      return counts(trunc(kValue));
    case Kind::kFmod:
      return long_of(kValue + " * " + exact_to_string(256 / proximity), f);
    case Kind::kIter:
    case Kind::kNumber:
      break;
  }
  return kN;
}

const char kSector[] = "vintarex_s";

// Declares vintarex_decomp_bits(s, x, y): the index of sector s, its
// reflected binary number read from the lowest bit, one function for each
// bit (each set bit turns the sectors below it around); 1 more below 256
// sectors. Returns its depth.
int add_decomp_bits(int32_t sectors, bool plus_one, Functions& f) {
  const std::string s = kSector, k = "vintarex_k";
  int bits = 0;
  while ((1 << bits) < sectors) ++bits;
  int depth = 0;
  for (int i = bits; i >= 1; --i) {
    std::string next = k + " + mod(floor(" + s + " / " +
                       std::to_string(1 << (i - 1)) + "), 2) * (" +
                       std::to_string((1 << i) - 1) + " - 2 * " + k + ")";
    std::string body = i == bits
                           ? "(" + next + ")" + (plus_one ? " + 1" : "")
                           : call("vintarex_decomp_bit" + std::to_string(i + 1),
                                  s + ", " + next);
    f.add("vintarex_decomp_bit" + std::to_string(i), s + ", " + k, body,
          depth++);
  }
  f.add("vintarex_decomp_bits", s + ", " + kX + ", " + kY,
        call("vintarex_decomp_bit1", s + ", 0"), depth++);
  return depth;
}

// decomp=D for D other than 2: the quadrant, then each fold that doubles
// the sectors up to D and 256 (the first by swapping x and y, the others
// by reflecting the upper half onto the lower), then the sector's index,
// 1 more below 256 and halved above; one function each, declared from the
// last.
std::string decomp_index_text(int32_t decomp, Functions& f) {
  if (decomp == 2) return "select(" + kY + ", 2, 1)";
  int32_t sectors = 4;
  while (sectors * 2 <= std::min(decomp, 256)) sectors *= 2;
  const std::string s = kSector;
  int depth = add_decomp_bits(sectors, decomp < 256, f);
  std::string next_name = "vintarex_decomp_bits";
  auto next = [&](const std::string& sector, const std::string& x,
                  const std::string& y) {
    return call(next_name, sector + ", " + x + ", " + y);
  };
  for (int at = sectors; at >= 16; at /= 2) {
    DecompFold fold = decomp_fold(at);
    std::string name = "vintarex_decomp_" + std::to_string(at);
    std::string tan = exact_to_string(fold.tan);
    std::string cos = exact_to_string(fold.cos);
    std::string sin = exact_to_string(fold.sin);
    f.add(name, s + ", " + kX + ", " + kY,
          "select(" + kX + " * " + tan + " - " + kY + ",\n           " +
              next("2 * " + s + " + 1",
                   kX + " * " + cos + " + " + kY + " * " + sin,
                   kX + " * " + sin + " - " + kY + " * " + cos) +
              ",\n           " + next("2 * " + s, kX, kY) + ")",
          depth++);
    next_name = name;
  }
  if (sectors >= 8) {
    f.add("vintarex_decomp_8", s + ", " + kX + ", " + kY,
          "select(" + kX + " - " + kY + ", " +
              next("2 * " + s + " + 1", kY, kX) + ", " +
              next("2 * " + s, kX, kY) + ")",
          depth++);
    next_name = "vintarex_decomp_8";
  }
  f.add("vintarex_decomp", kX + ", " + kY,
        next("select(" + kY + ", 2, 0) + select(" + kX + ", 1, 0)",
             "abs(" + kX + ")", "abs(" + kY + ")"),
        depth);
  std::string index = call("vintarex_decomp", kX + ", " + kY);
  return decomp > 256 ? "floor(" + index + " / 2)" : index;
}

// potential=: ln |z|^2 / 2^(n + 2), rounded to single precision as Fractint
// keeps it; the rounding is Veltkamp's split of a double at 24 bits.
std::string potential_index_text(const Potential& potential, Functions& f) {
  const std::string p = "vintarex_p";
  std::string none = std::to_string(potential_index_at(potential, 0));
  f.add("vintarex_f32", kV,
        kV + " * 536870913 - (" + kV + " * 536870913 - " + kV + ")", 0);
  f.add("vintarex_potential_level", p,
        "min(max(floor(vintarex_f32(min(max(" +
            exact_to_string(potential.level) + " - vintarex_f32(sqrt(" + p +
            ")) * " + exact_to_string(potential.slope) +
            " - 1, 0), 256))), 1), 255)",
        1);
  f.add("vintarex_potential_p", p,
        "select(" + p + " - " + exact_to_string(FLT_MIN) + ", " + none + ", " +
            none + ", vintarex_potential_level(vintarex_f32(" + p + ")))",
        2);
  f.add("vintarex_potential", kN + ", " + kV,
        "select(" + kV + " - 1, " + none + ", " + none +
            ", vintarex_potential_p(ln(" + kV + ") / pow(2, min(" + kN +
            " + 2, 2000))))",
        3);
  return call("vintarex_potential",
              kN + ", " + kX + " * " + kX + " + " + kY + " * " + kY);
}

// biomorph=: its index where either part of z is within the root of the
// bailout, else `index`.
std::string biomorph_text(const ColorRule& rule, const std::string& index,
                          Functions& f) {
  f.add("vintarex_biomorph", kV + ", " + kX + ", " + kY,
        "select(min(abs(" + kX + "), abs(" + kY + ")) - " +
            exact_to_string(std::sqrt(rule.bailout.value)) + ", " +
            std::to_string(biomorph_index(rule)) + ", " + kV + ")",
        0);
  return call("vintarex_biomorph", index + ", " + kX + ", " + kY);
}

// The log map of an index: the index of 0 below 1, the staircase below
// maxiter, the index of maxiter from there.
std::string log_mapped_text(const LogMap& map, const std::string& index,
                            Functions& f) {
  std::string maxiter_index = std::to_string(map.maxiter_index);
  f.add("vintarex_logmap", kV,
        "select(" + kV + " - 1, " + std::to_string(map.zero_index) +
            ", select(" + kV + " - " + std::to_string(map.maxiter) + ",\n    " +
            staircase(map, kV) + ",\n    " + maxiter_index + ", " +
            maxiter_index + "))",
        0);
  return call("vintarex_logmap", index);
}

std::string wrapped(const std::string& index, bool may_be_negative) {
  std::string positive = "mod(" + index + " - 1, 255) + 1";
  if (!may_be_negative) return positive;
  // Below 0 the low byte of the magnitude, that of -2^63 0.
  return "select(" + index + ", mod(-(" + index + "), 256), " + positive + ")";
}

// distest= from N = 2 up: the band of the estimate, which no other rule
// follows; truncated to 31 bits, 0 beyond 64.
std::string distance_band_text(const ColorRule& rule) {
  std::string q =
      kDistance + " / " + exact_to_string(rule.distance.band_width) + " + 1";
  return "select(abs(" + q + ") - " + kBeyond64 + ", mod(floor(" + q +
         "), 2147483648), 0)";
}

// The colour-map value of an inside point whose mode gives the raw value
// v: v cast to an integer, through the log map, then wrapped.
void add_inside_function(const ColorRule& rule, Functions& f) {
  std::string index = long_of(kV, f);
  if (rule.log_map) index = log_mapped_text(*rule.log_map, index, f);
  f.add(kInsideFunction, kV, map_value(wrapped(index, !rule.log_map)), f.depth);
}

}  // namespace

std::string map_value(const std::string& index) {
  return "(" + index + " + 0.5) / 256";
}

std::string staircase(const LogMap& map, const std::string& variable) {
  int constant = 0;
  std::string terms;
  int in_line = 0;
  for (int32_t rise : map.rises) {
    if (rise <= 1) {
      ++constant;
      continue;
    }
    if (rise >= map.maxiter) break;  // no escaped count reaches it
    terms += in_line++ % 6 == 0 ? "\n    + " : " + ";
    terms += "(" + variable + " >= " + std::to_string(rise) + ")";
  }
  return std::to_string(constant) + terms;
}

EscapeFunctions escape_functions(const ColorRule& rule) {
  Functions f;
  const EscapeValuesRead read = escape_values_read(rule);
  std::string parameters = kN + ", " + kX + ", " + kY;
  if (read.outside_value) parameters += ", " + kValue;
  if (read.distance) parameters += ", " + kDistance;
  if (read.attracted) parameters += ", " + kAttracted;
  const bool number = rule.outside.kind == OutsideRule::Kind::kNumber;
  const std::string number_value =
      map_value(std::to_string(wrap_color_index(rule.outside.number)));
  if (!rule.potential && rule.distest.n > 1) {
    // The band alone, beyond the log map.
    f.add(kEscapedFunction, parameters,
          map_value(wrapped(distance_band_text(rule), false)), 0);
    if (colours_inside_by_orbit(rule) || colours_crossings(rule)) {
      add_inside_function(rule, f);
    }
    return EscapeFunctions{f.text, f.depth};
  }
  if (!rule.potential && number && !read.attracted && !read.distance) {
    // One colour, which the log map leaves alone.
    f.add(kEscapedFunction, parameters, number_value, 0);
    if (colours_inside_by_orbit(rule) || colours_crossings(rule)) {
      add_inside_function(rule, f);
    }
    return EscapeFunctions{f.text, f.depth};
  }
  std::string index;
  if (rule.potential) {
    index = potential_index_text(*rule.potential, f);
  } else if (rule.decomp != 0) {
    index = decomp_index_text(rule.decomp, f);
  } else if (number) {
    index = kN;
  } else {
    index = outside_index_text(rule.outside, rule.maxiter, rule.proximity, f);
    if (rule.biomorph != -1) index = biomorph_text(rule, index, f);
  }
  if (rule.log_map) index = log_mapped_text(*rule.log_map, index, f);
  bool negative =
      !rule.log_map && rule.outside.kind == OutsideRule::Kind::kFmod;
  std::string value = map_value(wrapped(index, negative));
  if (!rule.potential && number) {
    // outside=N but at a finite attractor.
    value = read.attracted ? "select(" + kAttracted + " - 0.5, " +
                                 number_value + ", " + value + ")"
                           : number_value;
  }
  if (!rule.potential && rule.distest.n < 0) {
    value =
        "select(" + kDistance + " - " +
        exact_to_string(rule.distance.threshold) + ", " +
        map_value(std::to_string(wrap_color_index(-int64_t{rule.distest.n}))) +
        ", " + value + ")";
  }
  int calls = f.depth;
  f.add(kEscapedFunction, parameters, value, calls);
  if (colours_inside_by_orbit(rule) || colours_crossings(rule)) {
    add_inside_function(rule, f);
  }
  return EscapeFunctions{f.text, f.depth};
}
