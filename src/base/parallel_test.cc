#include "base/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

// Every item runs once, and the caller's thread tells how far the job has
// come with counts that only grow.
TEST(ForEachItem, RunsEveryItemOnceOnTheThreadsItIsGiven) {
  for (int threads : {1, 2, 5}) {
    std::vector<std::atomic<int>> runs(100);
    std::vector<int> told;
    std::atomic<int> highest_thread{0};
    for_each_item(
        100, threads,
        [&](int64_t item, int thread) {
          ++runs[static_cast<size_t>(item)];
          int seen = highest_thread;
          while (thread > seen &&
                 !highest_thread.compare_exchange_weak(seen, thread)) {
          }
        },
        [&](int64_t finished) { told.push_back(static_cast<int>(finished)); });
    for (const auto& r : runs) EXPECT_EQ(r, 1) << threads;
    EXPECT_LT(highest_thread, threads);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << threads;
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 100);
  }
}

// Values are used in the items' order whatever order they are made in,
// never too far ahead of the one used, and none is used after `use` says
// to stop.
TEST(MakeInOrder, UsesEachValueInOrderAndStopsWhenTold) {
  for (int threads : {1, 3, 8}) {
    std::mutex mutex;
    int64_t used_so_far = 0, farthest_ahead = 0;
    std::vector<int64_t> used;
    make_in_order(
        40, threads, 4,
        [&](int64_t item) {
          {
            std::lock_guard<std::mutex> lock(mutex);
            farthest_ahead = std::max(farthest_ahead, item - used_so_far);
          }
          // Later items are made sooner.
          std::this_thread::sleep_for(std::chrono::microseconds(40 - item));
          return item * item;
        },
        [&](int64_t item, int64_t square) {
          EXPECT_EQ(square, item * item);
          used.push_back(item);
          std::lock_guard<std::mutex> lock(mutex);
          used_so_far = item + 1;
          return item < 29;
        });
    ASSERT_EQ(used.size(), 30u) << threads;
    for (size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], int64_t(i));
    EXPECT_LE(farthest_ahead, threads == 1 ? 0 : 4) << threads;
  }
}
