#include "fractint/type_orbit.h"

#include "formula/complex_ops.h"

namespace {

class TypeOrbit {
 public:
  TypeOrbit(const FractalType& type, const ColorRule& rule)
      : type_(type), rule_(rule), ops_(b_, kCurrentOrbitRelease) {}

  Orbit build() {
    CValue pixel{b_.input(kPointX), b_.input(kPointY)};
    CValue param = ops_.constant(type_.julia_re, type_.julia_im);
    switch (type_.formula) {
      case Formula::kMandel:
      case Formula::kMandel4:
        // z1 = c + params.
        return orbit(moved(pixel), pixel, false);
      case Formula::kJulia:
        return julia(pixel, param);
      case Formula::kJulia4:
        return orbit(pixel, param, false);
      case Formula::kManowar:
        return orbit(moved(pixel), pixel, true);
      case Formula::kManowarJ:
        return orbit(pixel, param, true);
      default:
        return orbit(pixel, pixel, false);
    }
  }

 private:
  // The release has no part in these formulas.
  static constexpr int32_t kCurrentOrbitRelease = 2004;

  CValue moved(CValue pixel) {
    return CValue{
        type_.julia_re == 0 ? pixel.re
                            : b_.add(pixel.re, b_.constant(type_.julia_re)),
        type_.julia_im == 0 ? pixel.im
                            : b_.add(pixel.im, b_.constant(type_.julia_im))};
  }

  CValue square(CValue z) {
    return CValue{b_.sub(b_.mul(z.re, z.re), b_.mul(z.im, z.im)),
                  b_.mul(b_.mul(b_.constant(2), z.re), z.im)};
  }

  // 1 when `value` is at least the bailout, else 0, also for a value that
  // is not a number: Fractint's orbit goes on after such an overflow.
  int at_least(int value) {
    int b = b_.constant(rule_.bailout.value);
    return b_.select4(b_.sub(b, value), b_.constant(1), b_.constant(1),
                      b_.constant(0));
  }

  // 1 when z has escaped under the bailout test, else 0.
  int escaped(CValue z) {
    int xx = b_.mul(z.re, z.re), yy = b_.mul(z.im, z.im);
    switch (rule_.bailout.test) {
      case BailoutTest::kMod:
        return at_least(b_.add(xx, yy));
      case BailoutTest::kReal:
        return at_least(xx);
      case BailoutTest::kImag:
        return at_least(yy);
      case BailoutTest::kOr:
        return ops_.either(at_least(xx), at_least(yy));
      case BailoutTest::kAnd:
        return b_.mul(at_least(xx), at_least(yy));
      case BailoutTest::kManh: {
        int sum = b_.add(b_.apply(Op::kAbs, z.re), b_.apply(Op::kAbs, z.im));
        return at_least(b_.mul(sum, sum));
      }
      case BailoutTest::kManr: {
        int sum = b_.add(z.re, z.im);
        return at_least(b_.mul(sum, sum));
      }
    }
    return b_.constant(0);
  }

  int state(int k) { return b_.input(kFirstState + k); }

  // The orbit from z0 = `start` with constant c: z <- z^2 + c, or
  // z <- z^2 + z_prev + c for the Man-o-war types (z_prev starts at z0),
  // or two squarings a count, each tested, for the quartic types.
  Orbit orbit(CValue start, CValue c, bool carries_previous) {
    Orbit o;
    o.start = {start.re, start.im};
    if (carries_previous) o.start.insert(o.start.end(), {start.re, start.im});
    o.start_escape = b_.constant(0);
    o.start_x = start.re;
    o.start_y = start.im;
    CValue z{state(0), state(1)};
    bool quartic =
        type_.formula == Formula::kMandel4 || type_.formula == Formula::kJulia4;
    CValue next;
    if (quartic) {
      CValue w = square(z);
      int first = escaped(w);
      next = ops_.add(square(w), c);
      int second = escaped(next);
      o.proceed = b_.mul(stays(first), stays(second));
      CValue stop = ops_.choose(first, w, next);
      o.final_x = stop.re;
      o.final_y = stop.im;
    } else {
      next = square(z);
      if (carries_previous) next = ops_.add(next, CValue{state(2), state(3)});
      next = ops_.add(next, c);
      o.proceed = stays(escaped(next));
      o.final_x = next.re;
      o.final_y = next.im;
    }
    o.next = {next.re, next.im};
    if (carries_previous) o.next.insert(o.next.end(), {z.re, z.im});
    o.nodes = b_.take();
    return o;
  }

  // The Julia set's first step, z1 = z0^2 + c, is made before the counted
  // ones; only Fractint's general loop tests it.
  Orbit julia(CValue pixel, CValue c) {
    CValue z1 = ops_.add(square(pixel), c);
    int first = rule_.general_loop ? escaped(z1) : b_.constant(0);
    Orbit o = orbit(z1, c, false);
    o.start_escape = first;
    o.start_escape_in_colour_1 = !first_step_by_sector(rule_);
    return o;
  }

  int stays(int escaped_node) {
    return b_.select(b_.sub(escaped_node, b_.constant(0.5)), b_.constant(1),
                     b_.constant(0));
  }

  const FractalType& type_;
  const ColorRule& rule_;
  OrbitBuilder b_;
  ComplexOps ops_;
};

}  // namespace

Orbit type_orbit(const FractalType& type, const ColorRule& rule) {
  return TypeOrbit(type, rule).build();
}
