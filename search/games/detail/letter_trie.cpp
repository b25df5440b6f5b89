// SPDX-License-Identifier: GPL-3.0-or-later
// Building the static trie breadth first from the sorted keys: a node's keys are a run of
// the sorted list, its children the runs that share the next letter, laid out together.
#include "letter_trie.h"

#include <algorithm>
#include <deque>

namespace lexivor {

LetterTrie::LetterTrie(std::vector<std::pair<std::string, uint32_t>> words) {
  std::sort(words.begin(), words.end());
  struct Run {
    size_t from, to, depth;
    uint32_t node;
  };
  nodes_.emplace_back();
  std::deque<Run> runs{{0, words.size(), 0, Root()}};
  while (!runs.empty()) {
    Run run = runs.front();
    runs.pop_front();
    // The run's shortest keys end here; sorted by rank within the key, the first one counts.
    if (run.from < run.to && words[run.from].first.size() == run.depth) {
      nodes_[run.node].word = words[run.from].second;
      while (run.from < run.to && words[run.from].first.size() == run.depth) ++run.from;
    }
    nodes_[run.node].first = static_cast<uint32_t>(nodes_.size());
    for (size_t at = run.from; at < run.to;) {
      const char letter = words[at].first[run.depth];
      size_t end = at;
      while (end < run.to && words[end].first[run.depth] == letter) ++end;
      nodes_[run.node].children |= uint64_t{1} << letter;
      runs.push_back({at, end, run.depth + 1, static_cast<uint32_t>(nodes_.size())});
      nodes_.emplace_back();
      at = end;
    }
  }
  // Children stand after their parent, so one pass from the end finds every height.
  for (size_t i = nodes_.size(); i-- > 0;) {
    Node& n = nodes_[i];
    const int count = std::popcount(n.children);
    for (int c = 0; c < count; ++c)
      n.height = std::max<uint8_t>(n.height, static_cast<uint8_t>(std::min(255, nodes_[n.first + c].height + 1)));
  }
}

uint32_t LetterTrie::Find(std::string_view key) const {
  uint32_t node = Root();
  for (char letter : key) {
    node = Child(node, static_cast<unsigned char>(letter));
    if (node == kNone) return kNone;
  }
  return node;
}

}  // namespace lexivor
