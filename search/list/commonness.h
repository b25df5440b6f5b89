// SPDX-License-Identifier: GPL-3.0-or-later
// How common words are: the scores of the commonness file made at set-up (one line a word,
// "word<TAB>score", Windows-1251, a score 1..1000, higher for a more common word), looked up
// by a word's spelling whatever its case and ё, so that any list, the user's own too, can be
// put most common first. The file is held as read, its words folded in place, and a table of
// positions open-addressed by a hash of the folded spelling finds a word in one or two probes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

class Commonness {
 public:
  /// The highest score a line may give.
  static constexpr uint16_t kMostScore = 1000;

  /// Reads the file at `path`. Throws FileError "Cannot open file "%s". %s" when it cannot be
  /// read.
  static std::shared_ptr<const Commonness> ReadFile(const std::string& path);
  /// The scores held in `bytes`. A line that does not read (no TAB, a score that is no number
  /// 1..1000, a word of other than Russian letters and hyphens) is passed over; where two lines
  /// give one spelling (case and ё aside), the higher score stands.
  explicit Commonness(std::string bytes);

  /// The score of `word` (Windows-1251, any case, е or ё): 0 for a word no line gives, which
  /// is less common than any word the file knows.
  uint16_t Score(std::string_view word) const;
  /// How many spellings the file gives a score (0: it holds no line that reads).
  size_t size() const { return known_; }

 private:
  struct Entry {
    uint32_t start;   ///< where the word begins in bytes_
    uint16_t length;  ///< its length in bytes
    uint16_t score;
  };
  /// The slot of `word`: the one holding its spelling, else the empty one where it would go.
  uint32_t Slot(std::string_view word) const;
  /// Takes one line (without its line end) when it reads.
  void Take(size_t start, size_t end);

  std::string bytes_;            ///< the file's bytes, every word in it folded (cp1251::LowerYe)
  std::vector<Entry> entries_;   ///< one a spelling
  std::vector<uint32_t> slots_;  ///< 1 + an index into entries_, or 0 for an empty slot
  uint32_t mask_ = 0;            ///< slots_.size() - 1, a power of two less one
  size_t known_ = 0;
};

}  // namespace lexivor
