// Runs one task on many items on a few threads at once.
#ifndef VINTAREX_TESTING_PARALLEL_H_
#define VINTAREX_TESTING_PARALLEL_H_

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

/// How many tasks run at once by default: one for each core, since every
/// task of the suite runs a process that keeps a core busy.
inline unsigned core_count() {
  return std::max(1u, std::thread::hardware_concurrency());
}

/// Runs `task` on every item, at most `limit` at a time, and returns the
/// results in the items' order.
template <typename Item, typename Task>
auto in_parallel(const std::vector<Item>& items, Task task,
                 unsigned limit = core_count()) {
  using Result = decltype(task(items[0]));
  std::vector<Result> results(items.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < items.size(); i = next++) {
      results[i] = task(items[i]);
    }
  };
  std::vector<std::thread> threads;
  size_t count = std::min<size_t>(std::max(1u, limit), items.size());
  for (size_t t = 0; t < count; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return results;
}

#endif  // VINTAREX_TESTING_PARALLEL_H_
