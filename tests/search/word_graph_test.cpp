// SPDX-License-Identifier: GPL-3.0-or-later
// The word graph holds its words and nothing else, where words share endings the graph merges
// (a merge of nodes that differ in an end mark or a sibling would add or lose words), and ё is
// taken as е only when asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alphabet.h"
#include "cp1251.h"
#include "word_graph.h"

namespace lexivor {
namespace {

std::vector<int8_t> Letters(const std::string& utf8) {
  std::vector<int8_t> letters;
  for (char c : cp1251::Literal(utf8)) letters.push_back(static_cast<int8_t>(LetterIndex(static_cast<unsigned char>(c))));
  return letters;
}

WordGraph GraphOf(const std::vector<std::string>& utf8, bool yoAsYe = false) {
  std::vector<std::string> bytes;
  for (const std::string& w : utf8) bytes.push_back(cp1251::Literal(w));
  const std::vector<std::string_view> views(bytes.begin(), bytes.end());
  return WordGraph::FromWords(views, 15, yoAsYe);
}

TEST(WordGraph, HoldsItsWordsAndNoOthers) {
  const WordGraph graph = GraphOf({"кот", "рот", "коты", "роты", "кит", "ток", "от", "Кот", "ко-т", "к"});
  for (const char* word : {"кот", "рот", "коты", "роты", "кит", "ток", "от"}) EXPECT_TRUE(graph.Holds(Letters(word))) << word;
  // Prefixes, extensions and crossings of the merged endings are no words; nor the names, the
  // hyphenated and the one-letter words the game does not take.
  for (const char* word : {"ко", "ро", "ки", "киты", "токы", "оты", "о", "к", "т", "котык"})
    EXPECT_FALSE(graph.Holds(Letters(word))) << word;
  EXPECT_EQ(graph.Words(), 7u);
}

TEST(WordGraph, EqualEndingsAreOneNodeAndUnequalOnesTwo) {
  // к and р share one о → т; the tree would have 7 nodes with the root.
  EXPECT_EQ(GraphOf({"кот", "рот"}).Nodes(), 5u);
  struct Case {
    std::vector<std::string> words;
    const char* notHeld;  // what merging the two look-alike endings would add
  };
  const std::vector<Case> cases = {
      {{"коты", "кот", "рот"}, "роты"},  // the т's differ in a child
      {{"ко", "кот", "рот"}, "ро"},      // the о's differ in the end mark
      {{"кот", "кут", "рот"}, "рут"},    // the о's differ in the sibling after them
  };
  for (const Case& c : cases) {
    const WordGraph graph = GraphOf(c.words);
    for (const std::string& w : c.words) EXPECT_TRUE(graph.Holds(Letters(w))) << w;
    EXPECT_FALSE(graph.Holds(Letters(c.notHeld))) << c.notHeld;
  }
}

TEST(WordGraph, YoIsYeOnlyWhenAsked) {
  EXPECT_TRUE(GraphOf({"ёж"}, true).Holds(Letters("еж")));
  EXPECT_FALSE(GraphOf({"ёж"}, true).Holds(Letters("ёж")));
  EXPECT_TRUE(GraphOf({"ёж"}, false).Holds(Letters("ёж")));
  EXPECT_EQ(GraphOf({"ёж", "еж"}, true).Words(), 1u);
}

}  // namespace
}  // namespace lexivor
