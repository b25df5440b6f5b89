// SPDX-License-Identifier: GPL-3.0-or-later
// The four pre-filter modes that fill the working list from the dictionary, with the values
// a plan gives them.
#include <gtest/gtest.h>

#include "file_error.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using V = std::vector<std::string>;

constexpr int kK = 11, kS = 18;  // к, с

V Candidates(const WorkingList& spisok) {
  V words;
  for (size_t i = 0; i < spisok.size(); ++i) words.push_back(U(spisok[i]));
  return words;
}

class Prefilter : public testing::Test {
 protected:
  void SetUp() override {
    engine.SlovarFile = dir.Write("dict.txt", W("Кит\r\nкот\r\nакула\r\n\r\nкошка\r\nдом\r\nкот\r\nЁж\r\nёлка\r\nK\r\n"));
    engine.LoadSlovar(engine.SlovarFile);
  }
  test::TempDir dir;
  SearchEngine engine;
  PreFilter values;
};

TEST_F(Prefilter, Mode1KeepsWordsWhoseFirstLetterIsAllowedInEitherCase) {
  values.first = LetterBit(kK) | LetterBit(6);  // к, ё
  engine.SpisokMode = 1;
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "кошка", "кот", "Ёж", "ёлка"}));
}

TEST_F(Prefilter, Mode2NeedsFirstLetterAndLength) {
  values.first = LetterBit(kK);
  values.length = 3;
  engine.SpisokMode = 2;
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "кот"}));
}

TEST_F(Prefilter, Mode3KeepsWordsOfTheLengthWhateverTheirFirstLetter) {
  values.length = 3;
  engine.SpisokMode = 3;
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "дом", "кот"}));
  values.length = 2;
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Ёж"}));
}

TEST_F(Prefilter, Mode4ReadsTheFileAgainAndMakesItsEditedContentTheDictionary) {
  engine.SpisokMode = 4;
  engine.LoadSpisok(values);
  EXPECT_EQ(engine.Spisok.Source(), engine.Slovar) << "an unchanged file reuses the loaded list";
  EXPECT_EQ(engine.Spisok.size(), engine.Slovar->size());

  dir.Write("dict.txt", W("новое\r\n\r\nслово"));
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"новое", "", "слово"}));
  EXPECT_EQ(engine.Spisok.Source(), engine.Slovar) << "the new content is the dictionary now";
  EXPECT_EQ(engine.Slovar->size(), 3u);

  // A search by first letter, which never reads the file, takes the new words too.
  engine.SpisokMode = 1;
  values.first = LetterBit(kK) | LetterBit(kS);
  engine.LoadSpisok(values);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"слово"}));
}

TEST_F(Prefilter, Mode4WithAnUnreadableFileThrowsAndLeavesTheListEmptyAndTheDictionaryAsItWas) {
  engine.SpisokMode = 4;
  engine.LoadSpisok(values);
  const auto loaded = engine.Slovar;
  std::filesystem::remove(engine.SlovarFile);
  EXPECT_THROW(engine.LoadSpisok(values), FileError);
  EXPECT_TRUE(engine.Spisok.empty());
  EXPECT_EQ(engine.Slovar, loaded);
}

TEST_F(Prefilter, AnyOtherModeLeavesTheListAlone) {
  engine.SpisokMode = 3;
  values.length = 3;
  engine.LoadSpisok(values);
  engine.SpisokMode = 0;
  engine.LoadSpisok(values);
  EXPECT_EQ(engine.Spisok.size(), 4u);
}

}  // namespace
}  // namespace lexivor
