// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a Балда board: the texts refused, each with its fault and place, the boards read
// (letters lower-cased, the three sizes), and which words count as the starting word.
#include <gtest/gtest.h>

#include "balda_board.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;
using Kind = BaldaBoardFault::Kind;

TEST(BaldaBoardTest, RefusesWithTheFaultAndItsPlace) {
  struct Case {
    const char* text;
    Kind kind;
    int row, col, length;
  };
  const Case cases[] = {
      {"...../..../балда/...../.....", Kind::RowLength, 1, 0, 4},
      {"...../...../балда/...../", Kind::RowLength, 4, 0, 0},         // a closing '/'
      {"...../...../балда/...../...../", Kind::RowLength, 5, 0, 0},
      {"...../...../балда/...../....x", Kind::BadCharacter, 4, 4, 0},  // a Latin letter
      {"...../...../бал-а/...../.....", Kind::BadCharacter, 2, 3, 0},
      {"...../...../бал а/...../.....", Kind::BadCharacter, 2, 3, 0},
      {"...../...../...../...../.....", Kind::NoLetters, 0, 0, 0},
      {"..../..../кот./....", Kind::Size, 4, 0, 4},                   // square, but too small
      {"...../...../балда/...../...../.....", Kind::Size, 6, 0, 5},  // not square
      {"......../......../......../......../......../......../......../кот.....", Kind::Size, 8, 0, 8},
      {"", Kind::Size, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BaldaBoard::Reading reading = BaldaBoard::Read(W(c.text));
    ASSERT_FALSE(reading.board);
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(reading.fault->kind, c.kind);
    EXPECT_EQ(reading.fault->row, c.row);
    EXPECT_EQ(reading.fault->col, c.col);
    EXPECT_EQ(reading.fault->length, c.length);
  }
  EXPECT_EQ(BaldaBoard::Read(W("...../...../балда/...../....x")).fault->character, 'x');
}

TEST(BaldaBoardTest, ReadsEachSizeInLowerCase) {
  const BaldaBoard::Reading five = BaldaBoard::Read(W("...../...../БаЛдА/...../....ё"));
  ASSERT_TRUE(five.board) << static_cast<int>(five.fault->kind);
  EXPECT_EQ(five.board->Size(), 5);
  EXPECT_EQ(five.board->At({2, 0}), static_cast<unsigned char>(W("б")[0]));
  EXPECT_EQ(five.board->At({2, 2}), static_cast<unsigned char>(W("л")[0]));
  EXPECT_EQ(five.board->At({4, 4}), static_cast<unsigned char>(W("ё")[0]));
  EXPECT_EQ(five.board->At({0, 0}), 0);
  EXPECT_EQ(BaldaBoard::Read(W("....../....../слонок/....../....../......")).board->Size(), 6);
  EXPECT_EQ(BaldaBoard::Read(W("......./......./......./крокоди/......./......./.......")).board->Size(), 7);
}

TEST(BaldaBoardTest, TheStartingWordIsAFullMiddleRow) {
  const auto words = [](const char* text) { return BaldaBoard::Read(W(text)).board->StartingWords(); };
  EXPECT_EQ(words("...../...../балда/...../....."), std::vector<std::string>{W("балда")});
  // Another full row is made of moves, not played as a word.
  EXPECT_EQ(words("балда/...../балда/...../....."), std::vector<std::string>{W("балда")});
  EXPECT_TRUE(words("...../...../балд./...../.....").empty());
  EXPECT_TRUE(words("балда/...../...../...../.....").empty());
  // A board of even size has two middle rows; the word stands in either.
  EXPECT_EQ(words("....../....../....../ворона/....../......"), std::vector<std::string>{W("ворона")});
  EXPECT_EQ(words("....../....../ворона/....../....../......"), std::vector<std::string>{W("ворона")});
}

}  // namespace
}  // namespace lexivor
