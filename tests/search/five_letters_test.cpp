// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a "5 букв" board: green, yellow and grey marks, a grey mark on a letter that is
// green or yellow elsewhere, repeated clues and empty cells.
#include <gtest/gtest.h>

#include "five_letters.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

// A guess from five letters (UTF-8) and five marks: g grey, y yellow, G green, '.' empty cell.
Guess G(const char* utf8, const char* marks) {
  const std::string letters = W(utf8);
  Guess guess;
  for (int i = 0; i < kFiveLetters; ++i) {
    if (marks[i] == '.') continue;
    guess[i].Bukva = letters[i];
    guess[i].Mark = marks[i] == 'G' ? Clue::Green : marks[i] == 'y' ? Clue::Yellow : Clue::Grey;
  }
  return guess;
}

std::string Places(const GameConditions& x) {
  std::string text;
  for (const NotAt& e : x.NotAtPlace) text += U(std::string(1, e.Bukva)) + "=" + std::to_string(e.Number) + " ";
  return text;
}

TEST(FiveLetters, BoardBecomesMaskPlacesAndAbsentLetters) {
  const struct {
    const char* what;
    std::vector<Guess> board;
    const char* mask;
    const char* places;
    const char* absent;
  } cases[] = {
      {"an empty board still asks for five letters", {}, "?????", "", ""},
      {"one guess of each mark; о is yellow too, so its grey only says not here",
       {G("слово", "yGggy")}, "?л???", "с=1 о=3 о=5 ", "в"},
      {"a grey letter green elsewhere is only not here",
       {G("слово", "yyygy"), G("котик", "GGggg"), G("город", "gGgGg")},
       "ко?о?",
       "с=1 л=2 о=3 о=5 к=5 ",
       "втигрд"},
      {"a repeated clue and a place turned green drop out",
       {G("колос", "yyggg"), G("колос", "Gyggg")}, "к????", "о=2 о=4 ", "лс"},
      {"empty cells are skipped", {G("ко...", "Gy...")}, "к????", "о=2 ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameConditions x = FiveLettersConditions(c.board);
    EXPECT_EQ(U(x.Mask), c.mask);
    EXPECT_EQ(Places(x), c.places);
    EXPECT_EQ(U(x.Absent), c.absent);
  }
}

}  // namespace
}  // namespace lexivor
