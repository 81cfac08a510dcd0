#include "fractint/log_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/float32.h"
#include "base/text_file.h"
#include "fractint/entry.h"
#include "fractint/entry_reader.h"
#include "fractint/release.h"
#include "sandbox.h"

namespace {

// The whole legacy table, an index for every count 0 ... maxiter, filled
// and smoothed count by count as Fractint does.
std::vector<int32_t> legacy_table(int32_t logmap, int32_t maxiter) {
  auto log14 = [](double x) { return std::trunc(std::log(x) * 65536) / 65536; };
  auto exp14 = [](double v) {
    double s = std::ldexp(1.0, 23 - static_cast<int>(v / 0.6931472));
    return std::trunc(std::exp(std::trunc(v * 65536) / 65536) * s) / s;
  };
  // The same limits as low_counts: logmap 300 with maxiter 150 gives lf = 149, which leaves one
  // count above the low ones. Unlike the tested code this helper does not raise a small maxiter,
  // so its callers pass 2 or more.
  int32_t lf = logmap > 1 ? logmap : 0;
  if (lf >= maxiter) lf = maxiter - 1;
  int32_t first = lf > 0 ? 2 : 1;
  float m = to_float32(log14(maxiter - lf) / (256 - first));
  std::vector<int32_t> table(maxiter + 1);
  int64_t prev = 1;
  for (; prev <= lf; ++prev) table[prev] = 1;
  for (int32_t n = first; n < 256; ++n) {
    // An index below 256 times a float is exact in a double, so rounding the product here gives
    // the same float as legacy_runs gets.
    int64_t limit = static_cast<int64_t>(exp14(to_float32(n * m))) + lf;
    // Index 255 takes all the counts that are left, so the table is filled up to maxiter however
    // the rounding falls.
    if (limit > maxiter || n == 255) limit = maxiter;
    while (prev <= limit) table[prev++] = n;
  }
  table[0] = 0;
  // The loop stops before maxiter, whose entry keeps its unsmoothed index. With logmap 1 and
  // maxiter 2 the limits stay at 1 until n = 255, so the table is 0, 1, 255 and the last jump
  // remains; LogMap holds that value apart as maxiter_index.
  for (int32_t i = 1; i < maxiter; ++i) {
    if (table[i] > table[i - 1] + 1) table[i] = table[i - 1] + 1;
  }
  return table;
}

void expect_map_is_table(const LogMap& map, const std::vector<int32_t>& table,
                         const std::string& what) {
  // Five mismatches are enough to show a pattern; a wrong map of a million counts would otherwise
  // flood the output.
  int wrong = 0;
  for (size_t n = 0; n < table.size() && wrong < 5; ++n) {
    if (log_map_index(map, n) != table[n]) {
      ADD_FAILURE() << what << " count " << n << ": " << log_map_index(map, n)
                    << " instead of " << table[n];
      ++wrong;
    }
  }
}

}  // namespace

// Tables read from Fractint's pictures of the views of testdata/logmap.par,
// whose counts run from 1 to maxiter (testdata/logmap_table.py): a run of
// counts from a first to a last, and the index Fractint gave each; the
// entry's release and logmap= choose the map.
TEST(EntryLogMap, EqualsFractintsTables) {
  std::string path = source_path("src/fractint/testdata/logmap_tables.csv");
  std::string par = source_path("src/fractint/testdata/logmap.par");
  std::optional<std::string> csv = read_dos_text(path);
  std::optional<std::string> views = read_dos_text(par);
  ASSERT_TRUE(csv) << "no " << path;
  ASSERT_TRUE(views) << "no " << par;
  std::map<std::string, std::vector<int32_t>> tables;
  std::map<std::string, std::pair<int32_t, int32_t>> items;  // logmap, maxiter
  std::istringstream lines(*csv);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) {
      f.push_back(field);
    }
    ASSERT_EQ(f.size(), 6u) << line;
    std::string entry = f[0];
    items[entry] = {std::stoi(f[2]), std::stoi(f[1])};
    // Count 0 is not in the pictures: it is no escape.
    std::vector<int32_t>& table = tables[entry];
    if (table.empty()) table.push_back(0);
    ASSERT_EQ(std::stoi(f[3]), static_cast<int>(table.size())) << line;
    for (int n = std::stoi(f[3]); n <= std::stoi(f[4]); ++n) {
      table.push_back(std::stoi(f[5]));
    }
  }
  ASSERT_EQ(tables.size(), 6u);
  for (auto& [entry, table] : tables) {
    auto [logmap, maxiter] = items[entry];
    ASSERT_EQ(table.size(), static_cast<size_t>(maxiter) + 1) << entry;
    std::optional<std::string> text = extract_entry(*views, entry);
    ASSERT_TRUE(text) << entry << " is not in " << par;
    Result<int32_t> release =
        read_release(fractint::read_entry_items(entry, *text).reset);
    ASSERT_TRUE(release.ok()) << entry;
    std::optional<LogMap> map = entry_log_map(logmap, release.value(), maxiter);
    ASSERT_TRUE(map) << entry;
    table[0] = map->zero_index;
    expect_map_is_table(*map, table, entry);
    EXPECT_LE(map->rises.size(), 255u) << entry;
  }
}

// The staircase holds the table's rises only: it must give the same index
// as the full table for every count, with and without counts held at 1,
// when logmap= passes maxiter, and for the smallest maxiters.
TEST(LegacyLogMap, StaircaseEqualsTheFullTable) {
  // Pairs of logmap and maxiter. {300, 150} and {149, 150} both come to lf = 149, one by the limit
  // and one directly, and 255, 256 and 257 lie around the number of indices.
  const std::pair<int32_t, int32_t> cases[] = {
      {1, 2},    {1, 3},      {7, 2},     {300, 150}, {1, 150},
      {2, 150},  {149, 150},  {1, 255},   {1, 256},   {50, 257},
      {1, 4000}, {140, 1600}, {75, 5000}, {1, 70000}, {600, 1000000},
  };
  for (auto [logmap, maxiter] : cases) {
    std::string what = "logmap=" + std::to_string(logmap) +
                       " maxiter=" + std::to_string(maxiter);
    expect_map_is_table(legacy_log_map(logmap, maxiter),
                        legacy_table(logmap, maxiter), what);
  }
}

// The two releases lie on either side of 20.02, so each pair with lf above 0 is tried with and
// without the shift, whose double rise is the staircase's special case. The loop includes maxiter
// itself, which is read from maxiter_index and not from the rises.
TEST(FormulaLogMap, StaircaseEqualsTheFormula) {
  const std::pair<int32_t, int32_t> cases[] = {
      {1, 2},     {1, 3},       {7, 2},         {300, 150}, {1, 150},
      {149, 150}, {1, 255},     {1, 256},       {50, 257},  {140, 1600},
      {75, 5000}, {1, 1 << 20}, {600, 1000000},
  };
  for (auto [logmap, maxiter] : cases) {
    for (int32_t release : {2004, 1960}) {
      LogFormula formula = log_formula(logmap, maxiter, release);
      LogMap map = formula_log_map(logmap, maxiter, release);
      for (int64_t n = 0; n <= maxiter; ++n) {
        ASSERT_EQ(log_map_index(map, n), log_formula_index(formula, n))
            << "logmap=" << logmap << " maxiter=" << maxiter << " count " << n
            << " release " << release;
      }
    }
  }
}

TEST(FormulaLogMap, ConstantsAndIndices) {
  struct Case {
    int32_t logmap, maxiter, release;
    int32_t lf;
    double mlf;
    int32_t linear_end;
    std::vector<std::pair<int64_t, int32_t>> indices;  // count, index
  } cases[] = {
      // Past the linear part the index keeps its value for a count: 195,
      // then 195 again.
      {1,
       1000,
       2004,
       0,
       255 / std::log(1000.0),
       194,
       {{1, 1},
        {2, 2},
        {194, 194},
        {195, 195},
        {196, 195},
        {999, 255},
        {1000, 0}}},  // 256 is the byte 0
      {100,
       5000,
       2004,
       100,
       254 / std::log(4900.0),
       249,
       {{2, 1},
        {101, 1},
        {102, 2},
        {249, 149},
        {250, 150},
        {4999, 254},
        {5000, 255}}},
      // Before 20.02 the linear part starts at index 3 when low counts
      // share index 1.
      {100,
       5000,
       1960,
       100,
       254 / std::log(4900.0),
       249,
       {{101, 1}, {102, 3}, {249, 150}, {250, 150}, {5000, 255}}},
      {1,
       1000,
       1960,
       0,
       255 / std::log(1000.0),
       194,
       {{1, 1}, {2, 2}, {194, 194}, {195, 195}}},
      {1,
       INT32_MAX,
       2004,
       0,
       255 / std::log(2147483647.0),
       45,
       {{45, 45}, {46, 46}, {47, 46}, {INT32_MAX - 1, 255}, {INT32_MAX, 0}}},
  };
  for (const Case& c : cases) {
    LogFormula f = log_formula(c.logmap, c.maxiter, c.release);
    EXPECT_EQ(f.lf, c.lf) << c.maxiter;
    EXPECT_DOUBLE_EQ(f.mlf, c.mlf) << c.maxiter;
    EXPECT_EQ(f.linear_end, c.linear_end) << c.maxiter;
    LogMap map = formula_log_map(c.logmap, c.maxiter, c.release);
    for (auto [count, index] : c.indices) {
      EXPECT_EQ(log_formula_index(f, count), index) << count;
      EXPECT_EQ(log_map_index(map, count), index) << count;
    }
  }
}

// At the largest maxiter the staircases stay short and exact, and counts
// outside 0 ... maxiter read nothing outside them.
TEST(LogMap, LargestMaxiter) {
  LogMap legacy = legacy_log_map(1, INT32_MAX);
  LogMap formula = formula_log_map(1, INT32_MAX, kCurrentRelease);
  LogFormula f = log_formula(1, INT32_MAX, kCurrentRelease);
  for (const LogMap* map : {&legacy, &formula}) {
    ASSERT_FALSE(map->rises.empty());
    EXPECT_EQ(map->rises.front(), 1);
    EXPECT_LE(map->rises.size(), 256u);
    for (size_t k = 1; k < map->rises.size(); ++k) {
      EXPECT_LT(map->rises[k - 1], map->rises[k]);
    }
    EXPECT_EQ(log_map_index(*map, -7), map->zero_index);
    EXPECT_EQ(log_map_index(*map, INT64_MAX), map->maxiter_index);
  }
  EXPECT_EQ(legacy.maxiter_index, 255);
  // Count 0, which an inside mode gives: 0 in the legacy table, 1 in the
  // formula's (measured).
  EXPECT_EQ(legacy.zero_index, 0);
  EXPECT_EQ(formula.zero_index, 1);
  EXPECT_EQ(log_map_index(legacy, INT32_MAX - 1), 255);
  for (int32_t rise : formula.rises) {
    EXPECT_EQ(log_map_index(formula, rise - 1), log_formula_index(f, rise - 1));
    EXPECT_EQ(log_map_index(formula, rise), log_formula_index(f, rise));
  }
}

TEST(LogMap, MaxiterBelowTwoCountsAsTwo) {
  for (int32_t maxiter : {1, 0, -5, INT32_MIN}) {
    for (int32_t logmap : {1, 9, INT32_MAX}) {
      for (const LogMap& map : {legacy_log_map(logmap, maxiter),
                                formula_log_map(logmap, maxiter, 2004)}) {
        EXPECT_EQ(map.maxiter, 2);
        // With maxiter 2, count 1 is the only one that escapes below it, so a single rise remains
        // whatever logmap says.
        EXPECT_EQ(map.rises, std::vector<int32_t>{1});
      }
    }
  }
}

TEST(EntryLogMap, ReleaseChoosesTheRule) {
  EXPECT_FALSE(entry_log_map(0, 1730, 1000));
  EXPECT_TRUE(entry_log_map(-1, 1730, 1000));
  EXPECT_FALSE(entry_log_map(1, 1730, 1));
  // The rules part at the first count above lf: the table gives it 2, the
  // formula still 1.
  std::optional<LogMap> legacy = entry_log_map(140, 1920, 1600);
  std::optional<LogMap> formula = entry_log_map(140, 1930, 1600);
  ASSERT_TRUE(legacy && formula);
  EXPECT_EQ(log_map_index(*legacy, 141), 2);
  EXPECT_EQ(log_map_index(*formula, 141), 1);
}
