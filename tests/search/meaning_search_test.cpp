// SPDX-License-Identifier: GPL-3.0-or-later
// The search by meaning in the search run: the related words that stand in the dictionary, in
// its order and spelling (case and ё as it has them), together with every other condition;
// the word the thesaurus lacks refused with a message that names it; the report line; and the
// first letters of the related words narrowing the candidates through the index; the later
// searches on a dictionary looking the related words up, with the same words found; and the
// words most common first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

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
    EXPECT_EQ(plan.Outcome(), SearchOutcome::CheckFailed) << word;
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

TEST_F(MeaningSearch, LaterSearchesLookTheWordsUpAndANewDictionaryIsLookedUpAnew) {
  // доверять has a first letter and a length of дрыхнуть: the first search, which takes the
  // words of those, has it as a candidate; the later ones look the related words up.
  LoadWords("бодрствовать\r\nдоверять\r\nДремать\r\nдрыхнуть\r\nпочивать\r\nсон\r\n");
  const Words sleep{"бодрствовать", "Дремать", "дрыхнуть", "почивать"};
  EXPECT_EQ(Found(Meaning("спать")), sleep);
  EXPECT_EQ(engine.Spisok.size(), 5u);
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(Found(Meaning("спать")), sleep);
    EXPECT_EQ(engine.Spisok.size(), 4u);
  }
  // Another dictionary, its words elsewhere: found where they stand in it, never by the
  // positions of the one before.
  const std::shared_ptr<const WordList> before = engine.Slovar;
  LoadWords("почивать\r\nсон\r\nдоверять\r\nДРЕМАТЬ\r\n");
  const Words otherSleep{"почивать", "ДРЕМАТЬ"};
  for (int again = 0; again < 3; ++again) EXPECT_EQ(Found(Meaning("спать")), otherSleep);
  EXPECT_EQ(engine.Spisok.size(), 2u);
  // Back and forth between two lists held, as the dictionaries menu switches: one search on
  // the other list between, and the first list's words are still found.
  const std::shared_ptr<const WordList> other = engine.Slovar;
  for (const auto& list : {before, other, before}) {
    engine.SetSlovar(list, DictionaryEncoding::Cp1251);
    EXPECT_EQ(Found(Meaning("спать")), list == other ? otherSleep : sleep);
  }
  for (int again = 0; again < 2; ++again) EXPECT_EQ(Found(Meaning("спать")), sleep);
}

// Most common first, by the commonness fixture: the first search, which walks the words of the
// related words' first letters, and the later ones, which look them up, put them alike; a word
// no line scores (бодрствовать) last.
TEST_F(MeaningSearch, RelatedWordsMostCommonFirstInTheFirstSearchAndTheLaterOnes) {
  engine.SetCommonness(Commonness::ReadFile(LEXIVOR_DATA_DIR "/commonness/russian-commonness.txt"));
  engine.SetOrder(ResultOrder::CommonFirst);
  for (int again = 0; again < 3; ++again)
    EXPECT_EQ(Found(Meaning("спать")), (Words{"почивать", "Дремать", "дрыхнуть", "бодрствовать"})) << again;
}

// On the word forms and the whole thesaurus: for every 50th head word, the first search on a
// dictionary and the later ones find what a plain reading does, every word of the list that
// is a related word, case and ё aside.
TEST(MeaningSearchOnTheWordForms, FirstAndLaterSearchesFindWhatAPlainReadingFinds) {
  const std::string forms = LEXIVOR_DICT_DIR "/russian-forms.txt", index = LEXIVOR_DICT_DIR "/russian-thesaurus.idx";
  if (!std::ifstream(forms).good() || !std::ifstream(index).good())
    GTEST_SKIP() << "no generated dictionaries in " LEXIVOR_DICT_DIR " (scripts/make-dictionary writes them)";
  const auto list = WordList::ReadFile(forms);
  const auto thesaurus = Thesaurus::ReadFile(index);
  std::map<std::string, std::vector<uint32_t>> byKey;
  for (uint32_t i = 0; i < list->size(); ++i) byKey[MeaningKey((*list)[i])].push_back(i);

  SearchEngine later;
  later.SetSlovar(list, DictionaryEncoding::Cp1251);
  SearchSink sink;
  std::ifstream lines(index, std::ios::binary);
  std::string line;
  size_t searched = 0, found = 0;
  for (size_t n = 0; std::getline(lines, line); ++n) {
    if (n % 50 != 0) continue;
    GameConditions game;
    game.Meaning = LookUpMeaning(*thesaurus, line.substr(0, line.find('|')));
    const SearchPlan plan(ConditionState(), PoiskSettings(), game);
    if (plan.Outcome() != SearchOutcome::Done) continue;  // no related word is a single word
    std::set<std::string> keys;
    for (const std::string& word : game.Meaning.Related) keys.insert(MeaningKey(word));
    std::vector<uint32_t> expected;
    for (const std::string& key : keys)
      if (auto at = byKey.find(key); at != byKey.end()) expected.insert(expected.end(), at->second.begin(), at->second.end());
    std::sort(expected.begin(), expected.end());

    SearchEngine first;
    first.SetSlovar(list, DictionaryEncoding::Cp1251);
    SCOPED_TRACE(U(game.Meaning.Word));
    EXPECT_EQ(first.Run(plan, sink).accepted, expected);
    EXPECT_EQ(later.Run(plan, sink).accepted, expected);
    ++searched;
    found += expected.size();
  }
  EXPECT_GT(searched, 500u);
  EXPECT_GT(found, 3000u) << "most searches find related words in the word forms";
}

}  // namespace
}  // namespace lexivor
