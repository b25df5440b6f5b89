// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's moves on small boards over small lists, each checked by hand: a word that turns at
// a corner, diagonals on and off, the new letter inside the word, a word that would need a
// square twice, used words and the starting word left out, and the order the moves come in.
#include <gtest/gtest.h>

#include "balda_moves.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

std::string Square(BaldaSquare s) { return std::to_string(s.row + 1) + "," + std::to_string(s.col + 1); }

// The moves as "word letter row,col path", squares from 1, in UTF-8.
std::vector<std::string> Moves(const std::string& words, const char* board, BaldaNeighbours neighbours,
                               const std::vector<std::string>& used = {}) {
  const auto list = WordList::Parse(W(words));
  std::vector<std::string> used1251;
  for (const std::string& word : used) used1251.push_back(W(word));
  std::vector<std::string> lines;
  for (const BaldaMove& m : BaldaFinder(*list).Moves(*BaldaBoard::Read(W(board)).board, neighbours, used1251)) {
    std::string line = U(m.word) + " " + U(std::string(1, static_cast<char>(m.letter))) + " " + Square(m.square);
    for (BaldaSquare s : m.path) line += " " + Square(s);
    lines.push_back(line);
  }
  return lines;
}

constexpr auto kAcross = BaldaNeighbours::Across;
constexpr auto kDiagonal = BaldaNeighbours::Diagonal;

TEST(BaldaMovesTest, HandCheckedBoards) {
  struct Case {
    const char* what;
    std::string words;
    const char* board;
    BaldaNeighbours neighbours;
    std::vector<std::string> moves;
  };
  const Case cases[] = {
      {"a word that turns at the corner", "кот\nток\n", "о..../т..../...../...../.....", kAcross,
       {"кот к 1,2 1,2 1,1 2,1", "ток к 1,2 2,1 1,1 1,2"}},
      {"the same with diagonals", "кот\nток\n", "о..../т..../...../...../.....", kDiagonal,
       {"кот к 1,2 1,2 1,1 2,1", "кот к 2,2 2,2 1,1 2,1", "ток к 1,2 2,1 1,1 1,2", "ток к 2,2 2,1 1,1 2,2"}},
      {"letters on a diagonal are no neighbours across", "кот\n", "к..../.о.../...../...../.....", kAcross, {}},
      {"letters on a diagonal are neighbours with diagonals", "кот\n", "к..../.о.../...../...../.....", kDiagonal,
       {"кот т 1,2 1,1 2,2 1,2", "кот т 1,3 1,1 2,2 1,3", "кот т 2,1 1,1 2,2 2,1", "кот т 2,3 1,1 2,2 2,3",
        "кот т 3,1 1,1 2,2 3,1", "кот т 3,2 1,1 2,2 3,2", "кот т 3,3 1,1 2,2 3,3"}},
      {"the new letter inside the word", "кот\n", "к.т../...../...../...../.....", kAcross,
       {"кот о 1,2 1,1 1,2 1,3"}},
      {"inside the word, diagonals too", "кот\n", "к.т../...../...../...../.....", kDiagonal,
       {"кот о 1,2 1,1 1,2 1,3", "кот о 2,2 1,1 2,2 1,3"}},
      // оно would need the one о twice.
      {"a path that would reuse a square", "оно\nон\n", "о..../...../...../...../.....", kAcross,
       {"он н 1,2 1,1 1,2", "он н 2,1 1,1 2,1"}},
      // кок is traced from the new к and back to it alike: one move, by the path whose
      // squares come first row by row.
      {"one move a word, square and letter", "кок\n", "...../..о../..к../..о../.....", kAcross,
       {"кок к 1,3 1,3 2,3 3,3", "кок к 2,2 2,2 2,3 3,3", "кок к 2,4 2,4 2,3 3,3", "кок к 4,2 3,3 4,3 4,2",
        "кок к 4,4 3,3 4,3 4,4", "кок к 5,3 3,3 4,3 5,3"}},
      {"longest first, then in list order", "бал\nфалда\nбак\n", "...../...../балда/...../.....", kAcross,
       {"фалда ф 2,2 2,2 3,2 3,3 3,4 3,5", "фалда ф 4,2 4,2 3,2 3,3 3,4 3,5", "бал б 2,2 2,2 3,2 3,3",
        "бал л 2,2 3,1 3,2 2,2", "бал б 4,2 4,2 3,2 3,3", "бал л 4,2 3,1 3,2 4,2", "бак к 2,2 3,1 3,2 2,2",
        "бак к 4,2 3,1 3,2 4,2"}},
      {"words of other characters are no words of the game", "ко-т\nкот \nКОТ\n", "к..../о..../...../...../.....",
       kAcross, {"кот т 2,2 1,1 2,1 2,2", "кот т 3,1 1,1 2,1 3,1"}},
      {"ё is a letter of its own", "мёд\nмед\n", "мё.../...../...../...../.....", kAcross,
       {"мёд д 1,3 1,1 1,2 1,3", "мёд д 2,2 1,1 1,2 2,2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Moves(c.words, c.board, c.neighbours), c.moves);
  }
}

TEST(BaldaMovesTest, UsedWordsAndTheStartingWordAreLeftOut) {
  const char* board = "...../...../скала/...../.....";
  // скала could be traced again with a new а below or above its л.
  EXPECT_EQ(Moves("скала\nскалы\n", board, kAcross),
            (std::vector<std::string>{"скалы ы 2,4 3,1 3,2 3,3 3,4 2,4", "скалы ы 4,4 3,1 3,2 3,3 3,4 4,4"}));
  EXPECT_TRUE(Moves("скала\nскалы\n", board, kAcross, {"СКАЛЫ"}).empty());
  EXPECT_TRUE(Moves("скала\nскалы\n", board, kAcross, {"скалы"}).empty());
  // Not a full middle row: скала is no starting word and may be played.
  EXPECT_EQ(Moves("скала\n", "...../...../скал./...../.....", kAcross),
            (std::vector<std::string>{"скала а 2,4 3,1 3,2 3,3 3,4 2,4", "скала а 3,5 3,1 3,2 3,3 3,4 3,5",
                                      "скала а 4,4 3,1 3,2 3,3 3,4 4,4"}));
}

}  // namespace
}  // namespace lexivor
