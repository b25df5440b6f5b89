// SPDX-License-Identifier: GPL-3.0-or-later
// The words a move may form, as a graph of their letters from the first (each word a path from
// the root; shared prefixes shared, and equal endings too, so that the 1.1 M word forms take
// 130,000 nodes, not 1.6 M): the move finder walks it beside the board, so a letter that leads
// to no word is never tried further. Built in one pass over the words sorted by their bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lexivor {

class WordList;

class WordGraph {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFF;
  static constexpr uint32_t kRoot = 0;

  /// The graph of the words of `words` that can stand on a board of `maxLength` squares: two
  /// letters at least, every character a small Russian letter (a capital, a hyphen or a space
  /// marks a name, an abbreviation or a phrase, which the game does not take). With
  /// `yoAsYe` every ё is taken as е, for a set with no ё tile.
  static WordGraph FromWords(std::span<const std::string_view> words, int maxLength, bool yoAsYe);
  static WordGraph FromList(const WordList& words, int maxLength, bool yoAsYe);

  /// The first child of `node`, or kNone; children follow one another by Next.
  uint32_t FirstChild(uint32_t node) const { return nodes_[node].firstChild; }
  uint32_t Next(uint32_t node) const { return nodes_[node].next; }
  /// The LetterIndex on the edge into `node`.
  int Letter(uint32_t node) const { return nodes_[node].letter; }
  /// Whether the path to `node` spells a word.
  bool Ends(uint32_t node) const { return nodes_[node].ends; }
  /// The child of `node` by `letter`, or kNone.
  uint32_t Child(uint32_t node, int letter) const;
  /// The node the letters of `word` (LetterIndex values) lead to from `from`, or kNone.
  uint32_t Walk(uint32_t from, std::span<const int8_t> word) const;
  /// Whether `word` (LetterIndex values) is one of the words.
  bool Holds(std::span<const int8_t> word) const;

  size_t Nodes() const { return nodes_.size(); }
  size_t Words() const { return words_; }

 private:
  friend class WordGraphMaker;
  struct Node {
    uint32_t firstChild = kNone;
    uint32_t next = kNone;
    int8_t letter = -1;
    bool ends = false;
  };
  /// The graph of words sorted by bytes, once each.
  static WordGraph Build(const std::vector<std::string_view>& sorted);

  std::vector<Node> nodes_;
  size_t words_ = 0;
};

}  // namespace lexivor
