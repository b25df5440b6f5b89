// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's moves against a plain reading of the rule: every word of the list looked for on the
// board from every square, letter by letter, along every path, taking one empty square for
// the new letter; per word, square and letter the first path in square order. The boards are
// games played by random moves from a real starting word, on the three sizes, with diagonals
// on and off, over the built-in nouns (or the small fixture where they are not generated).
// Seeds are fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "alphabet.h"
#include "balda_move_order.h"
#include "balda_moves.h"
#include "cp1251.h"
#include "test_support.h"

namespace lexivor {
namespace {

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
constexpr int kGames = 60;
#else
constexpr int kGames = 6;
#endif

std::string ListPath() {
  const std::string generated = LEXIVOR_DICT_DIR "/russian-nouns.txt";
  return std::ifstream(generated).good() ? generated : std::string(LEXIVOR_DATA_DIR "/small_russian_words.txt");
}

// The board as text rows of lower-case letters, '.' empty.
using Rows = std::vector<std::string>;

bool Neighbours(BaldaSquare a, BaldaSquare b, BaldaNeighbours n) {
  const int dr = std::abs(a.row - b.row), dc = std::abs(a.col - b.col);
  if (dr + dc == 0) return false;
  return n == BaldaNeighbours::Diagonal ? dr <= 1 && dc <= 1 : dr + dc == 1;
}

// The plain reading: for each word of the game (lower case, Russian letters only, two or more,
// first place in the list kept), every path that spells it.
class PlainMoves {
 public:
  PlainMoves(const WordList& list, const Rows& rows, BaldaNeighbours n, const std::vector<std::string>& used)
      : rows_(rows), n_(n), size_(static_cast<int>(rows.size())) {
    std::map<std::string, uint32_t> first;
    for (size_t i = 0; i < list.size(); ++i) {
      std::string word;
      for (char c : list[i]) word += static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
      const bool letters = std::all_of(word.begin(), word.end(), [](char c) { return LetterIndex(c) >= 0; });
      if (letters && word.size() >= 2) first.try_emplace(word, static_cast<uint32_t>(i));
    }
    for (const auto& [word, rank] : first)
      if (std::find(used.begin(), used.end(), word) == used.end()) Trace(word, rank);
  }

  std::vector<BaldaMove> Sorted() {
    std::vector<BaldaMove> moves;
    for (auto& [key, move] : best_) moves.push_back(move);
    SortBaldaMoves(moves);
    return moves;
  }

 private:
  void Trace(const std::string& word, uint32_t rank) {
    word_ = word;
    rank_ = rank;
    for (int r = 0; r < size_; ++r)
      for (int c = 0; c < size_; ++c) Follow({r, c});
  }

  // The word's next letter at `s`, along the path so far.
  void Follow(BaldaSquare s) {
    if (std::find(path_.begin(), path_.end(), s) != path_.end()) return;
    const char want = word_[path_.size()];
    const char have = rows_[s.row][s.col];
    const bool empty = have == '.';
    if (empty ? newSquare_.has_value() : have != want) return;
    if (empty) newSquare_ = s;
    path_.push_back(s);
    if (path_.size() == word_.size()) {
      if (newSquare_) Keep();
    } else {
      for (int r = s.row - 1; r <= s.row + 1; ++r)
        for (int c = s.col - 1; c <= s.col + 1; ++c)
          if (r >= 0 && r < size_ && c >= 0 && c < size_ && Neighbours(s, {r, c}, n_)) Follow({r, c});
    }
    path_.pop_back();
    if (empty) newSquare_.reset();
  }

  void Keep() {
    const size_t at = std::find(path_.begin(), path_.end(), *newSquare_) - path_.begin();
    BaldaMove move{word_, static_cast<unsigned char>(word_[at]), *newSquare_, path_, rank_};
    const auto key = std::make_tuple(word_, newSquare_->row, newSquare_->col, move.letter);
    auto [it, fresh] = best_.try_emplace(key, move);
    if (!fresh && move.path < it->second.path) it->second = move;
  }

  const Rows& rows_;
  BaldaNeighbours n_;
  int size_;
  std::string word_;
  uint32_t rank_ = 0;
  std::vector<BaldaSquare> path_;
  std::optional<BaldaSquare> newSquare_;
  std::map<std::tuple<std::string, int, int, unsigned char>, BaldaMove> best_;
};

std::string Text(const Rows& rows) {
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : "/") + row;
  return text;
}

// A game after some random moves: a real word of the board's size in the middle row, then
// moves drawn from those the finder offers (any board they make is a board to compare on),
// each word used once.
struct Game {
  Rows rows;
  std::vector<std::string> used;
};

Game Play(const WordList& list, const BaldaFinder& finder, std::mt19937& random, int size, int moves,
         BaldaNeighbours n) {
  std::vector<std::string> starts;
  for (size_t i = 0; i < list.size(); ++i)
    if (static_cast<int>(list.Length(i)) == size && !BaldaKey(list[i]).empty()) starts.emplace_back(list[i]);
  Game game{Rows(size, std::string(size, '.')), {}};
  std::string start = starts[random() % starts.size()];
  for (char& c : start) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  game.rows[(size - 1) / 2] = start;
  game.used.push_back(start);
  for (int m = 0; m < moves; ++m) {
    const std::vector<BaldaMove> found = finder.Moves(*BaldaBoard::Read(Text(game.rows)).board, n, game.used);
    if (found.empty()) break;
    const BaldaMove& move = found[random() % found.size()];
    game.rows[move.square.row][move.square.col] = static_cast<char>(move.letter);
    game.used.push_back(move.word);
  }
  return game;
}

// The moves as lines "word letter row,col path (rank)", squares from 0, for a readable failure.
std::vector<std::string> Lines(const std::vector<BaldaMove>& moves) {
  std::vector<std::string> lines;
  const auto square = [](BaldaSquare s) { return std::to_string(s.row) + "," + std::to_string(s.col); };
  for (const BaldaMove& m : moves) {
    std::string line = test::U(m.word) + " " + test::U(std::string(1, static_cast<char>(m.letter))) + " " + square(m.square);
    for (BaldaSquare s : m.path) line += " " + square(s);
    lines.push_back(line + " (" + std::to_string(m.rank) + ")");
  }
  return lines;
}

TEST(BaldaDifferentialTest, EveryMoveOfRandomGamesAsThePlainReadingFindsThem) {
  const auto list = WordList::ReadFile(ListPath());
  const BaldaFinder finder(*list);
  std::mt19937 random(1203);
  size_t moves = 0;
  for (int g = 0; g < kGames; ++g) {
    const int size = BaldaBoard::kMinSize + g % 3;
    const BaldaNeighbours n = g % 2 ? BaldaNeighbours::Diagonal : BaldaNeighbours::Across;
    const Game game = Play(*list, finder, random, size, static_cast<int>(random() % (size * size / 2)), n);
    // The words played so far, but the starting one, which the board tells.
    const std::vector<std::string> played(game.used.begin() + 1, game.used.end());
    SCOPED_TRACE(test::U(Text(game.rows)) + (n == BaldaNeighbours::Diagonal ? " with diagonals" : ""));
    const std::vector<BaldaMove> expected = PlainMoves(*list, game.rows, n, game.used).Sorted();
    EXPECT_EQ(Lines(finder.Moves(*BaldaBoard::Read(Text(game.rows)).board, n, played)), Lines(expected));
    moves += expected.size();
  }
  EXPECT_GT(moves, static_cast<size_t>(kGames) * 10);  // the games leave moves to compare
}

}  // namespace
}  // namespace lexivor
