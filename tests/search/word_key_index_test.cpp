// SPDX-License-Identifier: GPL-3.0-or-later
// Finding words by their spelling, case and ё aside: every position of a word, in list order,
// and nothing that only resembles it.
#include "word_key_index.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

using test::W;

std::shared_ptr<const WordList> List(std::initializer_list<const char*> words) {
  std::string text;
  for (const char* w : words) text += W(w) + "\r\n";
  return WordList::Parse(text);
}

std::vector<uint32_t> Find(const WordKeyIndex& index, const WordList& list, const char* word) {
  std::vector<uint32_t> positions;
  index.Find(list, MeaningKey(W(word)), positions);
  return positions;
}

TEST(WordKeyIndex, FindsEverySpellingOfAWordInListOrder) {
  const auto list = List({"ёж", "кот", "Еж", "ежи", "ЁЖ", "хай-лайф", "хайлайф", "", "еж", "ж", "же", "кот"});
  const WordKeyIndex index(*list);
  const struct {
    const char* word;
    std::vector<uint32_t> positions;
  } cases[] = {
      {"еж", {0, 2, 4, 8}},  // ё and е, either case, duplicates included
      {"ЁЖ", {0, 2, 4, 8}},
      {"кот", {1, 11}},
      {"ежи", {3}},       // a longer word is another word
      {"ж", {9}},         // and a shorter one
      {"хай-лайф", {5}},  // the hyphen counts
      {"хайлайф", {6}},
      {"жэ", {}},
      {"", {7}},          // the empty line is a word of the list too
  };
  for (const auto& c : cases) EXPECT_EQ(Find(index, *list, c.word), c.positions) << c.word;
}

TEST(WordKeyIndex, AnEmptyListAndAnIndexOfNoListFindNothing) {
  const auto empty = WordList::Empty();
  EXPECT_TRUE(Find(WordKeyIndex(*empty), *empty, "кот").empty());
  EXPECT_TRUE(Find(WordKeyIndex(), *List({"кот"}), "кот").empty());
}

TEST(WordKeyIndex, ALargeListHashedInTwoHalvesFindsEachWordWhereItStands) {
  // Past the size at which two threads hash the words, every word is found at its place.
  std::string text;
  const std::string letters = W("абвгдежзиклмнопрстуфхцчшщэюя");
  std::vector<std::string> words;
  for (size_t i = 0; i < 100'000; ++i) {
    std::string word;
    for (size_t n = i; word.empty() || n > 0; n /= letters.size()) word += letters[n % letters.size()];
    words.push_back(word);
    text += word + "\n";
  }
  const auto list = WordList::Parse(text);
  const WordKeyIndex index(*list);
  for (size_t i = 0; i < words.size(); i += 997) {
    std::vector<uint32_t> positions;
    index.Find(*list, words[i], positions);
    EXPECT_EQ(positions, std::vector<uint32_t>{static_cast<uint32_t>(i)}) << i;
  }
}

}  // namespace
}  // namespace lexivor
