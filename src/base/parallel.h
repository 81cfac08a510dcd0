// Runs the items of a job on a few threads, the caller's among them: each
// thread takes the next item not yet taken, so that slow items do not hold
// the others up.
#ifndef VINTAREX_BASE_PARALLEL_H_
#define VINTAREX_BASE_PARALLEL_H_

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

/// The threads a job may use: one for each core.
inline int core_threads() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// Runs `task(item, thread)` for every item from 0 to count - 1 on at most
/// `threads` threads, `thread` from 0 to the threads used - 1, the
/// caller's being 0; after each item the caller's thread runs, it calls
/// `done(items_finished)`, which may tell how far the job has come.
template <typename Task, typename Done>
void for_each_item(int64_t count, int threads, Task task, Done done) {
  if (count <= 0) return;
  std::atomic<int64_t> next{0}, finished{0};
  auto work = [&](int thread) {
    for (int64_t item = next++; item < count; item = next++) {
      task(item, thread);
      int64_t f = ++finished;
      if (thread == 0) done(f);
    }
  };
  const int used =
      static_cast<int>(std::min<int64_t>(std::max(threads, 1), count));
  std::vector<std::thread> others;
  for (int t = 1; t < used; ++t) others.emplace_back(work, t);
  work(0);
  for (std::thread& t : others) t.join();
}

/// for_each_item() that tells nobody how far it has come.
template <typename Task>
void for_each_item(int64_t count, int threads, Task task) {
  for_each_item(count, threads, task, [](int64_t) {});
}

#endif  // VINTAREX_BASE_PARALLEL_H_
