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
  /// branches cost nothing).
  bool PassesBitTests(const WordList& list, uint32_t at) const {
    bool pass = true;
    if (readsLetterSet_) {
      const uint32_t letters = list.Packed(at);
      const bool yo = list.HasYo(at);
      pass &= ((letters & needPacked_) == needPacked_) & ((letters & ~allowPacked_) == 0);
      pass &= (yo | !needYo_) & (!yo | allowYo_);
      pass &= ((letters & absentPacked_) == 0) & !(yo & absentYo_);
    }
    if (readsLength_) {
      const uint32_t length = list.Length(at);
      pass &= (length >= minLength_) & (length <= maxLength_);
    }
    if (readsTail_) pass &= tail_.Passes(list.Tail(at));
    return pass;
  }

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
  uint32_t needPacked_ = 0, allowPacked_ = ~uint32_t{0}, absentPacked_ = 0;
  bool needYo_ = false, allowYo_ = true, absentYo_ = false;
  uint32_t minLength_ = 0, maxLength_ = ~uint32_t{0};
  TailBits tail_;
  bool readsLetterSet_ = false, readsLength_ = false, readsTail_ = false;
  bool maskReadsLetters_ = false;  ///< a mask of '?' and '*' alone is answered by the length
  bool rack_ = false;
  std::array<int, kLetterCount> rackCounts_{};  ///< the most a word may hold of each letter
};

}  // namespace lexivor
