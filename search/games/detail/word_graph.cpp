// SPDX-License-Identifier: GPL-3.0-or-later
// Building the word graph from words in byte order: a word shares the prefix it shares with the
// word before it, and its other letters become new last children. Below that prefix no word
// after it adds a child, so those nodes are final, and each is merged with an equal one made
// before, so that no full tree is ever made.
#include "word_graph.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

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

// A node's children are a chain by `next`, so two nodes are the same subgraph when their
// letter, end mark, first child and next sibling are the same nodes: equal subgraphs are
// interned once, each made only after the nodes it points to.
class WordGraphMaker {
 public:
  explicit WordGraphMaker(std::vector<WordGraph::Node>& nodes) : nodes_(nodes) {}

  // The word after the words so far (sorted, unique): the levels below the prefix it shares
  // with the word before will have no more children, so they are interned now.
  void Add(std::string_view word, std::string_view before) {
    const size_t shared = Shared(before, word);
    Freeze(before.size(), shared + 2);
    if (levels_.size() < word.size() + 1) levels_.resize(word.size() + 1);
    for (size_t i = shared; i < word.size(); ++i)
      levels_[i + 1].push_back({static_cast<int8_t>(LetterIndex(static_cast<unsigned char>(word[i]))), false,
                                WordGraph::kNone});
    levels_[word.size()].back().ends = true;
  }

  // The root's first child, every level interned.
  uint32_t Finish(std::string_view last) {
    Freeze(last.size(), 2);
    return levels_.size() > 1 ? Chain(levels_[1]) : WordGraph::kNone;
  }

 private:
  struct Entry {
    int8_t letter;
    bool ends;
    uint32_t firstChild;
  };
  struct Key {
    uint64_t node, next;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.node * 0x9E3779B97F4A7C15u ^ k.next); }
  };

  // Levels `deepest` up to `shallowest` (depths of letters), each the children of the last
  // entry of the level above it.
  void Freeze(size_t deepest, size_t shallowest) {
    for (size_t d = deepest; d >= shallowest && d < levels_.size(); --d) {
      if (levels_[d].empty()) continue;
      levels_[d - 1].back().firstChild = Chain(levels_[d]);
      levels_[d].clear();
    }
  }

  uint32_t Chain(const std::vector<Entry>& siblings) {
    uint32_t next = WordGraph::kNone;
    for (auto e = siblings.rbegin(); e != siblings.rend(); ++e) next = Intern(*e, next);
    return next;
  }

  uint32_t Intern(const Entry& e, uint32_t next) {
    const Key key{(uint64_t{static_cast<uint8_t>(e.letter)} << 33) | (uint64_t{e.ends} << 32) | e.firstChild, next};
    const auto [at, added] = interned_.try_emplace(key, static_cast<uint32_t>(nodes_.size()));
    if (added) nodes_.push_back({e.firstChild, next, e.letter, e.ends});
    return at->second;
  }

  std::vector<WordGraph::Node>& nodes_;
  std::vector<std::vector<Entry>> levels_;  // [depth]: the siblings so far on the last word's path
  std::unordered_map<Key, uint32_t, KeyHash> interned_;
};

WordGraph WordGraph::Build(const std::vector<std::string_view>& sorted) {
  WordGraph graph;
  graph.nodes_.push_back({});  // the root, whose first child is known last
  graph.words_ = sorted.size();
  WordGraphMaker maker(graph.nodes_);
  std::string_view before;
  for (std::string_view w : sorted) {
    maker.Add(w, before);
    before = w;
  }
  graph.nodes_[kRoot].firstChild = maker.Finish(before);
  graph.nodes_.shrink_to_fit();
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
