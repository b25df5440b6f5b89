// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-filter: how a search narrows the dictionary to its working list before any word is
// tested. The first-letter and length switches choose it (SpisokMode 1 to 4); a mask that
// begins with a letter or a set of letters or holds no '*', and a rack, narrow it further, since every word they
// let through has such a first letter and length anyway.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "condition_shapes.h"
#include "letter_set.h"

namespace lexivor {

class MeaningWords;

/// The pre-filter mode and the values its SortSpisok reads.
struct PreFilter {
  static constexpr uint32_t kUnbounded = ~uint32_t{0};
  /// 1 by first letter, 2 by first letter and length, 3 by length, 4 the whole dictionary
  /// read again.
  int SpisokMode = 4;
  LetterSet first = kEveryLetter;  ///< the allowed first letters (modes 1 and 2)
  uint32_t length = 0;             ///< the length (modes 2 and 3)
  /// The longest word any condition lets through (a rack's size) where the length is not
  /// fixed: mode 1 takes words up to this length only.
  uint32_t longest = kUnbounded;
  /// For a search by meaning, the related words: modes 1 and 2 take the words of their first
  /// letters (the engine's first such search on a list) or, once the engine has the list's
  /// index by spelling, look them up one by one; null for any other search.
  std::shared_ptr<const MeaningWords> words;
  /// With `words`, the lengths a word may have by its first letter (bit n of entry
  /// FirstLetter: n characters, bit 63: 63 or more), none for a letter not in `first` and
  /// only `length` in mode 2: of the words looked up, modes 1 and 2 keep only such words.
  /// Unset: any length up to `longest` (mode 1), `length` (mode 2).
  std::optional<std::array<uint64_t, 64>> lengthsByFirst;

  /// Whether every word the pre-filter lets through begins with a letter of `first`.
  bool ByFirst() const { return SpisokMode == 1 || SpisokMode == 2; }
  /// Whether every word it lets through has `length` letters.
  bool ByLength() const { return SpisokMode == 2 || SpisokMode == 3; }
  bool operator==(const PreFilter&) const = default;
};

/// The pre-filter of the narrowing kinds among `shapes`: by first letter when the first place
/// may hold only letters, by length when a condition names the length.
PreFilter ChoosePreFilter(const ConditionShapes& shapes);

}  // namespace lexivor
