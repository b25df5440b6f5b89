// SPDX-License-Identifier: GPL-3.0-or-later
// How far a long --suggest ranking has come, for whoever waits at a terminal: once it has
// taken a second, one line on standard error, rewritten in place with \r as the percentage
// grows and cleared when the ranking ends, so the terminal is left as it was. Nothing when
// standard error is not a terminal: a file or a pipe gets only what the tool reports.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lexivor::cli {

class RankingProgress {
 public:
  using Clock = std::chrono::steady_clock;
  using Write = std::function<void(std::string_view utf8)>;
  using Now = std::function<Clock::time_point()>;

  /// Shows the progress on standard error when it is a terminal.
  RankingProgress();
  /// Writes the line through `write`, timed by `now` (as tests drive it).
  RankingProgress(Write write, Now now);
  /// Clears the line when one was shown.
  ~RankingProgress();
  RankingProgress(const RankingProgress&) = delete;
  RankingProgress& operator=(const RankingProgress&) = delete;

  /// The ranking has gone through `done` of `of` guesses (RankOptions::progress).
  void Update(size_t done, size_t of);

  /// Clears the line, when one is shown.
  void Finish();

 private:
  Write write_;
  Now now_;
  Clock::time_point start_;
  int shown_ = -1;  ///< the percentage on the line, -1 while there is none
};

/// Whether standard error is a terminal (a console on Windows).
bool StandardErrorIsTerminal();

}  // namespace lexivor::cli
