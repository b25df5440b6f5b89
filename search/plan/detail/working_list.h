// SPDX-License-Identifier: GPL-3.0-or-later
// The working list of one search (Spisok): the candidates that a pre-filter let through,
// as positions in the word list they come from, so no word is copied.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "word_list.h"

namespace lexivor {

/// Candidates of one search, in the order of their source list.
class WorkingList {
 public:
  void Clear() {
    source_.reset();
    all_ = false;
    indices_.clear();
  }
  /// Every word of `source`, without listing them one by one.
  void SetAll(std::shared_ptr<const WordList> source) {
    Clear();
    source_ = std::move(source);
    all_ = true;
  }
  /// The words of `source` at `indices`, in that order.
  void SetSelected(std::shared_ptr<const WordList> source, std::vector<uint32_t> indices) {
    Clear();
    source_ = std::move(source);
    indices_ = std::move(indices);
  }

  size_t size() const { return all_ ? source_->size() : indices_.size(); }
  /// Whether the candidates are every word of the source, so candidate i is word i.
  bool TakesAll() const { return all_; }
  bool empty() const { return size() == 0; }
  /// Position in the source list of candidate i.
  uint32_t IndexAt(size_t i) const { return all_ ? static_cast<uint32_t>(i) : indices_[i]; }
  std::string_view operator[](size_t i) const { return (*source_)[IndexAt(i)]; }
  /// The list the candidates come from (null while empty after Clear).
  const std::shared_ptr<const WordList>& Source() const { return source_; }

 private:
  std::shared_ptr<const WordList> source_;
  bool all_ = false;
  std::vector<uint32_t> indices_;
};

}  // namespace lexivor
