// SPDX-License-Identifier: GPL-3.0-or-later
// Scores of the move finder against scores counted by hand on the classic Эрудит board (its
// letter values: а и о е н 1, к л т р с м 2, ж 5, ф 10; row 8 is "T..2...*...2..T", row 7 and
// row 9 have letter ×2 at columns 3, 7, 9, 13). Each case names one move and what it scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "erudit_support.h"

namespace lexivor {
namespace {

using test::Put;

struct Scored {
  const char* name;
  std::vector<std::string> board;  // words on it: "WORD row col a|d"
  const char* rack;
  const char* tiles;  // the move's tiles as the tool writes them
  int score;
};

std::string Tiles(const EruditMove& m) {
  std::string text;
  for (const EruditPlaced& p : m.placed) {
    if (!text.empty()) text += ' ';
    text += std::to_string(p.row + 1) + "," + std::to_string(p.col + 1) + "=" +
            cp1251::ToUtf8(std::string(1, (p.tile.blank ? UpAlfavit : LowAlfavit)[static_cast<size_t>(p.tile.letter)]));
  }
  return text;
}

const std::vector<std::string> kWords = {"жираф", "мелкота", "скот", "скота", "лак", "скотинка", "кот", "от", "ток"};

TEST(EruditScore, EachCaseScoresAsCountedByHand) {
  const EruditRules rules = test::BuiltInRules("erudit");
  const EruditWords words = test::WordsOf(kWords, rules);
  const std::vector<Scored> cases = {
      // ж on letter ×2: 10 + и 1 + р 2 + а 1 + ф 10 = 24, the centre doubles the word.
      {"letter and centre premiums", {}, "жираф", "8,4=ж 8,5=и 8,6=р 8,7=а 8,8=ф", 48},
      // The blank on letter ×2 scores nothing: (0 + 1 + 2 + 1 + 10) × 2.
      {"blank on a letter premium", {}, "*ираф", "8,4=Ж 8,5=и 8,6=р 8,7=а 8,8=ф", 28},
      // A blank on the centre still doubles the word: (10 + 1 + 2 + 1 + 0) × 2.
      {"blank on the centre", {}, "жира*", "8,4=ж 8,5=и 8,6=р 8,7=а 8,8=Ф", 28},
      // Seven tiles: (2 + 1 + 2×2 + 2 + 1 + 2 + 1) × 2 = 26, and the bonus 15.
      {"seven-tile bonus", {}, "мелкота", "8,2=м 8,3=е 8,4=л 8,5=к 8,6=о 8,7=т 8,8=а", 41},
      // Word ×3 at 8,15 over the tiles of скот: (2 + 2 + 1 + 2 + 1×2 + 1 + 2 + 1) × 3.
      {"word premium over tiles on the board", {"скот 8 8 a"}, "инка", "8,12=и 8,13=н 8,14=к 8,15=а", 39},
      // а on letter ×2 counts double in both words: лак 2 + 2 + 2, скота 2 + 2 + 1 + 2 + 2.
      {"a cross word over a premium square", {"скот 8 8 a"}, "лак", "7,12=л 8,12=а 9,12=к", 15},
  };
  for (const Scored& c : cases) {
    SCOPED_TRACE(c.name);
    EruditBoard board(rules.size);
    for (const std::string& w : c.board) {
      std::istringstream in(w);
      std::string word, dir;
      int row = 0, col = 0;
      in >> word >> row >> col >> dir;
      Put(board, word, row, col, dir == "d");
    }
    const std::vector<EruditMove> moves =
        FindEruditMoves(board, rules, words, *ReadEruditRack(cp1251::Literal(c.rack), rules));
    const auto move = std::find_if(moves.begin(), moves.end(), [&](const EruditMove& m) { return Tiles(m) == c.tiles; });
    ASSERT_NE(move, moves.end()) << c.tiles;
    EXPECT_EQ(move->score, c.score);
  }
}

TEST(EruditScore, CentrePlainLeavesTheFirstWordAsItIs) {
  std::string text = test::FileText(std::string(LEXIVOR_DATA_DIR) + "/rules/erudit.rules");
  const EruditRules rules = ReadEruditRules(text + "centre plain\n");
  const EruditWords words = test::WordsOf(kWords, rules);
  const std::vector<EruditMove> moves = FindEruditMoves(EruditBoard(rules.size), rules, words,
                                                        *ReadEruditRack(cp1251::Literal("жираф"), rules));
  const auto move = std::find_if(moves.begin(), moves.end(), [](const EruditMove& m) { return m.row == 7 && m.col == 3; });
  ASSERT_NE(move, moves.end());
  EXPECT_EQ(move->score, 24);
}

TEST(EruditScore, BestFirstAndEachMoveOnce) {
  const EruditRules rules = test::BuiltInRules("erudit");
  const EruditWords words = test::WordsOf(kWords, rules);
  EruditBoard board(rules.size);
  Put(board, "скот", 8, 8, false);
  const std::vector<EruditMove> moves = FindEruditMoves(board, rules, words, *ReadEruditRack(cp1251::Literal("лак*"), rules));
  ASSERT_FALSE(moves.empty());
  EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end(), EruditMoveBefore));
  for (size_t i = 1; i < moves.size(); ++i) EXPECT_NE(Tiles(moves[i - 1]), Tiles(moves[i]));
  // One tile that lengthens скот to скота is one move, however the passes meet it.
  const auto single = std::count_if(moves.begin(), moves.end(), [](const EruditMove& m) {
    return m.placed.size() == 1 && m.placed[0].row == 7 && m.placed[0].col == 11 && !m.placed[0].tile.blank;
  });
  EXPECT_EQ(single, 1);
}

}  // namespace
}  // namespace lexivor
