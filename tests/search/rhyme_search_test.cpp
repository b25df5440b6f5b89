// SPDX-License-Identifier: GPL-3.0-or-later
// The search by rhyme in the search run: the rhymes that stand in the dictionary, together with
// the grid's switches and the other game conditions (a search by meaning among them); a word
// whose stress is unknown refused with the message that says how to give it; the report line;
// the stress each rhyme found is heard with.
#include <gtest/gtest.h>

#include <algorithm>

#include "report.h"
#include "rhyme_condition.h"
#include "rhyme_stress.h"
#include "search_fixture.h"
#include "stress_index.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

class RhymeSearch : public test::SearchFixture {
 protected:
  void SetUp() override {
    LoadWords("вновь\r\nвода\r\nволна\r\nвесна\r\nкровь\r\nлуна\r\nлужа\r\nнелюбовь\r\nплод\r\nплоды\r\nпот\r\n"
              "пруд\r\nбровь\r\nрот\r\n");
  }
  GameConditions Rhyme(const char* word) {
    GameConditions game;
    game.Rhyme = LookUpRhymes(index, W(word), KnownStress(index, W(word)));
    return game;
  }
  Words Found(const GameConditions& game) { return SearchFixture::Found(SearchPlan(state, settings, game)); }

  StressIndex index{W("бровь\t3\t1\r\nвесна\t5\t2\r\nвновь\t3\t3\r\nвода\t4\t4\r\nволна\t5\t5\r\nкровь\t3\t6\r\n"
                      "луна\t4\t7\r\nлужа\t2\t8\r\nлюбовь\t4\t9\r\nнелюбовь\t6\t10\r\nплод\t3\t11\r\nплоды\t5\t11\r\n"
                      "пот\t2\t12\r\nпруд\t3\t13\r\nрот\t2\t14\r\n")};
  ConditionState state;
  PoiskSettings settings;
};

TEST_F(RhymeSearch, TheRhymesThatStandInTheDictionaryInItsOrder) {
  EXPECT_EQ(Found(Rhyme("любовь")), (Words{"вновь", "кровь", "нелюбовь", "бровь"}));
  EXPECT_EQ(Found(Rhyme("луна")), (Words{"вода", "волна", "весна"}));  // вода a near one
  EXPECT_EQ(Found(Rhyme("плод")), (Words{"пот", "рот"}));  // not плоды, its own form; пруд's у is another vowel
}

// The first search by a word of many rhymes walks the whole list; the first letter and the
// length that the pre-filter would have decided were left untested there.
TEST_F(RhymeSearch, AFirstSearchOfManyRhymesKeepsTheFirstLetterAndTheLength) {
  const std::string letters = W("бвгджзклмнпрстфхцчшщ"), vowels = W("аоуи");
  std::string list;
  GameConditions game;
  game.Rhyme = {W("кот"), 1, {}, {}, {}};
  for (char c : letters)
    for (char v : vowels)
      for (char d : letters) {
        const std::string word = std::string{c, v, d} + W("от");
        game.Rhyme.Exact.push_back(word);
        list += U(word) + "\r\n";
      }
  ASSERT_GE(game.Rhyme.Exact.size(), 1000u);
  LoadWords(list + "кот\r\nборот\r\n");
  settings.FirstCheck = true;
  state.SetMark(kFirstCol, LetterIndex(W("к")[0]), true);
  Words found = Found(game);
  EXPECT_EQ(found.size(), vowels.size() * letters.size());
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const std::string& w) { return w.rfind("к", 0) == 0; }));
  settings = {};
  state = {};
  LoadWords(list);  // a list new to the engine: its first search again
  game.Mask = W("????");
  EXPECT_EQ(Found(game), Words{}) << "every rhyme has five letters";
  game.Mask.clear();
  EXPECT_EQ(Found(game).size(), game.Rhyme.Exact.size());
}

TEST_F(RhymeSearch, CombinesWithTheSwitchesAndTheOtherGameConditions) {
  settings.DlinaCheck = true;
  settings.Dlina = 5;
  EXPECT_EQ(Found(Rhyme("любовь")), (Words{"вновь", "кровь", "бровь"}));
  settings.FirstCheck = true;
  state.SetMark(kFirstCol, LetterIndex(W("к")[0]), true);
  EXPECT_EQ(Found(Rhyme("любовь")), Words{"кровь"});
  settings = {};
  state = {};
  GameConditions game = Rhyme("луна");
  game.Mask = W("в*");
  EXPECT_EQ(Found(game), (Words{"вода", "волна", "весна"}));
  game.Absent = W("о");
  EXPECT_EQ(Found(game), Words{"весна"});
  // beside a search by meaning, the rhymes that are also related words
  game = Rhyme("луна");
  game.Meaning = MeaningCondition{W("море"), {W("волна"), W("вода"), W("лужа")}};
  EXPECT_EQ(Found(game), (Words{"вода", "волна"}));
}

TEST_F(RhymeSearch, AWordOfUnknownStressIsRefusedWithHowToGiveIt) {
  GameConditions game;
  game.Rhyme = LookUpRhymes(index, W("бувалка"), std::nullopt);
  const SearchPlan plan(state, settings, game);
  EXPECT_EQ(plan.Outcome(), SearchOutcome::CheckFailed);
  EXPECT_EQ(U(plan.Message()),
            "Ударение в слове «бувалка» неизвестно: отметьте ударную гласную заглавной буквой (замОк)\r\n");
}

TEST_F(RhymeSearch, TheReportNamesTheWord) {
  const SearchPlan plan(state, settings, Rhyme("любовь"));
  ASSERT_EQ(SearchFixture::Found(plan).size(), 4u);
  EXPECT_NE(U(MakeReport(result, plan)).find(" => Рифма к слову - любовь"), std::string::npos);
}

// A homograph rhymes by one stress or the other, and is shown by the one that rhymes; a near
// rhyme by the stress its near key matched.
TEST(RhymingStress, TheStressByWhichTheWordRhymes) {
  const StressIndex index(W("замок\t4,2\t1\nпесок\t4\t2\nрубанок\t4\t3\nвода\t4\t4\nлуна\t4\t5\n"));
  const auto stressOf = [&](const char* word, const char* rhyme) {
    const RhymeCondition condition = LookUpRhymes(index, W(rhyme), KnownStress(index, W(rhyme)));
    return RhymingStress(index, condition, W(word));
  };
  EXPECT_EQ(stressOf("замок", "песок"), 3u);       // замо́к
  EXPECT_EQ(stressOf("замок", "рубанок"), 1u);     // за́мок, a near rhyme
  EXPECT_EQ(stressOf("ЗАМОК", "песок"), 3u);       // the list's capitals
  EXPECT_EQ(stressOf("вода", "луна"), 3u);         // a near rhyme
  EXPECT_EQ(stressOf("песок", "луна"), std::nullopt);  // no rhyme
  EXPECT_EQ(stressOf("кабан", "луна"), std::nullopt);  // not in the data
  const RhymeCondition unknown = LookUpRhymes(index, W("бувалка"), std::nullopt);
  EXPECT_EQ(RhymingStress(index, unknown, W("вода")), std::nullopt);
}

}  // namespace
}  // namespace lexivor
