// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a list found by their spelling, case and ё aside (the form MeaningKey gives),
// for a search that knows the few words it wants: a search by meaning looks each related word
// up here instead of walking every word of its first letters. The positions are kept in
// buckets by a hash of what each word's record holds, folded the same way, so making the
// index reads the record columns twice (to count, then to place) and never the text, and
// keeps 4 bytes a word; a look-up compares the few words of one bucket letter by letter.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "word_list.h"

namespace lexivor {

class WordKeyIndex {
 public:
  WordKeyIndex() = default;
  /// The index of `list`.
  explicit WordKeyIndex(const WordList& list);

  /// Appends to `positions` the positions in the list, in list order, of the words that are
  /// `key` (a MeaningKey: lower case, ё written е) in lower or upper case, with е or ё.
  void Find(const WordList& list, std::string_view key, std::vector<uint32_t>& positions) const;

 private:
  uint32_t shift_ = 32;              ///< a hash's bucket is its top (32 - shift_) bits
  std::vector<uint32_t> starts_;     ///< bucket b holds positions_[starts_[b] .. starts_[b + 1])
  std::vector<uint32_t> positions_;  ///< the list's positions, bucket by bucket, in list order
};

}  // namespace lexivor
