// SPDX-License-Identifier: GPL-3.0-or-later
// The line is rewritten only when the whole percentage changes, and is long enough to be
// cleared by spaces of its own length: every line it writes has the same width.
#include "ranking_progress.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "standard_stream.h"

namespace lexivor::cli {
namespace {

constexpr auto kQuietFor = std::chrono::seconds(1);  // a ranking this quick shows nothing
constexpr std::string_view kLabel = "Подбор следующего слова: ";
constexpr size_t kWidth = 25 + 3 + 2;  // in characters: the label, three digits, " %"

std::string Line(int percent) {
  std::string number = std::to_string(percent);
  return "\r" + std::string(kLabel) + std::string(3 - number.size(), ' ') + number + " %";
}

std::string Blank() { return "\r" + std::string(kWidth, ' ') + "\r"; }

}  // namespace

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

RankingProgress::RankingProgress()
    : RankingProgress(StandardErrorIsTerminal() ? Write([](std::string_view text) {
        StandardError().Write(text, Encoding::Utf8);
        std::fflush(stderr);
      })
                                                : Write(),
                      [] { return Clock::now(); }) {}

RankingProgress::RankingProgress(Write write, Now now)
    : write_(std::move(write)), now_(std::move(now)), start_(now_()) {}

RankingProgress::~RankingProgress() { Finish(); }

void RankingProgress::Update(size_t done, size_t of) {
  if (!write_ || of == 0 || now_() - start_ < kQuietFor) return;
  const int percent = static_cast<int>(done * 100 / of);
  if (percent == shown_) return;
  shown_ = percent;
  write_(Line(percent));
}

void RankingProgress::Finish() {
  if (shown_ >= 0) write_(Blank());
  shown_ = -1;
}

}  // namespace lexivor::cli
