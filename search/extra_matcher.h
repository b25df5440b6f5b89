// The tests of the conditions beyond the grid (mask, letters not at a place, rack, anagram)
// on the indexed word list. As with the matchers, the word's record answers first: the
// letters every match needs, the letters a rack allows, the length a mask or rack permits
// and the last characters of the mask, all as bit and integer tests; only words that pass
// are read letter by letter. No test accepts an empty word.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "extra_conditions.h"
#include "tail_bits.h"
#include "word_list.h"

namespace lexivor {

/// The conditions beyond the grid, prepared once for a walk over a word list.
class ExtraTests {
 public:
  explicit ExtraTests(const ExtraConditions& extra);

  /// Whether any condition is set.
  bool Active() const { return active_; }
  /// Whether a word that passed the bit tests still needs reading letter by letter.
  bool ReadsLetters() const { return maskReadsLetters_ || !extra_.NotAtPlace.empty() || rack_; }
  /// Whether a rack or an anagram bounds the letters.
  bool Rack() const { return rack_; }

  /// The tests the word's record answers: needed and allowed letters, length, last characters.
  /// A column that no condition asks about is not read (the same for every word, so the
  /// branches cost nothing). Held by value, so that a walk can keep a copy in registers:
  /// through a reference, every store the walk makes could be taken to change them, and
  /// each word would load them anew.
  struct BitTests {
    uint32_t needPacked = 0, allowPacked = ~uint32_t{0}, absentPacked = 0;
    bool needYo = false, allowYo = true, absentYo = false;
    uint32_t minLength = 0, maxLength = ~uint32_t{0};
    TailBits tail;
    bool readsLetterSet = false, readsLength = false, readsTail = false;

    bool Passes(const WordList& list, uint32_t at) const {
      bool pass = true;
      if (readsLetterSet) {
        const uint32_t letters = list.Packed(at);
        const bool yo = list.HasYo(at);
        pass &= ((letters & needPacked) == needPacked) & ((letters & ~allowPacked) == 0);
        pass &= (yo | !needYo) & (!yo | allowYo);
        pass &= ((letters & absentPacked) == 0) & !(yo & absentYo);
      }
      if (readsLength) {
        const uint32_t length = list.Length(at);
        pass &= (length >= minLength) & (length <= maxLength);
      }
      if (readsTail) pass &= tail.Passes(list.Tail(at));
      return pass;
    }
  };
  const BitTests& Bits() const { return bits_; }
  bool PassesBitTests(const WordList& list, uint32_t at) const { return bits_.Passes(list, at); }

  /// The tests read letter by letter: the mask, the places, the rack's counts. Here, so that
  /// the walk over the words can inline the places, which "5 букв" asks for on every word.
  bool PassesLetterTests(std::string_view word) const {
    if (maskReadsLetters_ && !MatchesMask(word)) return false;
    for (const NotAt& e : extra_.NotAtPlace)
      if (word.size() >= e.Number &&
          lower_[static_cast<unsigned char>(word[e.Number - 1])] == static_cast<unsigned char>(e.Bukva))
        return false;
    return !rack_ || FitsRack(word);
  }

 private:
  void Prepare(const ExtraConditions& extra);
  void ChooseColumns();
  bool MatchesMask(std::string_view word) const;
  bool FitsRack(std::string_view word) const;

  const ExtraConditions& extra_;
  const std::array<unsigned char, 256>& lower_;
  bool active_ = false;
  BitTests bits_;
  bool maskReadsLetters_ = false;  ///< a mask of '?' and '*' alone is answered by the length
  bool rack_ = false;
  std::array<int, kLetterCount> rackCounts_{};  ///< the most a word may hold of each letter
};

}  // namespace lexivor
