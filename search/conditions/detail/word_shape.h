// SPDX-License-Identifier: GPL-3.0-or-later
// What a word must look like to meet some conditions, in the one form every kind of condition
// turns into: the characters each place may hold, counted from the word's start and from its
// end; the characters any place may hold; how often each letter may occur; how long the word
// may be. Two shapes intersect into the shape of the words that meet both, so a search plan
// combines its conditions by intersecting their shapes, sees the ones that contradict each
// other where an intersection leaves a word nothing, and derives its tests from the result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "letter_set.h"

namespace lexivor {

class MeaningWords;

/// How often a letter may occur: from `least` to `most` times.
struct CountRange {
  static constexpr uint32_t kUnbounded = ~uint32_t{0};
  uint32_t least = 0;
  uint32_t most = kUnbounded;
  bool operator==(const CountRange&) const = default;
};

/// The words that meet some conditions. A place says what a word holds there if it is long
/// enough to have that place: a shorter word passes it, and `shortest` says how far a word
/// must reach. Places are counted from 0.
struct WordShape {
  static constexpr uint32_t kUnbounded = ~uint32_t{0};

  std::vector<CharSet> head;  ///< head[p]: place p from the word's start (none listed: any)
  std::vector<CharSet> tail;  ///< tail[j]: place j from the word's end, 0 the last character
  CharSet everywhere = kAnyChar;  ///< what every place may hold (a rack: its letters alone)
  std::array<CountRange, kLetterCount> counts{};
  uint32_t shortest = 0;
  uint32_t longest = kUnbounded;
  /// The length a condition names outright (the length switch, a mask without '*', an
  /// anagram), which the pre-filter can take its words by; the first one named is kept.
  std::optional<uint32_t> named;
  /// A mask's places from its first '*' to its last (kMaskRun for a '*'), holding places that
  /// no place from either end can stand for (they float), matched against the word less its
  /// first `middleFrom` and last `middleTo` characters; empty when there is none.
  std::vector<CharSet> middle;
  uint32_t middleFrom = 0, middleTo = 0;
  /// No word at all, however it looks (a count or position test with nothing to test).
  bool never = false;
  /// The word is one of these words (a search by meaning), which the rest of the shape only
  /// outlines; null: any word.
  std::shared_ptr<const MeaningWords> words;

  CharSet Head(size_t p) const { return p < head.size() ? head[p] : kAnyChar; }
  CharSet Tail(size_t j) const { return j < tail.size() ? tail[j] : kAnyChar; }
  /// Place p from the start may hold only `chars` (as well as what it was limited to before).
  void LimitHead(size_t p, CharSet chars);
  void LimitTail(size_t j, CharSet chars);
  /// Letter `letter` occurs from `least` to `most` times (within what was allowed before).
  void LimitCount(int letter, uint32_t least, uint32_t most = CountRange::kUnbounded);
  void LimitLength(uint32_t atLeast, uint32_t atMost = kUnbounded);
  /// The word's length is `length`, named outright.
  void NameLength(uint32_t length);

  bool FixedLength() const { return shortest == longest; }
  /// The letters every word of the shape holds.
  LetterSet Needed() const;
  /// The letters no word of the shape holds.
  LetterSet Excluded() const;

  /// No length is left: the shortest a word may be is longer than the longest.
  bool NoLength() const { return shortest > longest; }
  /// Some letter must occur more often than it may.
  bool CountsClash() const;
  /// No word but perhaps the empty line has this shape, as far as the shape tells without
  /// its places: no length, clashing counts, a letter both needed and excluded, or `never`.
  /// The walk of such a shape passes no word; the game check names which aspect failed.
  bool FitsNoWord() const;
};

/// The shape of the words that meet both `a` and `b`.
WordShape Intersect(WordShape a, const WordShape& b);

/// `shape` with what follows from it written out: a letter that may stand nowhere may occur 0
/// times, and with a fixed length the places counted from the end are the same places as
/// those counted from the start, each limited by the other.
WordShape Normalized(WordShape shape);

}  // namespace lexivor
