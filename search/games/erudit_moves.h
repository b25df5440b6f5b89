// SPDX-License-Identifier: GPL-3.0-or-later
// The move finder of an Эрудит-kind game: every legal move of a rack on a board, with its
// exact score, best first. A move puts tiles in one row or column, joined to the tiles there
// (through the centre on an empty board), and every word it forms, the main one along its
// line and each cross word, is one of the words given.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erudit_board.h"
#include "erudit_rules.h"

namespace lexivor {

class WordGraph;
class WordList;

/// The words that count, ready for the finder.
class EruditWords {
 public:
  /// The words of `words` that can stand on the board of `rules` (see WordGraph), a ё as
  /// the tile that stands for it (EruditRules::TileLetter).
  static EruditWords FromList(const WordList& words, const EruditRules& rules);
  static EruditWords FromWords(const std::vector<std::string_view>& words, const EruditRules& rules);
  size_t Count() const;
  const WordGraph& Graph() const { return *graph_; }

 private:
  std::shared_ptr<const WordGraph> graph_;
};

/// The tiles in hand: how many of each letter (by LetterIndex), and the blanks.
struct EruditRack {
  static constexpr int kMaxTiles = 7;
  std::array<uint8_t, kLetterCount> letters{};
  int blanks = 0;
  int Tiles() const;
};

/// The rack of Windows-1251 `tiles` for a game by `rules`: Russian letters in either case (ё
/// as the tile that stands for it) and * for a blank; nothing when another character stands in it.
std::optional<EruditRack> ReadEruditRack(std::string_view tiles, const EruditRules& rules);

/// Tiles of one kind that a rack and a board hold more of than the set has.
struct EruditTileExcess {
  int letter = EruditTile::kNone;  ///< a LetterIndex; kNone for the blanks
  int inSet = 0, held = 0;         ///< the set's tiles of it, and those on the rack and the board
};

/// The first letter, in alphabet order, then the blanks, of which `rack` and `board` together
/// hold more tiles than the set of `rules` has (a blank on the board is a blank, whatever it
/// stands for); nothing when the set can hold them. A position beyond the set is no game's.
std::optional<EruditTileExcess> FindEruditTileExcess(const EruditBoard& board, const EruditRules& rules,
                                                     const EruditRack& rack);

struct EruditPlaced {
  int row = 0, col = 0;  ///< from 0
  EruditTile tile;
};

struct EruditMove {
  int score = 0;
  std::string word;              ///< the main word, Windows-1251, small letters
  int row = 0, col = 0;          ///< where it starts, from 0
  bool down = false;             ///< along a column, else along a row
  std::vector<EruditPlaced> placed;     ///< in the order of the word
  std::vector<std::string> crossWords;  ///< in the order of the tiles that form them
};

/// Every move of `rack` on `board`, best score first (then by word, place and direction).
/// A move of one tile that forms words both ways is given once, along its row.
std::vector<EruditMove> FindEruditMoves(const EruditBoard& board, const EruditRules& rules, const EruditWords& words,
                                        const EruditRack& rack);

/// The order of FindEruditMoves: the higher score first, then the word, the square, across
/// before down, and the tiles (a blank after the letter it stands for).
bool EruditMoveBefore(const EruditMove& a, const EruditMove& b);

}  // namespace lexivor
