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
      {"letters\nа 1 2\n", "строка 2: нет доски (строки board)"},
      {"board\n2.T\n.*.\n", "строка 3: рядов доски: 2 из 3"},
      {"board\n2.T\n...\nD.3\nletters\nа 1 2\n", "строка 6: на доске нет центра (*)"},
      {"board\n2.T\n.**\n", "строка 3: второй центр (*)"},
      {"board\n2.T\n.*x\n", "строка 3: «x» — не клетка (. 2 3 D T *)"},
      {"board\n2.T\n.*ж\n", "строка 3: «ж» — не клетка (. 2 3 D T *)"},
      {"board\n2.T.\n.*.\n", "строка 3: клеток в ряду доски: 3, в первом — 4"},
      {"board\n2.\n", "строка 2: ширина доски — от 3 до 25 клеток"},
      {board + "letters\nq 1 2\n", "строка 6: «q» — не русская буква"},
      {board + "letters\nа 1 2\nа 1 3\n", "строка 7: буква «а» задана дважды"},
      {board + "letters\nа x 2\n", "строка 6: стоимость «x» — не число от 0 до 100"},
      {board + "letters\nа 1 2\nblank 21\n", "строка 7: число звёздочек «21» — не число от 0 до 20"},
      {board + "letters\nа 1 2\nbonus 0 15\n", "строка 7: премия даётся за 1–7 фишек"},
      {board + "а 1 2\n", "строка 5: «а 1 2» — не строка файла правил"},
      {board + "board\n", "строка 5: вторая доска"},
      {board, "строка 4: нет букв (строки letters)"},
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
      {"...\n.кx\n...\n", "ряд 2, столбец 3: «x» — не русская буква и не «.»"},
      {"...\n.к*\n...\n", "ряд 2, столбец 3: «*» — не русская буква и не «.»"},
      {"...\n.кот\n...\n", "ряд 2, столбец 4: клеток в ряду: 4, а не 3"},
      {"...\n.к\n...\n", "ряд 2, столбец 3: клеток в ряду: 2, а не 3"},
      {"...\n.ко\n", "ряд 3, столбец 1: рядов на доске: 2, а не 3"},
      {"...\n.ко\n...\n...\n", "ряд 4, столбец 1: лишний ряд: рядов на доске — 3"},
      {"к..\n...\n...\n", "ряд 2, столбец 2: центр пуст, а на доске есть фишки"},
      {"т..\n.ко\n...\n", "ряд 1, столбец 1: фишка не связана с фишками, что идут через центр"},
      {"...\n.к.\n...\n", "ряд 2, столбец 2: одна фишка: в слове не меньше двух букв"},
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
