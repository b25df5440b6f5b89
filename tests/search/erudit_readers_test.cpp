// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of rules and boards: the two built-in sets as their sources give them, and a
// table of refusals each, every one naming its line or square.
#include <gtest/gtest.h>

#include <functional>

#include "erudit_support.h"

namespace lexivor {
namespace {

struct Refusal {
  std::string text;     // UTF-8
  std::string message;  // what the refusal says
};

std::string Refused(const std::function<void()>& read) {
  try {
    read();
  } catch (const EruditReadError& e) {
    return e.what();
  }
  return "(read)";
}

int Index(const char* utf8) { return LetterIndex(static_cast<unsigned char>(cp1251::Literal(utf8)[0])); }

TEST(EruditRulesReader, BuiltInSetsHoldTheirTiles) {
  const EruditRules erudit = test::BuiltInRules("erudit");
  const EruditRules scrabble = test::BuiltInRules("scrabble");
  int eruditTiles = erudit.blanks, scrabbleTiles = scrabble.blanks;
  for (int l = 0; l < kLetterCount; ++l) {
    eruditTiles += erudit.count[static_cast<size_t>(l)];
    scrabbleTiles += scrabble.count[static_cast<size_t>(l)];
  }
  EXPECT_EQ(eruditTiles, 131);
  EXPECT_EQ(scrabbleTiles, 104);
  EXPECT_EQ(erudit.bonusPoints, 15);
  EXPECT_EQ(scrabble.bonusPoints, 50);
  EXPECT_EQ(erudit.value[static_cast<size_t>(Index("ф"))], 10);
  EXPECT_EQ(scrabble.value[static_cast<size_t>(Index("ф"))], 10);
  EXPECT_EQ(scrabble.count[static_cast<size_t>(Index("о"))], 10);
  EXPECT_EQ(erudit.size, 15);
  EXPECT_EQ(erudit.At(7, 7), Premium::Word2);
  EXPECT_EQ(erudit.At(0, 0), Premium::Word3);
  EXPECT_EQ(erudit.At(1, 5), Premium::Letter3);
}

TEST(EruditRulesReader, RefusesNamingTheLine) {
  const std::string board = "board\n2.T\n.*.\nD.3\n";
  const std::vector<Refusal> cases = {
      {"letters\nа 1 2\n", "line 2: no board given"},
      {"board\n2.T\n.*.\n", "line 3: the board has 2 rows of 3"},
      {"board\n2.T\n...\nD.3\nletters\nа 1 2\n", "line 6: the board has no centre (*)"},
      {"board\n2.T\n.**\n", "line 3: a second centre (*)"},
      {"board\n2.T\n.*x\n", "line 3: \"x\" is no square (. 2 3 D T *)"},
      {"board\n2.T\n.*ж\n", "line 3: \"ж\" is no square (. 2 3 D T *)"},
      {"board\n2.T.\n.*.\n", "line 3: a board row of 3 squares; the first has 4"},
      {"board\n2.\n", "line 2: a board is 3 to 25 squares wide"},
      {board + "letters\nq 1 2\n", "line 6: \"q\" is not a Russian letter"},
      {board + "letters\nа 1 2\nа 1 3\n", "line 7: the letter а is given twice"},
      {board + "letters\nа x 2\n", "line 6: the value \"x\" is not a number from 0 to 100"},
      {board + "letters\nа 1 2\nblank 21\n", "line 7: the number of blanks \"21\" is not a number from 0 to 20"},
      {board + "letters\nа 1 2\nbonus 0 15\n", "line 7: the bonus needs 1 to 7 tiles"},
      {board + "а 1 2\n", "line 5: \"а 1 2\" is no line of a rules file"},
      {board + "board\n", "line 5: a second board"},
      {board, "line 4: no letters given"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Refused([&] { ReadEruditRules(c.text); }), c.message);
  }
}

TEST(EruditRulesReader, TakesCommentsCrLfAndSettingsBetweenLetters) {
  const EruditRules rules =
      ReadEruditRules("\xEF\xBB\xBF# a set\r\nboard\r\n2.T\r\n.*.\r\nD.3\r\nletters\r\nа 1 2\r\nblank 1\r\nб 3 1\r\n");
  EXPECT_EQ(rules.size, 3);
  EXPECT_EQ(rules.At(1, 1), Premium::Word2);
  EXPECT_EQ(rules.blanks, 1);
  EXPECT_EQ(rules.value[static_cast<size_t>(Index("б"))], 3);
}

TEST(EruditBoardReader, RefusesNamingTheSquare) {
  const EruditRules rules = ReadEruditRules("board\n...\n.*.\n...\nletters\nа 1 2\n");
  const std::vector<Refusal> cases = {
      {"...\n.кx\n...\n", "row 2, column 3: \"x\" is not a Russian letter or ."},
      {"...\n.к*\n...\n", "row 2, column 3: \"*\" is not a Russian letter or ."},
      {"...\n.кот\n...\n", "row 2, column 4: the row has 4 squares, not 3"},
      {"...\n.к\n...\n", "row 2, column 3: the row has 2 squares, not 3"},
      {"...\n.ко\n", "row 3, column 1: the board has 2 rows, not 3"},
      {"...\n.ко\n...\n...\n", "row 4, column 1: the board has 3 rows"},
      {"к..\n...\n...\n", "row 2, column 2: the centre is empty, yet the board holds tiles"},
      {"т..\n.ко\n...\n", "row 1, column 1: a tile that does not join the tiles through the centre"},
      {"...\n.к.\n...\n", "row 2, column 2: a lone tile: a word has two letters at least"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Refused([&] { ReadEruditBoard(c.text, rules); }), c.message);
  }
}

TEST(EruditBoardReader, ReadsBlanksAndAWordNotInTheList) {
  const EruditRules rules = ReadEruditRules("board\n...\n.*.\n...\nletters\nа 1 2\n");
  const EruditBoard board = ReadEruditBoard("\xEF\xBB\xBF...\r\n.ЖЪ\r\n.щ.\r\n\r\n", rules);
  EXPECT_TRUE(board.At(1, 1).blank);
  EXPECT_FALSE(board.At(2, 1).blank);
  EXPECT_EQ(board.At(2, 1).letter, Index("щ"));
  EXPECT_EQ(board.Tiles(), 3);
  EXPECT_EQ(EruditBoardText(board), "...\n.ЖЪ\n.щ.\n");
}

}  // namespace
}  // namespace lexivor
