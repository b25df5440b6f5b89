// SPDX-License-Identifier: GPL-3.0-or-later
// Two jobs on the machine's two cores: the engine splits its few large passes (indexing a
// dictionary, comparing a re-read file, walking a million candidates) in halves this way.
// When no thread can be had, the jobs run one after the other with the same result.
#pragma once

#include <optional>
#include <system_error>
#include <thread>

namespace lexivor {

/// Runs `first` here and `second` on a thread of its own when `split` holds, else both here.
template <typename First, typename Second>
void InParallel(First first, Second second, bool split = true) {
  std::optional<std::thread> helper;
  if (split) {
    try {
      helper.emplace(second);
    } catch (const std::system_error&) {
    }
  }
  first();
  if (helper)
    helper->join();
  else
    second();
}

}  // namespace lexivor
