// SPDX-License-Identifier: GPL-3.0-or-later
// How common words are: the scores of the commonness file made at set-up (one line a word,
// "word<TAB>score", Windows-1251, a score 1..1000, higher for a more common word), looked up
// by a word's spelling whatever its case and ё, so that any list, the user's own too, can be
// put most common first. The file is held as read, its words folded in place, and a table of
// 8-byte slots open-addressed by a hash of the folded spelling finds a word in one or two
// probes. A table of a million words is far larger than the processor's caches, so reading
// the file and ordering many words fetch each word's slot ahead of its turn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

class WordList;

class Commonness {
 public:
  /// The highest score a line may give.
  static constexpr uint16_t kMostScore = 1000;
  /// The longest word a line may give, in bytes (a longer one is no word of a list).
  static constexpr size_t kLongestWord = 255;

  /// Reads the file at `path`. Throws FileError "Cannot open file "%s". %s" when it cannot be
  /// read.
  static std::shared_ptr<const Commonness> ReadFile(const std::string& path);
  /// The scores held in `bytes`. A line that does not read (no TAB, a score that is no number
  /// 1..1000, a word of other than Russian letters and hyphens, or longer than kLongestWord)
  /// is passed over; where two lines give one spelling (case and ё aside), the higher score
  /// stands.
  explicit Commonness(std::string bytes);

  /// The score of `word` (Windows-1251, any case, е or ё): 0 for a word no line gives, which
  /// is less common than any word the file knows.
  uint16_t Score(std::string_view word) const;
  /// The scores of the words at `positions` of `list` into `scores` (as many), as Score gives
  /// them: many words looked up together, each one's slot fetched from memory while the words
  /// before it are compared.
  void Scores(const WordList& list, const uint32_t* positions, size_t count, uint16_t* scores) const;
  /// How many spellings the file gives a score (0: it holds no line that reads).
  size_t size() const { return known_; }

 private:
  /// One spelling: its word in bytes_, 8 bits of its hash that tell most other words of its
  /// length apart without a look at their bytes (which lie anywhere in the file), and its
  /// score; an empty slot has length 0.
  struct Slot {
    uint32_t start;
    uint8_t length;
    uint8_t tag;
    uint16_t score;
  };
  /// Where a word is looked for: the first slot, the tag.
  struct Place {
    uint32_t home;
    uint8_t tag;
  };
  Place PlaceOf(uint64_t hash) const {
    return {static_cast<uint32_t>(hash >> 32) & mask_, static_cast<uint8_t>(hash >> 24)};
  }
  /// The look-up of a word folded already: the slot holding its spelling, else the empty one
  /// where it would go.
  uint32_t Find(std::string_view folded, Place place) const;
  /// A line taken when it reads: its word folded in place, its slot to be filled once fetched.
  struct Pending {
    std::string_view word;
    Place place;
    uint16_t score;
  };
  bool Read(size_t start, size_t end, Pending& line);
  void Put(const Pending& line);

  std::string bytes_;         ///< the file's bytes, every word in it folded (cp1251::LowerYe)
  std::vector<Slot> slots_;   ///< open addressing, a power of two of them
  uint32_t mask_ = 0;         ///< slots_.size() - 1
  size_t known_ = 0;
};

}  // namespace lexivor
