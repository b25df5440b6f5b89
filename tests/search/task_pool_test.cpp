// SPDX-License-Identifier: GPL-3.0-or-later
// The task pool: every task runs exactly once however many threads share them, a single
// thread runs them in order on the caller, and a task's exception stops the tasks not yet
// taken and reaches the caller once every thread has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "task_pool.h"

namespace lexivor {
namespace {

TEST(TaskPool, EveryTaskRunsOnceHoweverManyThreadsShareThem) {
  for (unsigned threads : {1u, 2u, 4u, 16u}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    std::vector<std::atomic<int>> runs(1000);
    RunTasks(runs.size(), [&](size_t at) { ++runs[at]; }, threads);
    for (size_t at = 0; at < runs.size(); ++at) ASSERT_EQ(runs[at].load(), 1) << "task " << at;
  }
}

TEST(TaskPool, MoreThreadsThanTasksAndNoTasksAtAll) {
  std::atomic<int> runs{0};
  RunTasks(2, [&](size_t) { ++runs; }, 8);
  EXPECT_EQ(runs.load(), 2);
  RunTasks(0, [&](size_t) { ++runs; }, 8);
  EXPECT_EQ(runs.load(), 2);
}

TEST(TaskPool, OneThreadRunsTheTasksInOrderOnTheCaller) {
  std::vector<size_t> order;
  const std::thread::id caller = std::this_thread::get_id();
  RunTasks(5, [&](size_t at) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    order.push_back(at);
  }, 1);
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4}));
}

TEST(TaskPool, AFailedTaskStopsTheRestAndIsThrownToTheCaller) {
  std::vector<size_t> ran;
  const auto failAtTwo = [&](size_t at) {
    ran.push_back(at);
    if (at == 2) throw std::runtime_error("task 2");
  };
  EXPECT_THROW(RunTasks(10, failAtTwo, 1), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<size_t>{0, 1, 2}));

  // On several threads the tasks already taken end; the caller still gets the failure. The
  // others last long enough that the failure is seen well before they are all taken, even
  // where throwing is slow (a first exception under Wine takes milliseconds to unwind).
  std::atomic<int> runs{0};
  EXPECT_THROW(RunTasks(
                   1000,
                   [&](size_t at) {
                     ++runs;
                     if (at == 0) throw std::runtime_error("task 0");
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   },
                   4),
               std::runtime_error);
  EXPECT_LT(runs.load(), 1000);
}

}  // namespace
}  // namespace lexivor
