// SPDX-License-Identifier: GPL-3.0-or-later
// The square board of Балда and its reading from text: rows separated by '/', '.' an empty
// square, a Russian letter in either case a filled one. The reader refuses with a fault and
// its place rather than a message, so that each front end words it in its own language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

/// A square of the board, both counted from 0 at the top left.
struct BaldaSquare {
  int row = 0;
  int col = 0;
  friend auto operator<=>(const BaldaSquare&, const BaldaSquare&) = default;
};

/// Which squares are neighbours: across and down only (the usual rule) or diagonals too.
enum class BaldaNeighbours { Across, Diagonal };

/// Why a text is not a board, and where (from 0).
struct BaldaBoardFault {
  enum class Kind {
    BadCharacter,  ///< at `row`, `col`: neither a Russian letter nor '.'
    RowLength,     ///< row `row` has `length` squares, the first row another number
    Size,          ///< `row` rows of `length` squares: not 5, 6 or 7 of as many
    NoLetters,     ///< every square is empty: there is no starting word
  };
  Kind kind;
  int row = 0;
  int col = 0;
  int length = 0;
  unsigned char character = 0;  ///< the refused byte of BadCharacter
};

class BaldaBoard {
 public:
  static constexpr int kMinSize = 5, kMaxSize = 7;

  struct Reading;
  /// Reads a board from Windows-1251 text.
  static Reading Read(std::string_view text);

  int Size() const { return size_; }
  /// The letter at a square, lower case (Windows-1251), or 0 when it is empty.
  unsigned char At(BaldaSquare square) const { return cells_[square.row * size_ + square.col]; }
  /// The words of the starting row, which are used from the first move on: the middle row, or
  /// on a board of even size each of the two middle rows, where that row is full.
  std::vector<std::string> StartingWords() const;

 private:
  int size_ = 0;
  std::vector<unsigned char> cells_;  // row by row
};

struct BaldaBoard::Reading {
  std::optional<BaldaBoard> board;
  std::optional<BaldaBoardFault> fault;
};

}  // namespace lexivor
