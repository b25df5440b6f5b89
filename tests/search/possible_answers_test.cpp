// SPDX-License-Identifier: GPL-3.0-or-later
// The plain reading of a board: exact letter counts from repeated letters, rows that
// contradict each other, case, and words of another length.
#include "possible_answers.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

// Words that differ in case alone, such as арбат and АРБАТ, are separate entries, and the
// six-letter арбатт must drop out under five-letter guesses. The expected lists below keep this
// order.
const char* const kWords[] = {"арбат", "АРБАТ", "варка", "Варна", "тиара", "траат", "драть", "запор",
                              "жабка", "вагон", "весна", "арбатт", "задор", "ёлкам", "елкам"};

TEST(PossibleAnswers, AWordIsKeptWhenItWouldColourEveryGuessTheSame) {
  std::string text;
  for (const char* w : kWords) text += W(w) + "\r\n";
  const auto list = WordList::Parse(text);
  const struct {
    const char* what;
    // One digit a letter: 1 grey, 2 yellow, 3 green. For салат with 13111 the second place is а,
    // while с, л, т and another а are ruled out, which leaves запор, вагон and задор. Then дубок
    // with 21131 needs о fourth and д anywhere but first, so only задор stays.
    std::vector<std::pair<const char*, const char*>> rows;  // guess, marks
    YoFold fold;
    std::vector<std::string> words;
  } cases[] = {
      {"two yellow а and never grey: two а at least, neither at a yellow place",
       {{"карта", "12222"}}, YoFold::Apart, {"арбат", "АРБАТ", "траат"}},
      {"а green and grey in one row: exactly one а, there", {{"салат", "13111"}}, YoFold::Apart,
       {"запор", "вагон", "задор"}},
      {"the second row narrows the first", {{"салат", "13111"}, {"дубок", "21131"}}, YoFold::Apart, {"задор"}},
      {"а grey, then green: no word", {{"карта", "11111"}, {"весна", "11113"}}, YoFold::Apart, {}},
      {"ё kept apart", {{"ёлкам", "33333"}}, YoFold::Apart, {"ёлкам"}},
      {"ё folded", {{"ёлкам", "33333"}}, YoFold::AsYe, {"ёлкам", "елкам"}},
      {"six letters", {{"арбатт", "333333"}}, YoFold::Apart, {"арбатт"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GuessClue> clues;
    for (auto [guess, marks] : c.rows) clues.push_back({W(guess), *ParseMarks(marks)});
    std::vector<std::string> found;
    // The matches come back as places in the list, so each word shows in the dictionary's own
    // spelling.
    for (uint32_t at : PossibleAnswers(*list, clues, c.fold)) found.push_back(U((*list)[at]));
    EXPECT_EQ(found, c.words);
  }
}

}  // namespace
}  // namespace lexivor
