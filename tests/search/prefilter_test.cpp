// SPDX-License-Identifier: GPL-3.0-or-later
// The four pre-filter modes that fill the working list from the dictionary, each with the
// pre-filter that the plan for a set of switches gives it.
#include <gtest/gtest.h>

#include "file_error.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using V = std::vector<std::string>;

constexpr int kYo = 6, kK = 11, kS = 18, kShch = 26;  // ё, к, с, щ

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
  // LoadSpisok with the pre-filter of the plan for the conditions, which must be of `mode`.
  void LoadSpisok(int mode) {
    const SearchPlan plan(state, settings);
    ASSERT_EQ(plan.Outcome(), SearchOutcome::Done) << U(plan.Message());
    ASSERT_EQ(plan.SpisokMode(), mode);
    engine.LoadSpisok(plan.Filter());
  }
  // A condition that narrows nothing, so that the whole dictionary is the plan's pre-filter.
  void AskForNoShch() {
    settings.NoCheck = true;
    state.SetMark(kNoCol, kShch, true);
  }
  void AskForFirst(std::initializer_list<int> letters) {
    settings.FirstCheck = true;
    for (int row = 0; row < kLetterCount; ++row) state.SetMark(kFirstCol, row, false);
    for (int row : letters) state.SetMark(kFirstCol, row, true);
  }
  void AskForLength(int length) {
    settings.DlinaCheck = true;
    settings.Dlina = length;
  }

  test::TempDir dir;
  SearchEngine engine;
  ConditionState state;
  PoiskSettings settings;
};

TEST_F(Prefilter, Mode1KeepsWordsWhoseFirstLetterIsAllowedInEitherCase) {
  AskForFirst({kK, kYo});
  LoadSpisok(1);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "кошка", "кот", "Ёж", "ёлка"}));
}

TEST_F(Prefilter, Mode2NeedsFirstLetterAndLength) {
  AskForFirst({kK});
  AskForLength(3);
  LoadSpisok(2);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "кот"}));
}

TEST_F(Prefilter, Mode3KeepsWordsOfTheLengthWhateverTheirFirstLetter) {
  AskForLength(3);
  LoadSpisok(3);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Кит", "кот", "дом", "кот"}));
  AskForLength(2);
  LoadSpisok(3);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"Ёж"}));
}

TEST_F(Prefilter, Mode4ReadsTheFileAgainAndMakesItsEditedContentTheDictionary) {
  AskForNoShch();
  LoadSpisok(4);
  EXPECT_EQ(engine.Spisok.Source(), engine.Slovar) << "an unchanged file reuses the loaded list";
  EXPECT_EQ(engine.Spisok.size(), engine.Slovar->size());

  dir.Write("dict.txt", W("новое\r\n\r\nслово"));
  LoadSpisok(4);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"новое", "", "слово"}));
  EXPECT_EQ(engine.Spisok.Source(), engine.Slovar) << "the new content is the dictionary now";
  EXPECT_EQ(engine.Slovar->size(), 3u);

  // A search by first letter, which never reads the file, takes the new words too.
  AskForFirst({kK, kS});
  LoadSpisok(1);
  EXPECT_EQ(Candidates(engine.Spisok), (V{"слово"}));
}

TEST_F(Prefilter, Mode4WithAnUnreadableFileThrowsAndLeavesTheListEmptyAndTheDictionaryAsItWas) {
  AskForNoShch();
  LoadSpisok(4);
  const auto loaded = engine.Slovar;
  std::filesystem::remove(engine.SlovarFile);
  EXPECT_THROW(LoadSpisok(4), FileError);
  EXPECT_TRUE(engine.Spisok.empty());
  EXPECT_EQ(engine.Slovar, loaded);
}

// No plan makes another mode; LoadSpisok is handed one directly.
TEST_F(Prefilter, AnyOtherModeLeavesTheListAlone) {
  AskForLength(3);
  LoadSpisok(3);
  PreFilter other;
  other.SpisokMode = 0;
  other.length = 3;
  engine.LoadSpisok(other);
  EXPECT_EQ(engine.Spisok.size(), 4u);
}

}  // namespace
}  // namespace lexivor
