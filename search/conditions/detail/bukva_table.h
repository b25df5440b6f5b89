// SPDX-License-Identifier: GPL-3.0-or-later
// The per-letter conditions of a search: one record per letter of the alphabet, in
// alphabet order, so every list built by walking the table comes out in that order.
#pragma once

#include <array>
#include <cstdint>

#include "alphabet.h"

namespace lexivor {

/// The conditions on one letter.
struct TBukvaRec {
  char Bukva = 0;      ///< the letter, lower case (LowAlfavit at the record's index)
  bool First = false;  ///< one of the allowed first letters
  bool Yes = false;    ///< must occur in the word
  bool No = false;     ///< must not occur in the word
  uint8_t Vsego = 0;   ///< required number of occurrences, 0 = none
  uint8_t Pos = 0;     ///< required position from 1, 0 = none
  bool operator==(const TBukvaRec&) const = default;
};

/// 33 records indexed by LetterIndex.
using BukvaTable = std::array<TBukvaRec, kLetterCount>;

/// The table as the window starts it: every letter with no condition.
constexpr BukvaTable InitialBukvaTable() {
  BukvaTable table{};
  for (int i = 0; i < kLetterCount; ++i) table[i].Bukva = LowAlfavit[i];
  return table;
}

}  // namespace lexivor
