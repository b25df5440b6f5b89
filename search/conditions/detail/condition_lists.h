// SPDX-License-Identifier: GPL-3.0-or-later
// The condition lists: the letter table condensed before each search into the short lists
// that the matchers walk for every word. Built in alphabet order whatever the order in
// which the marks were set.
#pragma once

#include <cstdint>
#include <vector>

#include "condition_state.h"

namespace lexivor {

/// A required count or position of a letter.
struct TBukvaNumber {
  char Bukva = 0;      ///< the letter, lower case
  uint8_t Number = 0;  ///< count (1..10) or position from 1 (1..25), read from the grid text
  bool Match = false;  ///< whether the current word meets this entry
  bool operator==(const TBukvaNumber&) const = default;
};

/// YesBukvy, NoBukvy, VsegoBukvy and PosBukvy.
struct ConditionLists {
  std::vector<char> YesBukvy;
  std::vector<char> NoBukvy;
  std::vector<TBukvaNumber> VsegoBukvy;
  std::vector<TBukvaNumber> PosBukvy;

  void Clear() {
    YesBukvy.clear();
    NoBukvy.clear();
    VsegoBukvy.clear();
    PosBukvy.clear();
  }
};

/// Builds the four lists from the table, replacing what they held. Counts and positions
/// count only for letters marked present, and their numbers are read from the texts of
/// grid columns 4 and 5 (decimal, kept in 8 bits), not from the fields.
void AddInArrayBukva(const ConditionState& state, ConditionLists& lists);

}  // namespace lexivor
