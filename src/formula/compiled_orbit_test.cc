#include "formula/compiled_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "formula/orbit_builder.h"
#include "formula/orbit_eval.h"

namespace {

uint64_t bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// The same stop, z compared to the bit (-0 and +0, and the NaNs, apart).
void expect_same_stop(const OrbitStop& a, const OrbitStop& b, double x,
                      double y) {
  EXPECT_EQ(a.stopped, b.stopped) << x << "," << y;
  EXPECT_EQ(a.count, b.count) << x << "," << y;
  EXPECT_EQ(bits(a.x), bits(b.x)) << x << "," << y;
  EXPECT_EQ(bits(a.y), bits(b.y)) << x << "," << y;
}

const double kPoints[][2] = {{0, 0},        {0.3, -0.2},  {-1.5, 0.7},
                             {2.5, 2.5},    {-0.75, 0.1}, {1e-300, -0.0},
                             {-0.0, 1e300}, {0.25, 0},    {-2, 0}};

// Every operation of the program, on the state and the point, with the
// values those operations take where they are not numbers or infinite.
Orbit every_operation() {
  OrbitBuilder b;
  const int x = b.input(kPointX), y = b.input(kPointY);
  const int zx = b.input(kFirstState), zy = b.input(kFirstState + 1);
  const int n = b.input(kFirstState + 2);
  const int one = b.constant(1), zero = b.constant(0);
  int v = b.add(b.mul(zx, zx), b.neg(b.mul(zy, zy)));
  v = b.add(v, b.apply(Op::kSin, x));
  v = b.sub(v, b.apply(Op::kCos, b.mul(zy, y)));
  v = b.add(v, b.div(b.apply(Op::kSinh, zx), b.apply(Op::kCosh, zy)));
  v = b.add(v, b.apply(Op::kLn, b.apply(Op::kAbs, zy)));
  v = b.sub(v, b.apply(Op::kSqrt, b.apply(Op::kExp, zx)));
  int w = b.apply(Op::kAtan2, zy, zx);
  w = b.add(w, b.apply(Op::kFloor, b.mul(zx, b.constant(3.7))));
  w = b.sub(w, b.apply(Op::kCeil, zy));
  w = b.add(w, b.apply(Op::kTrunc, b.mul(x, zx)));
  w = b.select(b.sub(zx, y), w, b.neg(w));
  w = b.select4(b.sub(zy, x), w, one, b.add(w, x));
  const int next_n = b.add(n, one);
  const int big = b.mul(v, v);
  Orbit orbit;
  orbit.start = {b.add(x, b.constant(0.1)), y, zero};
  orbit.next = {v, w, next_n};
  // Goes on while |z|^2 is below 16, and a NaN as 0.5 goes on too.
  orbit.proceed =
      b.select(b.sub(b.add(big, b.mul(w, w)), b.constant(16)), one, zero);
  orbit.final_x = v;
  orbit.final_y = w;
  orbit.stop_count = b.add(next_n, b.constant(100));
  orbit.start_escape = b.select(b.sub(x, b.constant(2)), zero, one);
  orbit.start_x = b.mul(x, b.constant(2));
  orbit.start_y = y;
  orbit.nodes = b.take();
  return orbit;
}

}  // namespace

// Every operation computes as the program run node by node computes it:
// the same stop, count and z, to the bit.
TEST(CompiledOrbit, RunsAsTheProgramRunNodeByNode) {
  const Orbit orbit = every_operation();
  const CompiledOrbit compiled = compile_orbit(orbit);
  OrbitRegisters r = orbit_registers(compiled);
  int stopped = 0;
  for (const auto& p : kPoints) {
    for (int32_t maxiter : {1, 2, 5, 60}) {
      OrbitStop want = run_orbit(orbit, p[0], p[1], maxiter);
      OrbitStop got = run_orbit(compiled, p[0], p[1], maxiter, r);
      expect_same_stop(got, want, p[0], p[1]);
      stopped += want.stopped;
    }
  }
  EXPECT_GT(stopped, 5);
}

// The state moves as a whole: a next value that is another state value is
// the one before the move, and z read after an iteration is that of the
// values the iteration computed, even where z is a state value.
TEST(CompiledOrbit, TheStateMovesAfterTheIterationReadsIt) {
  OrbitBuilder b;
  const int x = b.input(kPointX), y = b.input(kPointY);
  const int a = b.input(kFirstState), c = b.input(kFirstState + 1);
  Orbit orbit;
  orbit.start = {x, y};
  // (a, c) <- (c, a + 1): z is the state before the iteration.
  orbit.next = {c, b.add(a, b.constant(1))};
  orbit.proceed =
      b.select(b.sub(a, b.constant(5)), b.constant(1), b.constant(0));
  orbit.final_x = a;
  orbit.final_y = c;
  orbit.start_escape = b.constant(0);
  orbit.start_x = orbit.start_y = b.constant(0);
  orbit.nodes = b.take();
  const CompiledOrbit compiled = compile_orbit(orbit);
  OrbitRegisters r = orbit_registers(compiled);
  expect_same_stop(run_orbit(compiled, 0.5, 2, 60, r),
                   run_orbit(orbit, 0.5, 2, 60), 0.5, 2);
  start_orbit(compiled, 0.5, 2, r);
  OrbitStep s = step_orbit(compiled, r);
  EXPECT_EQ(s.x, 0.5);
  EXPECT_EQ(s.y, 2);
  s = step_orbit(compiled, r);
  EXPECT_EQ(s.x, 2);
  EXPECT_EQ(s.y, 1.5);
}

// An orbit that escapes before its first iteration, with the state read as
// 0 there, and a proceed that is not a number, which goes on.
TEST(CompiledOrbit, StartEscapesAndNotANumberProceedAsTheProgram) {
  OrbitBuilder b;
  const int x = b.input(kPointX);
  const int s = b.input(kFirstState);
  Orbit orbit;
  orbit.start = {b.add(s, x)};
  orbit.next = {b.add(s, b.constant(1))};
  orbit.proceed = b.constant(std::numeric_limits<double>::quiet_NaN());
  orbit.final_x = s;
  orbit.final_y = s;
  orbit.start_escape =
      b.select(b.sub(x, b.constant(1)), b.constant(0), b.constant(1));
  orbit.start_x = b.add(s, b.constant(7));
  orbit.start_y = x;
  orbit.nodes = b.take();
  const CompiledOrbit compiled = compile_orbit(orbit);
  OrbitRegisters r = orbit_registers(compiled);
  for (double px : {0.5, 1.0, 3.0}) {
    expect_same_stop(run_orbit(compiled, px, 0, 20, r),
                     run_orbit(orbit, px, 0, 20), px, 0);
  }
  start_orbit(compiled, 0.5, 0, r);
  EXPECT_FALSE(start_escaped(compiled, r));
  EXPECT_TRUE(step_orbit(compiled, r).proceeds);
  start_orbit(compiled, 3, 0, r);
  EXPECT_TRUE(start_escaped(compiled, r));
}

// Each operation on registers computes what apply_op() computes, for every
// operation there is and any that is added.
TEST(RegisterCode, EveryOperationComputesAsApplyOp) {
  const double values[][4] = {
      {0.7, -1.3, 2.1, 0},
      {-0.5, 3, -4, 5},
      {0, 1, 2, 3},
      {-0.0, 1e308, -1e-308, 7},
      {std::numeric_limits<double>::quiet_NaN(), 1, 2, 3},
      {std::numeric_limits<double>::infinity(), -2, 0.5, 9}};
  for (int k = 0; k < 256; ++k) {
    const Op op = static_cast<Op>(k);
    if (op == Op::kConstant || op == Op::kInput) continue;
    for (const auto& v : values) {
      // Registers 0 to 3 hold the operands; 4 the result.
      double registers[5] = {v[0], v[1], v[2], v[3], 0};
      Instruction in;
      in.op = op;
      in.out = 4;
      in.args[0] = 0;
      in.args[1] = 1;
      in.args[2] = 2;
      in.args[3] = 3;
      run_code({in}, registers);
      EXPECT_EQ(bits(registers[4]), bits(apply_op(op, v)))
          << "operation " << k << " on " << v[0];
    }
  }
}
