// SPDX-License-Identifier: GPL-3.0-or-later
// A position of an Эрудит-kind game: the tiles on the board, each a letter and whether it is
// a blank standing for that letter (a blank scores nothing, here or in later moves). The
// reader takes the text form (one line a row: a letter, . for an empty square, a capital for
// a blank) and refuses a board that no game could have left, naming the square.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "erudit_rules.h"

namespace lexivor {

/// A square's tile: a LetterIndex, or kNone on an empty square.
struct EruditTile {
  static constexpr int8_t kNone = -1;
  int8_t letter = kNone;
  bool blank = false;
  bool Empty() const { return letter == kNone; }
};

class EruditBoard {
 public:
  explicit EruditBoard(int size = 15) : size_(size), tiles_(static_cast<size_t>(size * size)) {}
  int Size() const { return size_; }
  const EruditTile& At(int row, int col) const { return tiles_[static_cast<size_t>(row * size_ + col)]; }
  void Place(int row, int col, EruditTile tile) { tiles_[static_cast<size_t>(row * size_ + col)] = tile; }
  /// Whether (row, col) is on the board and holds a tile.
  bool Filled(int row, int col) const {
    return row >= 0 && col >= 0 && row < size_ && col < size_ && !At(row, col).Empty();
  }
  bool Empty() const;
  /// The number of tiles on the board.
  int Tiles() const;

 private:
  int size_;
  std::vector<EruditTile> tiles_;
};

/// The board of a UTF-8 text for a game by `rules`. Refuses (EruditReadError "ряд R, столбец C:
/// …", from 1) a character that is no letter or ., a row or a board of the wrong size, and
/// tiles that no game can leave: a position whose tiles do not hang together with the centre.
/// A run of letters that is no word stands: it is the opponent's word. A ё reads as the
/// tile that stands for it (EruditRules::TileLetter).
EruditBoard ReadEruditBoard(std::string_view utf8, const EruditRules& rules);

/// The text form of `board`, one line a row, each ended by LF.
std::string EruditBoardText(const EruditBoard& board);

}  // namespace lexivor
