// SPDX-License-Identifier: GPL-3.0-or-later
// Hard mode's rule from a board's rows: greens at their places, revealed letters used as
// often as they were revealed in one row, grey letters free.
#include "hard_mode.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// Each case turns its rows into one rule and asks that rule about several guesses, both allowed
// and refused.
TEST(HardMode, AGuessUsesWhatTheRowsRevealed) {
  const struct {
    const char* what;
    // One digit per letter: 1 grey, 2 yellow, 3 green. So карта with 13211 fixes а in second place
    // and asks for р somewhere: парус passes, рукав has у second, шапка has no р.
    std::vector<std::pair<const char*, const char*>> rows;  // guess, marks
    YoFold fold;
    std::vector<std::pair<const char*, bool>> guesses;
  } cases[] = {
      {"no rows: every guess", {}, YoFold::Apart, {{"щщщщщ", true}}},
      {"green stays, yellow is used anywhere, grey is free",
       {{"карта", "13211"}},
       YoFold::Apart,
       {{"парус", true}, {"марка", true}, {"рампа", true}, {"рукав", false}, {"шапка", false}}},
      {"two yellow а ask for two а", {{"банка", "12112"}}, YoFold::Apart, {{"алмаз", true}, {"шпага", true}, {"завод", false}}},
      {"a yellow and a grey а ask for one а", {{"банка", "12111"}}, YoFold::Apart, {{"завод", true}, {"шифер", false}}},
      {"the rows add up: green к from one, yellow о from another",
       {{"кашка", "31111"}, {"слово", "11211"}},
       YoFold::Apart,
       {{"котик", true}, {"кутик", false}, {"окунь", false}}},
      {"case is ignored", {{"КАРТА", "31111"}}, YoFold::Apart, {{"Кошка", true}}},
      {"ё kept apart", {{"ёжики", "31111"}}, YoFold::Apart, {{"ежата", false}, {"Ёлкам", true}}},
      {"ё folded", {{"ёжики", "31111"}}, YoFold::AsYe, {{"ежата", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GuessClue> clues;
    for (auto [guess, marks] : c.rows) clues.push_back({W(guess), *ParseMarks(marks)});
    // All rows go in together, since their demands add up: after кашка 31111 and слово 11211,
    // кутик fails for want of о, and окунь, which has both letters, fails because к is not first.
    const HardModeRule rule = HardModeRule::FromClues(clues, c.fold);
    // A mismatch does not stop the loop, so the remaining guesses are still tried.
    for (auto [guess, allowed] : c.guesses) EXPECT_EQ(rule.Allows(W(guess)), allowed) << guess;
  }
}

}  // namespace
}  // namespace lexivor
