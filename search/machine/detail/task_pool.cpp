// SPDX-License-Identifier: GPL-3.0-or-later
// The task pool's threads. The number of cores is the process's own share where the system
// tells it (Linux: the affinity mask, which `taskset` narrows), else the machine's.
#include "task_pool.h"

#include <algorithm>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace lexivor {

namespace {
constexpr unsigned kMostThreads = 8;

unsigned Cores() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}
}  // namespace

unsigned PoolThreads() {
  static const unsigned threads = std::clamp(Cores(), 1u, kMostThreads);
  return threads;
}

void TaskPool::Run(unsigned threads) {
  if (count_ == 0) return;
  const size_t helpers = std::min<size_t>(std::max(threads, 1u), count_) - 1;
  std::vector<std::thread> started;
  try {
    started.reserve(helpers);
    // No helper is started once the tasks are all taken.
    while (started.size() < helpers && next_.load(std::memory_order_relaxed) < count_)
      started.emplace_back([this] { TakeTasks(); });
  } catch (...) {
    // No thread to be had: this one and those already started do the tasks.
  }
  TakeTasks();
  for (std::thread& helper : started) helper.join();
  if (firstFailure_) std::rethrow_exception(firstFailure_);
}

void TaskPool::TakeTasks() {
  try {
    for (size_t at; !failed_.load(std::memory_order_relaxed) && (at = next_.fetch_add(1)) < count_;) task_(at);
  } catch (...) {
    failed_ = true;
    std::lock_guard lock(failure_);
    if (!firstFailure_) firstFailure_ = std::current_exception();
  }
}

}  // namespace lexivor
