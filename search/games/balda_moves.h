// SPDX-License-Identifier: GPL-3.0-or-later
// Every move of Балда on a board: one new letter in an empty square, and a word of the list
// traced through neighbouring squares, each at most once, the new one among them. The list's
// words are taken in lower case, made of Russian letters alone; ё is a letter of its own.
// A move is one word, square and letter: of the paths that trace it, the first one in square
// order is given.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "balda_board.h"
#include "word_list.h"

namespace lexivor {

class Commonness;
class LetterTrie;

struct BaldaMove {
  std::string word;        ///< lower case, Windows-1251
  unsigned char letter;    ///< the new letter
  BaldaSquare square;      ///< where the new letter stands
  std::vector<BaldaSquare> path;  ///< the word's squares, from its first letter
  uint32_t rank = 0;       ///< the word's place: by how common it is, then where it first stands in the list
  friend bool operator==(const BaldaMove&, const BaldaMove&) = default;
};

class BaldaFinder {
 public:
  /// The finder over the words of `list` of two letters or more; of two words of a length, the
  /// one `commonness` scores higher is offered first (all alike without it).
  explicit BaldaFinder(const WordList& list, const Commonness* commonness = nullptr);
  ~BaldaFinder();
  BaldaFinder(BaldaFinder&&) noexcept;
  BaldaFinder& operator=(BaldaFinder&&) noexcept;

  /// Every move, in the order of SortBaldaMoves (balda_move_order.h), leaving out the words of
  /// `used` (lower or upper case) and those of the board's starting row.
  std::vector<BaldaMove> Moves(const BaldaBoard& board, BaldaNeighbours neighbours,
                               std::span<const std::string> used) const;

 private:
  std::unique_ptr<LetterTrie> trie_;
};

/// A word of the list as the game spells it: its letters as LetterIndex values, or nothing
/// (an empty key) when it holds any other character.
std::string BaldaKey(std::string_view word);

}  // namespace lexivor
