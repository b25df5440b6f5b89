// SPDX-License-Identifier: GPL-3.0-or-later
// The floating middle of a mask (from its first '*' to its last) as the pieces of fixed
// length between its '*', each found in a word by shifting one bit per place through the
// word's characters (one machine word holds a piece's places), so that a word is read once
// whatever the mask: the time grows with the word alone, never with the word times the mask.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "letter_set.h"

namespace lexivor {

class MaskPieces {
 public:
  /// The most places a piece may have: one bit each in a machine word.
  static constexpr size_t kMostPlaces = 64;

  MaskPieces() = default;
  /// The pieces of `middle`, places as ReadMask gives them, kMaskRun for a '*'. No piece has
  /// more than kMostPlaces places (the mask's own bound, kMaskMostPlaces, keeps them shorter).
  explicit MaskPieces(std::span<const CharSet> middle);

  bool Empty() const { return pieces_.empty(); }
  /// Whether the pieces stand in `part` in their order, none overlapping the one before: the
  /// part of a word that the middle floats in, '*' at both its ends.
  bool FoundIn(std::string_view part) const;

 private:
  struct Piece {
    std::array<uint64_t, kOtherChar + 1> placesOf{};  ///< per character class, a bit per place it may stand at
    uint64_t last = 0;                                ///< the bit of the piece's last place
  };
  /// Where the piece ends (one past its last character) at its earliest in `part` from `from`;
  /// 0 when it is not there.
  static size_t EndOfEarliest(const Piece& piece, std::string_view part, size_t from);

  std::vector<Piece> pieces_;
};

}  // namespace lexivor
