// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line of a long ranking, on a clock the test moves: nothing in the first
// second, then one line rewritten with \r only as the percentage changes, cleared at the end
// with blanks as wide as it; and nothing at all without a terminal to write to.
#include "ranking_progress.h"

#include <gtest/gtest.h>

namespace lexivor::cli {
namespace {

using namespace std::chrono_literals;

class ProgressLine : public testing::Test {
 protected:
  RankingProgress::Now Clock() {
    return [this] { return RankingProgress::Clock::time_point() + now_; };
  }
  RankingProgress::Write Terminal() {
    return [this](std::string_view text) { written_ += std::string(text) + "|"; };
  }

  std::chrono::milliseconds now_{0};
  std::string written_;
};

TEST_F(ProgressLine, AQuickRankingShowsNothing) {
  {
    RankingProgress progress(Terminal(), Clock());
    now_ = 999ms;
    progress.Update(1, 2);
    progress.Update(2, 2);
  }
  EXPECT_EQ(written_, "");
}

TEST_F(ProgressLine, ALongRankingRewritesOneLineAndClearsIt) {
  {
    RankingProgress progress(Terminal(), Clock());
    now_ = 1000ms;
    progress.Update(1, 4);
    progress.Update(1, 4);   // the same percentage: not written again
    progress.Update(9, 10);  // the number to go through may fall as the best are found
    progress.Update(10, 10);
    progress.Finish();
  }  // cleared once, not again
  EXPECT_EQ(written_,
            "\rПодбор следующего слова:  25 %|\rПодбор следующего слова:  90 %|\rПодбор следующего слова: 100 %|\r" +
                std::string(30, ' ') + "\r|");
}

TEST_F(ProgressLine, TheEndOfARankingClearsTheLineEvenWithoutFinish) {
  {
    RankingProgress progress(Terminal(), Clock());
    now_ = 2s;
    progress.Update(0, 3);
  }
  EXPECT_EQ(written_, "\rПодбор следующего слова:   0 %|\r" + std::string(30, ' ') + "\r|");
}

// Not a terminal: no writer at all, which must never be called.
TEST_F(ProgressLine, WithoutATerminalNoWriteIsTried) {
  RankingProgress progress(RankingProgress::Write(), Clock());
  now_ = 5s;
  EXPECT_NO_THROW(progress.Update(1, 2));
  EXPECT_NO_THROW(progress.Finish());
}

}  // namespace
}  // namespace lexivor::cli
