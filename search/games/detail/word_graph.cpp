// SPDX-License-Identifier: GPL-3.0-or-later
// Building the word graph from words in byte order: a word shares with the tree the prefix it
// shares with the word before it, and its other letters become a chain of new last children.
#include "word_graph.h"

#include <algorithm>
#include <deque>
#include <string>

#include "alphabet.h"
#include "cp1251.h"
#include "word_list.h"

namespace lexivor {
namespace {

bool Playable(std::string_view word, int maxLength) {
  if (word.size() < 2 || word.size() > static_cast<size_t>(maxLength)) return false;
  for (char c : word) {
    const auto b = static_cast<unsigned char>(c);
    if (LetterIndex(b) < 0 || cp1251::Lower(b) != b) return false;
  }
  return true;
}

size_t Shared(std::string_view a, std::string_view b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The playable words of the `count` that `word(i)` gives, ё spelt е with `yoAsYe` (those
// copied into `folded`, being few), sorted by bytes and once each.
template <typename Word>
std::vector<std::string_view> Sorted(size_t count, Word word, int maxLength, bool yoAsYe,
                                     std::deque<std::string>& folded) {
  constexpr char kYo = '\xB8', kYe = '\xE5';
  std::vector<std::string_view> sorted;
  sorted.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    std::string_view w = word(i);
    if (!Playable(w, maxLength)) continue;
    if (yoAsYe && w.find(kYo) != std::string_view::npos) {
      std::string& f = folded.emplace_back(w);
      std::replace(f.begin(), f.end(), kYo, kYe);
      w = f;
    }
    sorted.push_back(w);
  }
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  return sorted;
}

}  // namespace

WordGraph WordGraph::Build(const std::vector<std::string_view>& sorted) {
  WordGraph graph;
  // Each word adds a node for each letter past the prefix it shares with the word before:
  // counted first, so that the nodes are allocated once, with no slack and no copy.
  size_t nodes = 1;
  for (size_t i = 0; i < sorted.size(); ++i) nodes += sorted[i].size() - (i ? Shared(sorted[i - 1], sorted[i]) : 0);
  graph.nodes_.reserve(nodes);
  graph.nodes_.push_back({});
  graph.words_ = sorted.size();
  std::vector<uint32_t> path = {kRoot};  // the nodes of the word before, from the root
  std::string_view before;
  for (std::string_view w : sorted) {
    const size_t shared = Shared(before, w);
    // The before word's child of the shared prefix is its last child so far.
    uint32_t lastChild = path.size() > shared + 1 ? path[shared + 1] : kNone;
    path.resize(shared + 1);
    for (size_t i = shared; i < w.size(); ++i) {
      const auto node = static_cast<uint32_t>(graph.nodes_.size());
      Node added;
      added.letter = static_cast<int8_t>(LetterIndex(static_cast<unsigned char>(w[i])));
      graph.nodes_.push_back(added);
      if (lastChild != kNone)
        graph.nodes_[lastChild].next = node;
      else
        graph.nodes_[path.back()].firstChild = node;
      lastChild = kNone;
      path.push_back(node);
    }
    graph.nodes_[path.back()].ends = true;
    before = w;
  }
  return graph;
}

WordGraph WordGraph::FromWords(std::span<const std::string_view> words, int maxLength, bool yoAsYe) {
  std::deque<std::string> folded;
  return Build(Sorted(words.size(), [&](size_t i) { return words[i]; }, maxLength, yoAsYe, folded));
}

WordGraph WordGraph::FromList(const WordList& words, int maxLength, bool yoAsYe) {
  std::deque<std::string> folded;
  return Build(Sorted(words.size(), [&](size_t i) { return words[i]; }, maxLength, yoAsYe, folded));
}

uint32_t WordGraph::Child(uint32_t node, int letter) const {
  for (uint32_t c = nodes_[node].firstChild; c != kNone; c = nodes_[c].next)
    if (nodes_[c].letter == letter) return c;
  return kNone;
}

uint32_t WordGraph::Walk(uint32_t from, std::span<const int8_t> word) const {
  uint32_t node = from;
  for (int8_t l : word) {
    if (node == kNone) return kNone;
    node = Child(node, l);
  }
  return node;
}

bool WordGraph::Holds(std::span<const int8_t> word) const {
  const uint32_t node = Walk(kRoot, word);
  return node != kNone && Ends(node);
}

}  // namespace lexivor
