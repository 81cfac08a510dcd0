#include "fractint/outside_color.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(OutsideIndex, EachRuleFromTheCountAndTheEscapingZ) {
  using Kind = OutsideRule::Kind;
  struct Case {
    Kind kind;
    int atan_colors;
    int64_t count;
    double x, y;
    int64_t index;
  } cases[] = {
      {Kind::kIter, 256, 12, -3.5, 0.2, 12},
      // Truncation goes toward zero.
      {Kind::kReal, 256, 12, -3.5, 0.2, 12 - 3 + 7},
      {Kind::kReal, 256, 12, 2.99, 0.2, 12 + 2 + 7},
      {Kind::kImag, 256, 12, 0.2, -1.5, 12 - 1 + 7},
      {Kind::kMult, 256, 12, 3, 2, 18},
      {Kind::kMult, 256, 12, 3, -2, 1},  // at or below 0: 1
      {Kind::kMult, 256, 12, 3, 0, 12},  // Im z = 0 keeps the count
      {Kind::kSumm, 256, 12, 2.5, -0.75, 12 + 1},
      {Kind::kSumm, 256, 2, -2.5, -1, 1},  // 2 - 3 = -1
      {Kind::kAtan, 256, 12, 1, 1, 64},    // a quarter of a half turn
      {Kind::kAtan, 180, 12, 1, -1, 45},
      {Kind::kAtan, 256, 12, 3, 0, 1},   // 0 gives 1
      {Kind::kAtan, 256, 12, -1, 1, 1},  // 192 is above maxiter
      // Above maxiter (100): 1.
      {Kind::kReal, 256, 95, 3.1, 0, 1},
      {Kind::kReal, 256, 90, 3.1, 0, 100},
  };
  for (const Case& c : cases) {
    OutsideRule rule;
    rule.kind = c.kind;
    rule.atan_colors = c.atan_colors;
    EXPECT_EQ(outside_index(rule, c.count, c.x, c.y, 100), c.index)
        << static_cast<int>(c.kind) << " count " << c.count << " at " << c.x
        << "," << c.y;
  }
  OutsideRule number;
  number.kind = Kind::kNumber;
  number.number = 300;
  EXPECT_EQ(outside_index(number, 12, 1, 1, 100), 300);
}

// Sectors are numbered around the circle from the positive real axis, one
// more for each sector counterclockwise.
TEST(DecompIndex, NumbersTheSectorsAround) {
  const double kPi = 3.14159265358979323846;
  for (int sectors : {2, 4, 8, 16, 32, 128, 256}) {
    for (int sector = 0; sector < sectors; ++sector) {
      double angle = (sector + 0.5) * 2 * kPi / sectors;
      double radius = 2.75;
      int index = decomp_index(sectors, radius * std::cos(angle),
                               radius * std::sin(angle));
      EXPECT_EQ(index, sectors < 256 ? sector + 1 : sector)
          << sectors << " sectors, sector " << sector;
    }
  }
}

// A number of sectors that is no power of two takes the folds of the
// powers of two up to it, and 1 more; above 256, half the index of 256.
TEST(DecompIndex, AnyNumberOfSectors) {
  const double kPi = 3.14159265358979323846;
  for (int sector = 0; sector < 256; ++sector) {
    double angle = (sector + 0.5) * 2 * kPi / 256;
    double x = 2.75 * std::cos(angle), y = 2.75 * std::sin(angle);
    EXPECT_EQ(decomp_index(1, x, y), decomp_index(4, x, y)) << sector;
    EXPECT_EQ(decomp_index(3, x, y), decomp_index(4, x, y)) << sector;
    EXPECT_EQ(decomp_index(18, x, y), decomp_index(16, x, y)) << sector;
    EXPECT_EQ(decomp_index(255, x, y), decomp_index(128, x, y)) << sector;
    EXPECT_EQ(decomp_index(600, x, y), sector / 2) << sector;
    EXPECT_EQ(decomp_index(4096, x, y), sector / 2) << sector;
  }
}

TEST(OutsideIndex, TdisAndFmodFromTheOrbitsValue) {
  OutsideRule tdis;
  tdis.kind = OutsideRule::Kind::kTdis;
  EXPECT_EQ(outside_index(tdis, 12, 3, 0.5, 150, 7.9), 7);
  // Within the counts: at or below 0, or above maxiter, 1.
  EXPECT_EQ(outside_index(tdis, 12, 3, 0.5, 150, 0.5), 1);
  EXPECT_EQ(outside_index(tdis, 12, 3, 0.5, 150, 151), 1);
  OutsideRule fmod;
  fmod.kind = OutsideRule::Kind::kFmod;
  EXPECT_EQ(outside_index(fmod, 12, 3, 0.5, 150, 0.004, 0.01), 102);
  // Not kept within the counts: none below the proximity gives an index
  // beyond 64 bits, the lowest 64-bit value.
  EXPECT_EQ(outside_index(fmod, 12, 3, 0.5, 150, 0.5, 1), 128);
  EXPECT_EQ(outside_index(fmod, 12, 3, 0.5, 150, kNoFmodValue, 0.01),
            INT64_MIN);
}

TEST(PotentialIndex, InFractintsSinglePrecision) {
  struct Case {
    Potential potential;
    int64_t count;
    double x, y;
    int index;
  } cases[] = {
      // p = ln 9 / 2^3; 255 - sqrt(p) * 400 - 1 = 44.4.
      {{255, 400, 0}, 1, 3, 0, 44},
      // A tiny p leaves 254 - 5.1e-6, which rounds to 254 in single
      // precision.
      {{255, 400, 0}, 51, 2.0737523, 0, 254},
      // Below 1: 1.
      {{255, 4000, 0}, 1, 3, 0, 1},
      // |z|^2 at most 1, or a p that underflows: the level - 1.
      {{255, 400, 0}, 1, 0.6, 0.8, 254},
      {{255, 400, 0}, 200, 3, 0, 254},
      {{100.9, 400, 0}, 2000000000, 3, 0, 99},
      // At most 255.
      {{5555, 1, 0}, 3, 3, 0, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(potential_index(c.potential, c.count, c.x, c.y), c.index)
        << c.potential.level << "/" << c.potential.slope << " count " << c.count
        << " at " << c.x << "," << c.y;
  }
}
