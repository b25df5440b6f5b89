// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered tasks shared out among the calling thread and a few helpers: each thread takes the
// next task no thread has taken, so a thread the system starts late, or one held up by another
// program, finds less to do instead of holding up the rest. The caller starts every helper
// before it takes tasks itself: a helper started by another helper comes too late to help.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

namespace lexivor {

/// The threads a task pool may use here: the cores this process may run on, at most eight
/// (the re-read of a dictionary, the largest pool, gains nothing from more).
unsigned PoolThreads();

/// Runs task(0) .. task(count - 1), each once, on this thread and up to `threads` - 1 others.
/// When no thread can be had, this one runs them all. The first exception a task throws stops
/// the tasks not yet taken and is thrown here once every thread has ended.
class TaskPool {
 public:
  TaskPool(size_t count, std::function<void(size_t)> task) : count_(count), task_(std::move(task)) {}
  void Run(unsigned threads = PoolThreads());

 private:
  void TakeTasks();

  size_t count_;
  std::function<void(size_t)> task_;
  std::atomic<size_t> next_{0};
  std::atomic<bool> failed_{false};
  std::mutex failure_;
  std::exception_ptr firstFailure_;
};

/// The same as a call: TaskPool(count, task).Run(threads).
inline void RunTasks(size_t count, std::function<void(size_t)> task, unsigned threads = PoolThreads()) {
  TaskPool(count, std::move(task)).Run(threads);
}

}  // namespace lexivor
