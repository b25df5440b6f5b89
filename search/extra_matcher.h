// The tests of the conditions beyond the grid (mask, letters not at a place, rack, anagram)
// on the indexed word list. As with the matchers, the word's record answers first: the
// letters every match needs, the letters a rack allows, the length a mask or rack permits
// and the last characters of the mask, all as bit and integer tests; only words that pass
// are read letter by letter. No test accepts an empty word.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "extra_conditions.h"
#include "meaning_words.h"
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
  bool ReadsLetters() const { return maskReadsLetters_ || !extra_.NotAtPlace.empty() || rack_ || meaning_; }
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
    bool readsLetterSet = false, readsYo = false, readsLength = false, readsTail = false;
    const MeaningWords* meaning = nullptr;  ///< the related words of a search by meaning

    bool Passes(const WordList& list, uint32_t at) const {
      bool pass = true;
      if (readsLetterSet) {
        const uint32_t letters = list.Packed(at);
        pass &= ((letters & needPacked) == needPacked) & ((letters & ~allowPacked) == 0);
        pass &= (letters & absentPacked) == 0;
      }
      if (readsYo) {
        const bool yo = list.HasYo(at);
        pass &= (yo | !needYo) & (!yo | allowYo) & !(yo & absentYo);
      }
      if (readsLength) {
        const uint32_t length = list.Length(at);
        pass &= (length >= minLength) & (length <= maxLength);
      }
      if (readsTail) pass &= tail.Passes(list.Tail(at));
      if (meaning) pass &= meaning->PassesBits(list, at);
      return pass;
    }
  };
  const BitTests& Bits() const { return bits_; }
  bool PassesBitTests(const WordList& list, uint32_t at) const { return bits_.Passes(list, at); }

  /// The places of letters that must not stand there, held by value as BitTests are, for
  /// the walk over words whose only letter-by-letter test they are.
  struct PlaceTests {
    static constexpr size_t kMost = 8;  ///< more places take the general path
    std::array<NotAt, kMost> places{};
    size_t count = 0;
    const unsigned char* lower = nullptr;

    bool Passes(std::string_view word) const { return NoLetterAtPlace(places.data(), count, lower, word); }
  };
  /// Whether the places are the only test read letter by letter, and few enough for Places.
  bool PlacesOnly() const {
    return !maskReadsLetters_ && !rack_ && !meaning_ && extra_.NotAtPlace.size() <= PlaceTests::kMost;
  }
  /// The places (the first PlaceTests::kMost of them).
  const PlaceTests& Places() const { return places_; }

  /// The tests read letter by letter: the mask, the places, the rack's counts.
  bool PassesLetterTests(std::string_view word) const {
    if (maskReadsLetters_ && !MatchesMask(word)) return false;
    if (!NoLetterAtPlace(extra_.NotAtPlace.data(), extra_.NotAtPlace.size(), lower_.data(), word)) return false;
    if (meaning_ && !meaning_->PassesLetters(word)) return false;
    return !rack_ || FitsRack(word);
  }

  /// No letter of the `count` places stands at its place in `word`, case ignored.
  static bool NoLetterAtPlace(const NotAt* places, size_t count, const unsigned char* lower, std::string_view word) {
    for (size_t k = 0; k < count; ++k)
      if (word.size() >= places[k].Number &&
          lower[static_cast<unsigned char>(word[places[k].Number - 1])] == static_cast<unsigned char>(places[k].Bukva))
        return false;
    return true;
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
  PlaceTests places_;
  std::optional<MeaningWords> meaning_;  ///< the related words of a search by meaning
  std::array<int, kLetterCount> rackCounts_{};  ///< the most a word may hold of each letter
};

}  // namespace lexivor
