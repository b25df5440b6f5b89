// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's moves by one walk over the board and the trie at once: from every square, a path
// goes on only while its letters begin a word, and it may take one empty square on its way,
// with each letter that some word goes on with there. So the new letter may stand anywhere
// in the word, and no path is walked twice for the 33 letters. A path that has not yet taken
// an empty square stops when its longest word could not reach the nearest one.
#include "balda_moves.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "alphabet.h"
#include "balda_move_order.h"
#include "commonness.h"
#include "letter_trie.h"

namespace lexivor {
namespace {

constexpr int kMaxSquares = BaldaBoard::kMaxSize * BaldaBoard::kMaxSize;

// A path that spells a word through the new letter, as the walk found it.
struct Found {
  uint32_t rank;
  uint8_t square, letter, length;
  std::array<uint8_t, kMaxSquares> path;
  auto Key() const { return std::tie(rank, square, letter); }
  // A word's paths all have its length, so the first path in square order is the least.
  bool operator<(const Found& o) const {
    if (Key() != o.Key()) return Key() < o.Key();
    return std::lexicographical_compare(path.begin(), path.begin() + length, o.path.begin(), o.path.begin() + length);
  }
};

// The board as the walk reads it: squares numbered row by row, each with its letter's
// LetterIndex (-1 empty), its neighbours and its distance from the nearest empty square.
struct Grid {
  Grid(const BaldaBoard& board, BaldaNeighbours neighbours) : size(board.Size()) {
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c) {
        const int at = r * size + c;
        const unsigned char letter = board.At({r, c});
        letters[at] = letter ? static_cast<int8_t>(LetterIndex(letter)) : int8_t{-1};
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) {
            const bool diagonal = dr != 0 && dc != 0;
            if ((dr == 0 && dc == 0) || (diagonal && neighbours == BaldaNeighbours::Across)) continue;
            if (r + dr >= 0 && r + dr < size && c + dc >= 0 && c + dc < size)
              next[at][count[at]++] = static_cast<uint8_t>(at + dr * size + dc);
          }
      }
    MeasureDistances();
  }

  // Breadth first from every empty square at once.
  void MeasureDistances() {
    std::array<uint8_t, kMaxSquares> queue{};
    int head = 0, tail = 0;
    distance.fill(255);
    for (int at = 0; at < size * size; ++at)
      if (letters[at] < 0) distance[at] = 0, queue[tail++] = static_cast<uint8_t>(at);
    while (head < tail) {
      const int at = queue[head++];
      for (int n = 0; n < count[at]; ++n)
        if (distance[next[at][n]] == 255) distance[next[at][n]] = distance[at] + 1, queue[tail++] = next[at][n];
    }
  }

  int size;
  std::array<int8_t, kMaxSquares> letters{};
  std::array<std::array<uint8_t, 8>, kMaxSquares> next{};
  std::array<uint8_t, kMaxSquares> count{};
  std::array<uint8_t, kMaxSquares> distance{};
};

class Walk {
 public:
  Walk(const LetterTrie& trie, const Grid& grid, const std::vector<uint32_t>& used)
      : trie_(trie), grid_(grid), used_(used) {}

  std::vector<Found> From(int square) {
    if (grid_.letters[square] >= 0) {
      if (const uint32_t node = trie_.Child(LetterTrie::Root(), grid_.letters[square]); node != LetterTrie::kNone)
        Step(square, node);
    } else {
      TakeEmpty(square, LetterTrie::Root());
    }
    return std::move(found_);
  }

 private:
  // The empty square with each letter the prefix goes on with.
  void TakeEmpty(int square, uint32_t node) {
    newSquare_ = square;
    for (uint64_t letters = trie_.Children(node); letters; letters &= letters - 1) {
      newLetter_ = std::countr_zero(letters);
      Step(square, trie_.Child(node, newLetter_));
    }
    newSquare_ = -1;
  }

  void Step(int square, uint32_t node) {
    visited_ |= uint64_t{1} << square;
    path_[length_++] = static_cast<uint8_t>(square);
    if (newSquare_ >= 0 && length_ >= 2) Record(node);
    for (int n = 0; n < grid_.count[square]; ++n) {
      const int next = grid_.next[square][n];
      if (visited_ & (uint64_t{1} << next)) continue;
      if (grid_.letters[next] < 0) {
        if (newSquare_ < 0) TakeEmpty(next, node);
        continue;
      }
      const uint32_t child = trie_.Child(node, grid_.letters[next]);
      if (child != LetterTrie::kNone && (newSquare_ >= 0 || trie_.Height(child) >= grid_.distance[next]))
        Step(next, child);
    }
    --length_;
    visited_ &= ~(uint64_t{1} << square);
  }

  void Record(uint32_t node) {
    const uint32_t rank = trie_.Word(node);
    if (rank == LetterTrie::kNone || std::find(used_.begin(), used_.end(), node) != used_.end()) return;
    Found& f = found_.emplace_back();
    f.rank = rank;
    f.square = static_cast<uint8_t>(newSquare_);
    f.letter = static_cast<uint8_t>(newLetter_);
    f.length = static_cast<uint8_t>(length_);
    std::copy(path_.begin(), path_.begin() + length_, f.path.begin());
  }

  const LetterTrie& trie_;
  const Grid& grid_;
  const std::vector<uint32_t>& used_;  // the nodes of the words used
  uint64_t visited_ = 0;
  std::array<uint8_t, kMaxSquares> path_{};
  int length_ = 0;
  int newSquare_ = -1, newLetter_ = 0;
  std::vector<Found> found_;
};

BaldaSquare SquareOf(int at, int size) { return {at / size, at % size}; }

BaldaMove MoveOf(const Found& f, const Grid& grid) {
  BaldaMove move{{}, static_cast<unsigned char>(LowAlfavit[f.letter]), SquareOf(f.square, grid.size), {}, f.rank};
  for (int i = 0; i < f.length; ++i) {
    const int at = f.path[i];
    move.word += LowAlfavit[at == f.square ? f.letter : grid.letters[at]];
    move.path.push_back(SquareOf(at, grid.size));
  }
  return move;
}

// A word's rank: the score's distance from the highest above the word's place in the list, so
// that a smaller rank is a commoner word, and of equal scores the one first in the list.
// A score up to 1000 and 2^21 places fit in 32 bits; the words of a longer list beyond that
// share the last place.
uint32_t RankOf(size_t position, const Commonness* commonness, std::string_view word) {
  constexpr size_t kLastPlace = (size_t{1} << 21) - 1;
  const uint32_t below = commonness ? Commonness::kMostScore - commonness->Score(word) : 0;
  return below << 21 | static_cast<uint32_t>(std::min(position, kLastPlace));
}

}  // namespace

std::string BaldaKey(std::string_view word) {
  std::string key;
  for (char c : word) {
    const int letter = LetterIndex(static_cast<unsigned char>(c));
    if (letter < 0) return {};
    key += static_cast<char>(letter);
  }
  return key;
}

BaldaFinder::BaldaFinder(const WordList& list, const Commonness* commonness) {
  std::vector<std::pair<std::string, uint32_t>> words;
  for (size_t i = 0; i < list.size(); ++i)
    if (list.Length(i) >= 2 && list.Length(i) <= kMaxSquares)
      if (std::string key = BaldaKey(list[i]); !key.empty())
        words.emplace_back(std::move(key), RankOf(i, commonness, list[i]));
  trie_ = std::make_unique<LetterTrie>(std::move(words));
}

BaldaFinder::~BaldaFinder() = default;
BaldaFinder::BaldaFinder(BaldaFinder&&) noexcept = default;
BaldaFinder& BaldaFinder::operator=(BaldaFinder&&) noexcept = default;

std::vector<BaldaMove> BaldaFinder::Moves(const BaldaBoard& board, BaldaNeighbours neighbours,
                                          std::span<const std::string> used) const {
  std::vector<uint32_t> usedNodes;
  std::vector<std::string> words(used.begin(), used.end());
  for (std::string& word : board.StartingWords()) words.push_back(std::move(word));
  for (const std::string& word : words)
    if (const std::string key = BaldaKey(word); !key.empty())
      if (const uint32_t node = trie_->Find(key); node != LetterTrie::kNone) usedNodes.push_back(node);

  const Grid grid(board, neighbours);
  std::vector<Found> found;
  for (int square = 0; square < grid.size * grid.size; ++square) {
    std::vector<Found> more = Walk(*trie_, grid, usedNodes).From(square);
    found.insert(found.end(), more.begin(), more.end());
  }
  // One move a word, square and letter: its first path in square order.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.Key() == b.Key(); }),
              found.end());
  std::vector<BaldaMove> moves;
  moves.reserve(found.size());
  for (const Found& f : found) moves.push_back(MoveOf(f, grid));
  SortBaldaMoves(moves);
  return moves;
}

}  // namespace lexivor
