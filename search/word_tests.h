// The tests a walk over a word list applies, derived once from a WordShape: first the bit
// tests on each word's record (the letters it must and must not hold, its length, its last
// four characters), then, for the words that pass, the letter-by-letter tests that the record
// cannot answer (places, counts, letters outside a rack, a mask's floating part). What the
// pre-filter already guarantees is left out, and so is every column and step a shape does not
// need, so each search reads only what it must. There is one such pair of tests for every
// search: the conditions differ, the path does not.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pre_filter.h"
#include "tail_bits.h"
#include "word_list.h"
#include "word_shape.h"

namespace lexivor {

/// The tests a word's record answers. A column that no condition asks about is not read (the
/// same for every word, so the branches cost nothing). Held by value, so that a walk can keep
/// a copy in registers: through a reference, every store the walk makes could be taken to
/// change them, and each word would load them anew.
struct BitTests {
  uint32_t needPacked = 0, forbidPacked = 0;
  bool needYo = false, forbidYo = false;
  uint32_t shortest = 0, longest = ~uint32_t{0};
  TailBits tail;
  bool readsLetterSet = false, readsYo = false, readsLength = false, readsTail = false;
  /// Whether the empty line needs deciding apart (the other tests would decide it wrongly),
  /// and how: the matchers' own rules for it are not those of the letters.
  bool decidesEmpty = false, emptyPasses = false;

  bool Passes(const WordList& list, uint32_t at) const {
    bool pass = true;
    if (readsLetterSet) {
      const uint32_t letters = list.Packed(at);
      pass &= ((letters & needPacked) == needPacked) & ((letters & forbidPacked) == 0);
    }
    if (readsYo) {
      const bool yo = list.HasYo(at);
      pass &= (yo | !needYo) & !(yo & forbidYo);
    }
    if (readsLength) {
      const uint32_t length = list.Length(at);
      pass &= (length >= shortest) & (length <= longest);
    }
    if (readsTail) pass &= tail.Passes(list.Tail(at));
    if (decidesEmpty && list.Packed(at) == 0 && list.Length(at) == 0) pass = emptyPasses;
    return pass;
  }
};

/// A place to test letter by letter: place `at` from the word's start or end (from 0) holds a
/// character of `chars`, when the word reaches it.
struct PlaceCheck {
  uint32_t at = 0;
  CharSet chars = kAnyChar;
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
  std::string_view middle;   ///< a mask's floating part, '*' at both ends (empty: none)
  uint32_t middleFrom = 0, middleTo = 0;

  bool Passes(std::string_view word) const {
    if (word.empty()) return true;
    const auto size = static_cast<uint32_t>(word.size());
    for (const PlaceCheck& c : heads)
      if (c.at < size && !(c.chars & LetterBit(CharClass(static_cast<unsigned char>(word[c.at]))))) return false;
    for (const PlaceCheck& c : tails)
      if (c.at < size && !(c.chars & LetterBit(CharClass(static_cast<unsigned char>(word[size - 1 - c.at])))))
        return false;
    for (const CountCheck& c : counts) {
      uint32_t n = 0;
      for (char ch : word) n += CharClass(static_cast<unsigned char>(ch)) == c.letter;
      if (n < c.least || n > c.most) return false;
    }
    if (lettersOnly)
      for (char ch : word)
        if (CharClass(static_cast<unsigned char>(ch)) == kOtherChar) return false;
    return middle.empty() || MatchesMiddle(word);
  }

 private:
  bool MatchesMiddle(std::string_view word) const;
};

/// LetterChecks with their lists held in the value itself, for a walk to keep a copy of (see
/// BitTests), as long as each list has at most kMost entries.
struct LocalLetterChecks {
  static constexpr size_t kMost = 8;
  std::array<PlaceCheck, kMost> heads{}, tails{};
  std::array<CountCheck, kMost> counts{};
  size_t headCount = 0, tailCount = 0, countCount = 0;
  LetterChecks rest;  ///< lettersOnly and the middle, with empty lists

  static bool Fits(const LetterChecks& checks) {
    return checks.heads.size() <= kMost && checks.tails.size() <= kMost && checks.counts.size() <= kMost;
  }
  explicit LocalLetterChecks(const LetterChecks& checks);
  bool Passes(std::string_view word) const {
    LetterChecks local = rest;
    local.heads = {heads.data(), headCount};
    local.tails = {tails.data(), tailCount};
    local.counts = {counts.data(), countCount};
    return local.Passes(word);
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
    return {heads_, tails_, counts_, lettersOnly_, middle_, middleFrom_, middleTo_};
  }
  /// Whether some word needs reading letter by letter after the bit tests.
  bool ReadsLetters() const { return readsLetters_; }
  /// Whether no word at all can pass, so the walk can be left out.
  bool Nothing() const { return nothing_; }
  /// Whether a long walk is worth a second thread: only when words are read letter by letter,
  /// and not for a rack, whose allowed letters leave few words for that step, so the thread's
  /// start would cost more than it saves.
  bool SplitsWalk() const { return splitsWalk_; }

  /// Both steps for word `at` of `list`.
  bool Passes(const WordList& list, uint32_t at) const {
    return bits_.Passes(list, at) && (!readsLetters_ || Letters().Passes(list[at]));
  }

 private:
  void ChooseBits(const WordShape& shape, const PreFilter& filter);
  void ChooseLetterChecks(const WordShape& shape, const PreFilter& filter);
  void DecideEmpty(bool emptyPasses, const PreFilter& filter);

  BitTests bits_;
  std::vector<PlaceCheck> heads_, tails_;
  std::vector<CountCheck> counts_;
  bool lettersOnly_ = false;
  std::string middle_;
  uint32_t middleFrom_ = 0, middleTo_ = 0;
  bool readsLetters_ = false;
  bool nothing_ = false;
  bool splitsWalk_ = false;
};

}  // namespace lexivor
