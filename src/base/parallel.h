// Runs the items of a job on a few threads, the caller's among them: each
// thread takes the next item not yet taken, so that slow items do not hold
// the others up.
#ifndef VINTAREX_BASE_PARALLEL_H_
#define VINTAREX_BASE_PARALLEL_H_

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// The threads a job may use: one for each core.
inline int core_threads() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// Runs `task(item, thread)` for every item from 0 to count - 1 on at most
/// `threads` threads, `thread` from 0 to the threads used - 1, the
/// caller's being 0; after each item the caller's thread runs, and once
/// all are finished, it calls `done(items_finished)`, which may tell how
/// far the job has come.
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
  done(count);
}

/// for_each_item() that tells nobody how far it has come.
template <typename Task>
void for_each_item(int64_t count, int threads, Task task) {
  for_each_item(count, threads, task, [](int64_t) {});
}

/// Makes `make(item)` for every item from 0 to count - 1 on `threads`
/// threads, at most `ahead` items beyond the last one used, and hands each
/// to `use(item, value)` on the caller's thread in the items' order, until
/// `use` returns false. With one thread, each item is made and used in turn
/// on the caller's thread.
template <typename Make, typename Use>
void make_in_order(int64_t count, int threads, int64_t ahead, Make make,
                   Use use) {
  if (threads <= 1) {
    for (int64_t item = 0; item < count; ++item) {
      if (!use(item, make(item))) return;
    }
    return;
  }
  using Value = decltype(make(int64_t{0}));
  std::vector<std::optional<Value>> made(static_cast<size_t>(count));
  std::mutex mutex;
  std::condition_variable ready, room;
  int64_t next = 0, used = 0;
  bool stop = false;
  ahead = std::max<int64_t>(ahead, 1);
  auto work = [&] {
    while (true) {
      int64_t item;
      {
        std::unique_lock<std::mutex> lock(mutex);
        room.wait(lock,
                  [&] { return stop || next >= count || next < used + ahead; });
        if (stop || next >= count) return;
        item = next++;
      }
      Value value = make(item);
      {
        std::lock_guard<std::mutex> lock(mutex);
        made[static_cast<size_t>(item)] = std::move(value);
      }
      ready.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads && t < count; ++t) workers.emplace_back(work);
  for (int64_t item = 0; item < count; ++item) {
    std::optional<Value> value;
    {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock,
                 [&] { return made[static_cast<size_t>(item)].has_value(); });
      value = std::move(made[static_cast<size_t>(item)]);
      made[static_cast<size_t>(item)].reset();
    }
    const bool more = use(item, std::move(*value));
    {
      std::lock_guard<std::mutex> lock(mutex);
      used = item + 1;
      if (!more) stop = true;
    }
    room.notify_all();
    if (!more) break;
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
  }
  room.notify_all();
  for (std::thread& t : workers) t.join();
}

/// Fills blocks with `make(block)` on the caller's thread, one after
/// another while it returns true, and hands each to `use(block, thread)`
/// on one of `threads` threads of its own (`thread` from 0), a few blocks
/// behind; a `use` that returns false ends the job, blocks not yet used
/// left unused. Each thread takes its blocks in the order they were made.
template <typename Block, typename Make, typename Use>
void stream_blocks(int threads, Make make, Use use) {
  const int workers = std::max(threads, 1);
  const size_t ring = 2 * static_cast<size_t>(workers);
  std::vector<Block> blocks(ring);
  std::vector<char> busy(ring, 0);
  std::mutex mutex;
  std::condition_variable room, ready;
  size_t made = 0, taken = 0;
  bool last = false, stop = false;
  auto work = [&](int thread) {
    while (true) {
      size_t block;
      {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return stop || taken < made || last; });
        if (stop || taken == made) return;
        block = taken++;
      }
      const bool more = use(blocks[block % ring], thread);
      {
        std::lock_guard<std::mutex> lock(mutex);
        busy[block % ring] = 0;
        if (!more) stop = true;
      }
      room.notify_one();
      if (!more) ready.notify_all();
    }
  };
  std::vector<std::thread> others;
  for (int t = 0; t < workers; ++t) others.emplace_back(work, t);
  while (true) {
    const size_t slot = made % ring;
    {
      std::unique_lock<std::mutex> lock(mutex);
      room.wait(lock, [&] { return stop || !busy[slot]; });
      if (stop) break;
    }
    const bool more = make(blocks[slot]);
    {
      std::lock_guard<std::mutex> lock(mutex);
      busy[slot] = 1;
      ++made;
      if (!more) last = true;
    }
    if (more) {
      ready.notify_one();
    } else {
      ready.notify_all();
      break;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    last = true;
  }
  ready.notify_all();
  for (std::thread& t : others) t.join();
}

#endif  // VINTAREX_BASE_PARALLEL_H_
