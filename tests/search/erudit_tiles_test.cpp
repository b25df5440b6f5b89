// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles of a set as the finder takes them: ё played with the е tile where the set has no
// ё (Эрудит's) and as its own tile where it has one (Scrabble's), in the words, the rack and
// on the board; and a rack and a board that hold more of a tile than the set has.
#include <gtest/gtest.h>

#include <set>

#include "erudit_support.h"

namespace lexivor {
namespace {

using test::Put;

int Index(const char* utf8) { return LetterIndex(static_cast<unsigned char>(cp1251::Literal(utf8)[0])); }

std::set<std::string> MoveWords(const std::vector<EruditMove>& moves) {
  std::set<std::string> words;
  for (const EruditMove& m : moves) words.insert(cp1251::ToUtf8(m.word));
  return words;
}

TEST(EruditTiles, YoIsTheYeTileInASetWithoutYo) {
  struct Case {
    const char* rules;
    const char* rack;
    std::set<std::string> words;
  };
  const std::vector<Case> cases = {
      {"erudit", "еж", {"еж"}},   // the word ёж, played with е
      {"erudit", "ёж", {"еж"}},   // a ё typed in the rack is the е tile
      {"scrabble", "еж", {}},     // the set has ё: е does not stand for it
      {"scrabble", "ёж", {"ёж"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rules) + " " + c.rack);
    const EruditRules rules = test::BuiltInRules(c.rules);
    const EruditWords words = test::WordsOf({"ёж"}, rules);
    const EruditRack rack = *ReadEruditRack(cp1251::Literal(c.rack), rules);
    EXPECT_EQ(MoveWords(FindEruditMoves(EruditBoard(rules.size), rules, words, rack)), c.words);
  }
}

TEST(EruditTiles, YoOnTheBoardReadsAsTheTileThatStandsForIt) {
  std::string text(15 * 16, '.');
  for (int r = 0; r < 15; ++r) text[static_cast<size_t>(r * 16 + 15)] = '\n';
  text = cp1251::ToUtf8(text.substr(0, 7 * 16 + 7) + cp1251::Literal("ёжЁ") + text.substr(7 * 16 + 10));
  const EruditBoard erudit = ReadEruditBoard(text, test::BuiltInRules("erudit"));
  const EruditBoard scrabble = ReadEruditBoard(text, test::BuiltInRules("scrabble"));
  EXPECT_EQ(erudit.At(7, 7).letter, Index("е"));
  EXPECT_EQ(erudit.At(7, 9).letter, Index("е"));
  EXPECT_TRUE(erudit.At(7, 9).blank);
  EXPECT_EQ(scrabble.At(7, 7).letter, Index("ё"));
  // The е tile then makes the words that cross the ё's square, as with a е there.
  const EruditRules rules = test::BuiltInRules("erudit");
  const std::vector<EruditMove> moves =
      FindEruditMoves(erudit, rules, test::WordsOf({"ёлка"}, rules), *ReadEruditRack(cp1251::Literal("лка"), rules));
  EXPECT_EQ(MoveWords(moves), std::set<std::string>{"елка"});
}

TEST(EruditTiles, ARackAndABoardBeyondTheSetAreFound) {
  struct Case {
    const char* name;
    const char* rules;
    const char* board;  // a word across row 8 from the centre (capitals are blanks), or ""
    const char* rack;
    const char* letter;  // the tile beyond the set, "*" for the blanks, "" for none
    int inSet, held;
  };
  const std::vector<Case> cases = {
      {"the rack alone", "erudit", "", "фф", "ф", 1, 2},
      {"the board's tile counts", "erudit", "фото", "ф", "ф", 1, 2},
      {"as many as the set has", "erudit", "тттт", "т", "", 0, 0},
      {"one more than the set has", "erudit", "тттт", "тт", "т", 5, 6},
      {"a blank on the board is a blank", "erudit", "скоТ", "***", "*", 3, 4},
      {"the blank stands for no tile of its letter", "erudit", "тттТ", "тт", "", 0, 0},
      {"Scrabble has two blanks", "scrabble", "", "***", "*", 2, 3},
      {"ё counts as е in a set without ё", "erudit", "ееет", "ееееёёё", "е", 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EruditRules rules = test::BuiltInRules(c.rules);
    EruditBoard board(rules.size);
    if (*c.board) Put(board, c.board, 8, 8, false);
    const std::optional<EruditTileExcess> excess =
        FindEruditTileExcess(board, rules, *ReadEruditRack(cp1251::Literal(c.rack), rules));
    if (!*c.letter) {
      EXPECT_FALSE(excess) << excess->letter;
      continue;
    }
    ASSERT_TRUE(excess);
    EXPECT_EQ(excess->letter, std::string(c.letter) == "*" ? EruditTile::kNone : Index(c.letter));
    EXPECT_EQ(excess->inSet, c.inSet);
    EXPECT_EQ(excess->held, c.held);
  }
}

}  // namespace
}  // namespace lexivor
