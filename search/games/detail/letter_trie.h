// SPDX-License-Identifier: GPL-3.0-or-later
// A static trie over words spelled as LetterIndex values (0..32), for walks that extend a
// prefix one letter at a time and stop where no word goes on. Each node keeps its children
// as a 33-bit set and the index of the first of them (children stand together, in letter
// order), so that a list of a million word forms fits in some tens of megabytes and a step
// is a bit test and a popcount. A node also knows how many letters its longest word still
// needs, which lets a walk stop early when the squares it must still reach are too far.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexivor {

class LetterTrie {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /// The trie of `words`, each a key of LetterIndex values and its rank; a key given more
  /// than once keeps its smallest rank.
  explicit LetterTrie(std::vector<std::pair<std::string, uint32_t>> words);

  static constexpr uint32_t Root() { return 0; }
  /// The child of `node` by `letter`, or kNone.
  uint32_t Child(uint32_t node, int letter) const {
    const Node& n = nodes_[node];
    const uint64_t bit = uint64_t{1} << letter;
    if (!(n.children & bit)) return kNone;
    return n.first + static_cast<uint32_t>(std::popcount(n.children & (bit - 1)));
  }
  /// The letters `node` has children by, one bit each.
  uint64_t Children(uint32_t node) const { return nodes_[node].children; }
  /// The rank of the word that ends at `node`, or kNone.
  uint32_t Word(uint32_t node) const { return nodes_[node].word; }
  /// How many letters the longest word through `node` has after it (at most 255).
  int Height(uint32_t node) const { return nodes_[node].height; }
  /// The node of a key, or kNone when no word starts so.
  uint32_t Find(std::string_view key) const;

  size_t NodeCount() const { return nodes_.size(); }

 private:
  struct Node {
    uint64_t children = 0;
    uint32_t first = 0;
    uint32_t word = kNone;
    uint8_t height = 0;
  };
  std::vector<Node> nodes_;
};

}  // namespace lexivor
