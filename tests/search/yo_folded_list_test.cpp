// SPDX-License-Identifier: GPL-3.0-or-later
// Folding ё into е: which spellings are kept and where they came from, and a folded search
// after the dictionary changed.
#include "yo_folded_list.h"

#include <gtest/gtest.h>

#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

// Each word is converted to Windows-1251 and ended with CR LF, so an empty string becomes an empty
// line that still counts as a word.
std::shared_ptr<const WordList> List(std::initializer_list<const char*> words) {
  std::string text;
  for (const char* w : words) text += W(w) + "\r\n";
  return WordList::Parse(text);
}

TEST(YoFoldedList, AWordSpelledBothWaysIsKeptOnceWhereItFirstStands) {
  // ёжик (1) folds to the ежик at 0 and is dropped; ёлка (2) becomes елка, so the елка at 4 goes.
  // The repeated кот stays, since neither copy was changed by folding.
  const auto list = List({"ежик", "ёжик", "ёлка", "Ёлка", "елка", "кот", "кот", "", "ёж"});
  const YoFoldedList folded = FoldYo(*list);
  EXPECT_EQ(test::Words(*folded.words), (std::vector<std::string>{"ежик", "елка", "Елка", "кот", "кот", "", "еж"}));
  // Each entry is the source index of the folded word at the same position: 1 and 4 are absent.
  EXPECT_EQ(folded.origin, (std::vector<uint32_t>{0, 2, 3, 5, 6, 7, 8}));
}

TEST(YoFoldedList, AFoldedSearchAfterANewDictionarySearchesTheNewOne) {
  SearchEngine engine;
  GameConditions game;
  game.Guesses = {{W("ёлка"), *ParseMarks("3333")}};
  game.Fold = YoFold::AsYe;
  SearchSink sink;
  engine.SetSlovar(List({"ёлка", "елка"}), DictionaryEncoding::Cp1251);
  EXPECT_EQ(test::AcceptedWords(engine.Run(ConditionState(), PoiskSettings(), game, sink)),
            (std::vector<std::string>{"ёлка"}));
  // Same engine, but елка now precedes ёлка, so the expected spelling flips. Origin 0 from the
  // first list would now point at белка.
  engine.SetSlovar(List({"белка", "елка", "ёлка"}), DictionaryEncoding::Cp1251);
  EXPECT_EQ(test::AcceptedWords(engine.Run(ConditionState(), PoiskSettings(), game, sink)),
            (std::vector<std::string>{"елка"}));
}

}  // namespace
}  // namespace lexivor
