// SPDX-License-Identifier: GPL-3.0-or-later
// An upper bound on the information a guess can give against the candidates, from counts of
// their letters alone, so that a ranking can leave out the guesses that cannot reach its best
// ones without colouring them. The colours of a guess are a tuple of places, and the entropy
// of a tuple is at most the sum of its parts' (disjoint groups of places). The parts are pairs
// of places whose letters the guess holds once each, whose nine joint colours follow from
// counts of letters at places and in words, and the other places alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

class InformationBound {
 public:
  /// Counts the letters of `candidates`: distinct words of game letters, all of one length.
  explicit InformationBound(std::span<const std::string> candidates);

  /// Whether the counts were kept: not for so many kinds of letter that their tables would
  /// be large (Of is then of no use and must not be called).
  bool Usable() const { return usable_; }

  /// At least the expected information of `guess` (game letters, the candidates' length) in
  /// bits, as Information would give it.
  double Of(std::string_view guess) const;

 private:
  // n log2 n, and the entropy of groups of these sizes.
  double NLogN(uint32_t n) const { return nLogN_[n]; }
  template <size_t Size>
  double Entropy(const uint32_t (&sizes)[Size]) const;
  double PlaceEntropy(int place, int letter, bool once) const;
  double PairEntropy(int i, int x, int j, int y) const;
  size_t AtAt(int i, int x, int j, int y) const { return ((size_t(i) * length_ + j) * kinds_ + x) * kinds_ + y; }

  bool usable_ = false;
  size_t count_ = 0;
  int length_ = 0;
  int kinds_ = 0;                        ///< letters that occur, and one for every other letter
  std::vector<int> kindOf_;              ///< by byte
  double log2Count_ = 0;
  std::vector<double> nLogN_;            ///< n log2 n for n = 0..count_
  std::vector<uint32_t> at_;             ///< [place][letter]: words with the letter at the place
  std::vector<uint32_t> in_;             ///< [letter]: words that hold it
  std::vector<uint32_t> atAt_;           ///< [i][j][x][y]: words with x at i and y at j
  std::vector<uint32_t> atIn_;           ///< [i][x][y]: words with x at i that hold y
  std::vector<uint32_t> inIn_;           ///< [x][y]: words that hold x and y
};

}  // namespace lexivor
