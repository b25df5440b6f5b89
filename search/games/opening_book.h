// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book of "5 букв": the best guesses of the first position and of every position
// the first guess can lead to, ranked ahead of time by the ranking itself, so the first two
// suggestions need no ranking at all. Each position is keyed by a stamp of everything its
// ranking depends on (the allowed guesses, the candidates with their weights, hard mode and
// the turns left), so a book made for another list or other weights is never used: its
// stamps are simply not found.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "guess_ranker.h"

namespace lexivor {

/// The file name of the book beside the built-in dictionaries and their commonness scores.
inline constexpr std::string_view kOpeningBookFileName = "russian-opening-book.txt";

/// The stamp of a position's ranking. The order of the pool and of the candidates does not
/// change it (a result ordered most common first is the same position).
uint64_t PositionStamp(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                       const RankOptions& options);

class OpeningBook {
 public:
  /// The book at `path`; nothing when there is none or it does not read as a book.
  static std::shared_ptr<const OpeningBook> ReadFile(const std::filesystem::path& path);
  /// The book in `text` (lines "stamp<TAB>guess guess …", stamps in hexadecimal, words in
  /// Windows-1251); lines that do not read are passed over.
  static OpeningBook FromText(std::string_view text);
  /// The book as text, one line a position.
  std::string Text() const;

  /// Puts the best guesses of the position with `stamp`, best first.
  void Add(uint64_t stamp, std::vector<std::string> best);
  /// The best guesses of the position with `stamp`; nothing when the book does not hold it.
  const std::vector<std::string>* Find(uint64_t stamp) const;
  size_t size() const { return positions_.size(); }

 private:
  std::unordered_map<uint64_t, std::vector<std::string>> positions_;
};

}  // namespace lexivor
