// SPDX-License-Identifier: GPL-3.0-or-later
// The tests a walk over a word list applies, derived once from a WordShape: first the bit
// tests on each word's record (the letters it must and must not hold, its length, its last
// four characters), then, for the words that pass, the letter-by-letter tests that the record
// cannot answer (places, counts, letters outside a rack, a mask's floating part). What the
// pre-filter already guarantees is left out, and so is every column and step a shape does not
// need, so each search reads only what it must. There is one such pair of tests for every
// search: the conditions differ, the path does not.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mask_pieces.h"
#include "meaning_words.h"
#include "pre_filter.h"
#include "tail_bits.h"
#include "word_list.h"
#include "word_shape.h"

namespace lexivor {

/// The columns of a word's record that bit tests read.
enum BitColumn : unsigned { kLetterColumn = 1, kLengthColumn = 2, kTailColumn = 4, kEveryColumn = 7 };

/// The tests a word's record answers. A column that no condition asks about is not read: a
/// walk takes the columns as a template argument, so that it carries no test of a column it
/// does not read. Held by value, so that a walk can keep a copy in registers: through a
/// reference, every store the walk makes could be taken to change them, and each word would
/// load them anew.
struct BitTests {
  uint32_t needPacked = 0, forbidPacked = 0;
  bool needYo = false, forbidYo = false;  ///< read with the letter column
  uint32_t shortest = 0, longest = ~uint32_t{0};
  TailBits tail;
  unsigned columns = 0;  ///< BitColumn bits
  /// Whether the empty line needs deciding apart (the other tests would decide it wrongly),
  /// and how: the matchers' own rules for it are not those of the letters. Read with the
  /// letter column, since an empty line holds no letter.
  bool decidesEmpty = false, emptyPasses = false;
  /// The related words of a search by meaning, whose lengths and letters the record answers
  /// too; null without one.
  const MeaningWords* meaning = nullptr;

  /// The tests of the columns `kColumns` (which must hold `columns`).
  template <unsigned kColumns>
  bool Passes(const WordList& list, uint32_t at) const {
    bool pass = true;
    if constexpr ((kColumns & kLetterColumn) != 0) {
      const uint32_t letters = list.Packed(at);
      pass = ((letters & needPacked) == needPacked) & ((letters & forbidPacked) == 0);
      if (needYo | forbidYo) {
        const bool yo = list.HasYo(at);
        pass &= (yo | !needYo) & !(yo & forbidYo);
      }
    }
    if constexpr ((kColumns & kLengthColumn) != 0) {
      const uint32_t length = list.Length(at);
      pass &= (length >= shortest) & (length <= longest);
    }
    if constexpr ((kColumns & kTailColumn) != 0) pass &= tail.Passes(list.Tail(at));
    if (meaning) pass &= meaning->PassesBits(list, at);
    if constexpr ((kColumns & kLetterColumn) != 0)
      if (decidesEmpty && list.Packed(at) == 0 && list.Length(at) == 0) pass = emptyPasses;
    return pass;
  }
  /// The same, the columns read as `columns` says.
  bool Passes(const WordList& list, uint32_t at) const {
    switch (columns) {
      case 0: return Passes<0>(list, at);
      case 1: return Passes<1>(list, at);
      case 2: return Passes<2>(list, at);
      case 3: return Passes<3>(list, at);
      case 4: return Passes<4>(list, at);
      case 5: return Passes<5>(list, at);
      case 6: return Passes<6>(list, at);
      default: return Passes<7>(list, at);
    }
  }
};

/// A place to test letter by letter: place `at` from the word's start or end (from 0) holds a
/// character of `chars`. A word too short to have the place passes it when `chars` holds
/// kBeyondWord, and fails it otherwise (the place must be reached).
struct PlaceCheck {
  static constexpr int kBeyondWord = kOtherChar + 1;
  uint32_t at = 0;
  CharSet chars = kAnyChar;

  /// Whether character class `cls` may stand at the place, kBeyondWord for no character.
  bool Allows(int cls) const { return (chars >> cls) & 1; }
};

/// A letter (LetterIndex) that must occur from `least` to `most` times.
struct CountCheck {
  uint8_t letter = 0;
  uint32_t least = 0, most = 0;
};

/// The checks a word's record cannot answer; nothing for the empty line, which the bit tests
/// decide.
struct LetterChecks {
  std::span<const PlaceCheck> heads, tails;
  std::span<const CountCheck> counts;
  bool lettersOnly = false;  ///< every character must be a letter (a rack's word)
  const MaskPieces* middle = nullptr;  ///< a mask's floating places (null: none)
  uint32_t middleFrom = 0, middleTo = 0;
  const MeaningWords* meaning = nullptr;  ///< the word must be one of these (null: any)

  bool Passes(std::string_view word) const {
    return Passes(heads.data(), heads.size(), tails.data(), tails.size(), counts.data(), counts.size(), word);
  }
  /// The same with the lists given apart, so that a walk can hand in its own copies of them.
  bool Passes(const PlaceCheck* headAt, size_t headCount, const PlaceCheck* tailAt, size_t tailCount,
              const CountCheck* countAt, size_t countCount, std::string_view word) const {
    if (word.empty()) return true;
    if (meaning && !meaning->PassesLetters(word)) return false;
    const auto size = static_cast<uint32_t>(word.size());
    const auto classAt = [&](uint32_t at) {
      return at < size ? CharClass(static_cast<unsigned char>(word[at])) : PlaceCheck::kBeyondWord;
    };
    for (size_t k = 0; k < headCount; ++k)
      if (!headAt[k].Allows(classAt(headAt[k].at))) return false;
    for (size_t k = 0; k < tailCount; ++k)
      if (!tailAt[k].Allows(classAt(size - 1 - tailAt[k].at))) return false;
    if (countCount > 0 && !CountsPass(countAt, countCount, word)) return false;
    if (lettersOnly)
      for (char ch : word)
        if (CharClass(static_cast<unsigned char>(ch)) == kOtherChar) return false;
    return !middle || MatchesMiddle(word);
  }

 private:
  bool MatchesMiddle(std::string_view word) const;
  static bool CountsPass(const CountCheck* countAt, size_t countCount, std::string_view word);
};

/// LetterChecks with their lists held in the value itself, for a walk to keep a copy of (see
/// BitTests), as long as each list has at most kMost entries.
struct LocalLetterChecks {
  static constexpr size_t kMost = 8;
  std::array<PlaceCheck, kMost> heads{}, tails{};
  std::array<CountCheck, kMost> counts{};
  size_t headCount = 0, tailCount = 0, countCount = 0;
  LetterChecks rest;  ///< lettersOnly and the middle

  static bool Fits(const LetterChecks& checks) {
    return checks.heads.size() <= kMost && checks.tails.size() <= kMost && checks.counts.size() <= kMost;
  }
  explicit LocalLetterChecks(const LetterChecks& checks);
  bool Passes(std::string_view word) const {
    return rest.Passes(heads.data(), headCount, tails.data(), tailCount, counts.data(), countCount, word);
  }
  /// Whether places among a word's first kFirstPlaces are all there is to check (letters not
  /// at a place, a mask's first letters): its first bytes, read at once, answer them.
  static constexpr uint32_t kFirstPlaces = 4;
  bool FirstPlacesOnly() const {
    return tailCount == 0 && countCount == 0 && !rest.lettersOnly && !rest.middle && !rest.meaning &&
           std::all_of(heads.begin(), heads.begin() + headCount,
                       [](const PlaceCheck& c) { return c.at < kFirstPlaces; });
  }
  /// Those of the place checks that stand among the first kFirstPlaces, alone; none when there
  /// are none.
  std::optional<LocalLetterChecks> FirstPlaces() const {
    LocalLetterChecks first = *this;
    first.tailCount = first.countCount = 0;
    first.rest = {};
    first.headCount = 0;
    for (size_t k = 0; k < headCount; ++k)
      if (heads[k].at < kFirstPlaces) first.heads[first.headCount++] = heads[k];
    if (first.headCount == 0) return std::nullopt;
    return first;
  }
  /// Passes for such checks without a branch on the word, `first` holding its first bytes
  /// (the first in the low byte; any value beyond its end).
  bool PassesFirstPlaces(uint32_t first, uint32_t size) const {
    bool pass = true;
    for (size_t k = 0; k < headCount; ++k) {
      const uint32_t at = heads[k].at;
      const int cls = at < size ? CharClass(static_cast<unsigned char>(first >> (8 * at))) : PlaceCheck::kBeyondWord;
      pass &= heads[k].Allows(cls);
    }
    return pass | (size == 0);
  }
};

/// The tests of one walk, derived from a shape.
class WordTests {
 public:
  /// The tests of the words of `shape`, over a working list that `filter` made: what its mode
  /// guarantees (the first letter, the length) is not tested again. The empty line passes
  /// exactly when `emptyPasses`, whatever the shape says of it.
  WordTests(const WordShape& shape, bool emptyPasses, const PreFilter& filter);

  const BitTests& Bits() const { return bits_; }
  LetterChecks Letters() const {
    const MaskPieces* middle = middle_.Empty() ? nullptr : &middle_;
    return {heads_, tails_, counts_, lettersOnly_, middle, middleFrom_, middleTo_, words_.get()};
  }
  /// Whether some word needs reading letter by letter after the bit tests.
  bool ReadsLetters() const { return readsLetters_; }
  /// Whether no word at all can pass, so the walk can be left out.
  bool Nothing() const { return nothing_; }
  /// Whether a long walk is worth a task pool's threads: only when words are read letter by
  /// letter, and not for a rack, whose allowed letters leave few words for that step, so the
  /// threads' start would cost more than it saves.
  bool SplitsWalk() const { return splitsWalk_; }

  /// Both steps for word `at` of `list`.
  bool Passes(const WordList& list, uint32_t at) const {
    return bits_.Passes(list, at) && (!readsLetters_ || Letters().Passes(list[at]));
  }

 private:
  void ChooseTail(const WordShape& shape);
  void ChooseLetterChecks(const WordShape& shape, const PreFilter& filter);
  void ChooseLettersAndLength(const WordShape& shape, const PreFilter& filter);
  void DecideEmpty(bool emptyPasses, const PreFilter& filter);

  BitTests bits_;
  std::vector<PlaceCheck> heads_, tails_;
  std::vector<CountCheck> counts_;
  bool lettersOnly_ = false;
  MaskPieces middle_;
  uint32_t middleFrom_ = 0, middleTo_ = 0;
  std::shared_ptr<const MeaningWords> words_;  ///< kept for the tests that point to them
  bool readsLetters_ = false;
  bool nothing_ = false;
  bool splitsWalk_ = false;
};

}  // namespace lexivor
