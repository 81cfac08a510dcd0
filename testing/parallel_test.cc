/*
 * Checks that in_parallel hands back its results in the items' order and keeps to its limit. The
 * tasks report through shared counters, guarded by a mutex, how many of them overlap.
 */
#include "parallel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

TEST(InParallel, KeepsTheOrderAndNeverRunsMoreThanTheLimit) {
  std::vector<int> items(12);
  for (int i = 0; i < 12; ++i) items[i] = i;
  // The limits cover one thread, a few threads, and more threads than the 12 items.
  for (unsigned limit : {1u, 2u, 3u, 50u}) {
    std::mutex mutex;
    int running = 0, most = 0;
    std::vector<int> squares = in_parallel(
        items,
        [&](int item) {
          {
            std::lock_guard<std::mutex> lock(mutex);
            most = std::max(most, ++running);
          }
          // The lock is released before this sleep; held across it, the tasks could never overlap
          // and `most` would stay at 1.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          std::lock_guard<std::mutex> lock(mutex);
          --running;
          return item * item;
        },
        limit);
    ASSERT_EQ(squares.size(), items.size());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(squares[i], i * i) << limit;
    // With limit 50 the bound is 12, since no more threads start than there are items.
    EXPECT_LE(most, static_cast<int>(std::min(limit, 12u))) << limit;
  }
}
