// SPDX-License-Identifier: GPL-3.0-or-later
// The search by meaning in the search run: the related words that stand in the dictionary, in
// its order and spelling (case and ё as it has them), together with every other condition;
// the word the thesaurus lacks refused with a message that names it; the report line; and the
// first letters of the related words narrowing the candidates through the index.
#include <gtest/gtest.h>

#include "report.h"
#include "search_fixture.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

class MeaningSearch : public test::SearchFixture {
 protected:
  void SetUp() override {
    LoadWords("бодрствовать\r\nведать\r\nвсе\r\nДремать\r\nдрыхнуть\r\nеж\r\nёж\r\nежик\r\nзавсегда\r\nзнать\r\n"
              "пасть\r\nпочивать\r\nсон\r\nспать\r\nуметь\r\nхай-лайф\r\nхайлайф\r\n");
  }
  GameConditions Meaning(const char* word) {
    GameConditions game;
    game.Meaning = LookUpMeaning(*thesaurus, W(word));
    return game;
  }
  SearchPlan Plan(const GameConditions& game) const { return SearchPlan(state, settings, game); }
  Words Found(const GameConditions& game) { return SearchFixture::Found(Plan(game)); }

  std::shared_ptr<const Thesaurus> thesaurus = Thesaurus::ReadFile(LEXIVOR_THESAURUS_FIXTURE);
  ConditionState state;
  PoiskSettings settings;
};

TEST_F(MeaningSearch, TheRelatedWordsThatStandInTheDictionaryInItsOrder) {
  // спать itself and its anagram пасть are not among them; the antonym is
  EXPECT_EQ(Found(Meaning("спать")), (Words{"бодрствовать", "Дремать", "дрыхнуть", "почивать"}));
  EXPECT_EQ(Found(Meaning("СПАТЬ")), Found(Meaning("спать")));
  EXPECT_EQ(Found(Meaning("дрыхнуть")), Words{"спать"});
  // the thesaurus's еж finds both spellings of the dictionary, and всё finds все
  EXPECT_EQ(Found(Meaning("ёжик")), (Words{"еж", "ёж"}));
  EXPECT_EQ(Found(Meaning("завсегда")), Words{"все"});
  // a hyphen is part of the word: хайлайф is another word
  EXPECT_EQ(Found(Meaning("знать")), (Words{"ведать", "уметь", "хай-лайф"}));
}

TEST_F(MeaningSearch, CombinesWithTheGridAndTheOtherGameConditions) {
  settings.DlinaCheck = true;
  settings.Dlina = 8;
  EXPECT_EQ(Found(Meaning("спать")), (Words{"дрыхнуть", "почивать"}));
  settings.NoCheck = true;
  state.SetMark(kNoCol, LetterIndex(W("ы")[0]), true);
  EXPECT_EQ(Found(Meaning("спать")), Words{"почивать"});
  settings = {};
  state = {};
  GameConditions game = Meaning("спать");
  game.Mask = W("д*");
  EXPECT_EQ(Found(game), (Words{"Дремать", "дрыхнуть"}));
  game.Mask = W("*ть");
  game.From = W("тьамерд");  // the letters of дремать
  EXPECT_EQ(Found(game), Words{"Дремать"});
}

TEST_F(MeaningSearch, AWordTheThesaurusLacksIsRefusedByName) {
  for (const char* word : {"Кот", "клевать носом", "ложный"}) {  // unknown; a phrase; a term of a prefix only
    const SearchPlan plan = Plan(Meaning(word));
    EXPECT_EQ(plan.Refused(), SearchPlan::Refusal::Check) << word;
    EXPECT_EQ(U(plan.Message()), "Слово «" + U(MeaningKey(W(word))) + "» не найдено в словаре синонимов\r\n") << word;
    EXPECT_EQ(engine.Run(plan, sink).outcome, SearchResult::Outcome::CheckFailed) << word;
  }
  // beside the grid's conditions, the message is the same
  settings.FirstCheck = true;
  state.SetMark(kFirstCol, 0, true);
  EXPECT_EQ(U(Plan(Meaning("кот")).Message()), "Слово «кот» не найдено в словаре синонимов\r\n");
}

TEST_F(MeaningSearch, TheReportNamesTheWordAndTheIndexNarrowsByFirstLettersAndOneLength) {
  const SearchPlan plan = Plan(Meaning("СПАТЬ"));
  EXPECT_EQ(SearchFixture::Found(plan).size(), 4u);
  EXPECT_EQ(result.SpisokMode, 1) << "the related words' first letters narrow the candidates";
  EXPECT_EQ(engine.Spisok.size(), 4u) << "and their lengths by first letter: пасть is no candidate";
  const std::string report = U(MakeReport(result, plan));
  EXPECT_NE(report.find("Условие формирования списка:\r\n => по первой букве слова\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Заданные условия поиска:\r\n => По смыслу - спать\r\n\r\nВсего соответствует запросу - 4\r\n"),
            std::string::npos)
      << report;
  // related words of one length narrow by it too
  EXPECT_EQ(SearchFixture::Found(Plan(Meaning("дрыхнуть"))), Words{"спать"});
  EXPECT_EQ(result.SpisokMode, 2);
}

}  // namespace
}  // namespace lexivor
