// The search by meaning in the search run: the related words that stand in the dictionary, in
// its order and spelling (case and ё as it has them), together with every other condition;
// the word the thesaurus lacks refused with a message that names it; the report line; and the
// first letters of the related words narrowing the candidates through the index.
#include <gtest/gtest.h>

#include "report.h"
#include "search_engine.h"
#include "test_support.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

class MeaningSearch : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = dir.Write("dict.txt", W("бодрствовать\r\nведать\r\nвсе\r\nДремать\r\nдрыхнуть\r\nеж\r\nёж\r\n"
                                                    "ежик\r\nзавсегда\r\nзнать\r\nпасть\r\nпочивать\r\nсон\r\nспать\r\n"
                                                    "уметь\r\nхай-лайф\r\nхайлайф\r\n"));
    engine.SlovarFile = path;
    engine.LoadSlovar(path);
  }
  ExtraConditions Meaning(const char* word) {
    ExtraConditions extra;
    extra.Meaning = LookUpMeaning(*thesaurus, W(word));
    return extra;
  }
  SearchResult Run(const ExtraConditions& extra) { return engine.Run(state, settings, extra, sink); }
  Words Found(const ExtraConditions& extra) {
    const SearchResult result = Run(extra);
    EXPECT_EQ(result.outcome, SearchResult::Outcome::Done) << U(result.message);
    Words words;
    for (size_t i = 0; i < result.AcceptedCount(); ++i) words.push_back(U(result.Word(i)));
    return words;
  }

  std::shared_ptr<const Thesaurus> thesaurus = Thesaurus::ReadFile(LEXIVOR_THESAURUS_FIXTURE);
  test::TempDir dir;
  SearchEngine engine;
  ConditionState state;
  PoiskSettings settings;
  SearchSink sink;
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
  ExtraConditions extra = Meaning("спать");
  extra.Mask = W("д*");
  EXPECT_EQ(Found(extra), (Words{"Дремать", "дрыхнуть"}));
  extra.Mask = W("*ть");
  extra.From = W("тьамерд");  // the letters of дремать
  EXPECT_EQ(Found(extra), Words{"Дремать"});
}

TEST_F(MeaningSearch, AWordTheThesaurusLacksIsRefusedByName) {
  for (const char* word : {"Кот", "клевать носом", "ложный"}) {  // unknown; a phrase; a term of a prefix only
    const SearchResult result = Run(Meaning(word));
    EXPECT_EQ(result.outcome, SearchResult::Outcome::CheckFailed) << word;
    EXPECT_EQ(U(result.message), "Слово «" + U(MeaningKey(W(word))) + "» не найдено в словаре синонимов\r\n") << word;
  }
  // beside the grid's conditions, the message is the same
  settings.FirstCheck = true;
  state.SetMark(kFirstCol, 0, true);
  const SearchResult result = Run(Meaning("кот"));
  EXPECT_EQ(U(result.message), "Слово «кот» не найдено в словаре синонимов\r\n");
}

TEST_F(MeaningSearch, TheReportNamesTheWordAndTheIndexNarrowsByFirstLetters) {
  const ExtraConditions extra = Meaning("СПАТЬ");
  const SearchResult result = Run(extra);
  ASSERT_EQ(result.outcome, SearchResult::Outcome::Done);
  EXPECT_EQ(result.SpisokMode, 1) << "the related words' first letters narrow the candidates";
  const std::string report = U(MakeReport(result, state, settings, extra));
  EXPECT_NE(report.find("Условие формирования списка:\r\n => по первой букве слова\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Заданные условия поиска:\r\n => По смыслу - спать\r\n\r\nВсего соответствует запросу - 4\r\n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace lexivor
