// SPDX-License-Identifier: GPL-3.0-or-later
// Two jobs on the machine's two cores: the engine indexes a large dictionary in halves this
// way, and walks the loaded list while a pipe's reading or a file decoded whole is taken
// again. (Work that splits into many pieces goes to a task pool, task_pool.h.) When no thread can be had, the
// jobs run one after the other with the same result; an exception of either job is thrown
// here once both have ended, so a job may fail (a file that cannot be read) like any call.
#pragma once

#include <exception>
#include <optional>
#include <system_error>
#include <thread>

namespace lexivor {

/// Runs `first` here and `second` on a thread of its own when `split` holds, else both here.
template <typename First, typename Second>
void InParallel(First first, Second second, bool split = true) {
  std::exception_ptr secondFailed;
  std::optional<std::thread> helper;
  if (split) {
    try {
      helper.emplace([&] {
        try {
          second();
        } catch (...) {
          secondFailed = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
    }
  }
  try {
    first();
  } catch (...) {
    if (helper) helper->join();
    throw;
  }
  if (helper)
    helper->join();
  else
    second();
  if (secondFailed) std::rethrow_exception(secondFailed);
}

}  // namespace lexivor
