// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of an Эрудит-kind game as data: the board's premium squares and its centre, each
// letter's value and number of tiles, the blank tiles and the bonus for a full rack. They are
// read from a small UTF-8 text (docs/erudit.md gives the format), so that a user can play by
// another edition's rules without a new program; a fault is refused naming its line.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "alphabet.h"

namespace lexivor {

/// What a square does to the tile placed on it in the move that places it.
enum class Premium : uint8_t { None, Letter2, Letter3, Word2, Word3 };

/// A rules text or a board that does not read; the message names the line or the square.
class EruditReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EruditRules {
  static constexpr int kMinSize = 3, kMaxSize = 25;
  int size = 0;                    ///< the board is size × size squares
  std::vector<Premium> squares;    ///< row by row
  int centreRow = 0, centreCol = 0;
  std::array<uint8_t, kLetterCount> value{};  ///< by LetterIndex
  std::array<uint8_t, kLetterCount> count{};  ///< tiles of each letter in the set
  int blanks = 0;
  int bonusTiles = 0, bonusPoints = 0;  ///< placing bonusTiles tiles in one move adds bonusPoints

  Premium At(int row, int col) const { return squares[static_cast<size_t>(row * size + col)]; }

  /// Whether ё is played as е: a set with no ё tile (Эрудит's) leaves the players no other
  /// way, so a word with ё takes the е tile, as the game is played.
  bool YoAsYe() const { return count[kYo] == 0; }
  /// The tile that stands for `letter` (a LetterIndex): е for ё where YoAsYe.
  int TileLetter(int letter) const { return letter == kYo && YoAsYe() ? kYe : letter; }

  static constexpr int kYe = LetterIndex(0xE5), kYo = LetterIndex(0xB8);
};

/// The rules of a UTF-8 text. Throws EruditReadError "строка N: …" (the tool prints it as it is).
EruditRules ReadEruditRules(std::string_view utf8);

}  // namespace lexivor
