// SPDX-License-Identifier: GPL-3.0-or-later
// The game conditions in the search run: which words each kind accepts (case, ё,
// '*' matching nothing, '?' matching a hyphen, a mask's sets of letters, letters counted on
// a rack), how they narrow the pre-filter, the masks that do not read and the contradictions
// refused before a search, their report lines, and a rack's words most common first.
#include <gtest/gtest.h>

#include <functional>

#include "report.h"
#include "search_engine.h"
#include "search_fixture.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

constexpr int kK = 11, kO = 15, kT = 19, kSoft = 29;

NotAt N(const char* utf8Letter, uint8_t place) { return {W(utf8Letter)[0], place}; }
GameConditions Mask(std::string_view utf8) { return {W(utf8), {}, "", "", ""}; }

std::string Times(std::string_view text, int n) {
  std::string repeated;
  for (; n > 0; --n) repeated += text;
  return repeated;
}
GameConditions NotAtPlaces(std::vector<NotAt> places) { return {"", std::move(places), "", "", ""}; }
GameConditions From(const char* utf8) { return {"", {}, W(utf8), "", ""}; }
GameConditions Anagram(const char* utf8) { return {"", {}, "", W(utf8), ""}; }

class GameSearch : public test::SearchFixture {
 protected:
  void SetUp() override {
    LoadWords("кот\r\nКит\r\nкость\r\nКОСТЬ\r\nось\r\nёж\r\nеж\r\nклетка\r\nкуртка\r\nкартина\r\nпарк\r\n"
              "пк\r\nкто-то\r\nмама\r\nамма\r\nмаам\r\nокол\r\nколо\r\nлоко\r\n\r\nпосол\r\n");
  }
  SearchResult Run(const GameConditions& game) { return engine.Run(state, settings, game, sink); }
  std::vector<std::string> Found(const GameConditions& game) { return SearchFixture::Found(SearchPlan(state, settings, game)); }

  ConditionState state;
  PoiskSettings settings;
};

TEST_F(GameSearch, EachKindAcceptsTheWordsOfItsRule) {
  using Words = std::vector<std::string>;
  const struct {
    const char* what;
    GameConditions game;
    Words words;
  } cases[] = {
      {"? is one character, case ignored", Mask("к?т"), {"кот", "Кит"}},
      {"capital letters in the mask", {*NormalMask(W("К?Т")), {}, "", "", ""}, {"кот", "Кит"}},
      {"* before the end, a shorter word fails", Mask("*ость"), {"кость", "КОСТЬ"}},
      {"* may match nothing", Mask("п*к"), {"парк", "пк"}},
      {"ё is its own letter", Mask("ё?"), {"ёж"}},
      {"е does not match ё", Mask("е?"), {"еж"}},
      {"? matches a hyphen", Mask("кто?то"), {"кто-то"}},
      {"* then ?", Mask("к*?о"), {"кто-то", "коло"}},
      {"two stars need a step back", Mask("*а*а"), {"картина", "мама", "амма"}},
      {"a lone * takes every word but the empty line",
       Mask("*"),
       {"кот", "Кит", "кость", "КОСТЬ", "ось", "ёж", "еж", "клетка", "куртка", "картина", "парк", "пк", "кто-то",
        "мама", "амма", "маам", "окол", "коло", "локо", "посол"}},
      {"a set: one of its letters, either case", Mask("к[иО]т"), {"кот", "Кит"}},
      {"a set of one letter is that letter", Mask("[к]?т"), {"кот", "Кит"}},
      {"[^…]: any other letter", Mask("к[^о]т"), {"Кит"}},
      {"[^…] is a letter, never a hyphen", Mask("кто[^о]то"), {}},
      {"е in a set does not match ё", Mask("[е]ж"), {"еж"}},
      {"a set with both", Mask("[её]ж"), {"ёж", "еж"}},
      {"@ is a vowel, ё among them", Mask("@?"), {"ёж", "еж"}},
      {"# is a consonant, never ь", Mask("*#"), {"кот", "Кит", "ёж", "еж", "парк", "пк", "маам", "окол", "посол"}},
      {"a set at the end, counted once", Mask("*?[ьт]"), {"кот", "Кит", "кость", "КОСТЬ", "ось"}},
      {"a set floats between stars", Mask("*[тс]*@"), {"клетка", "куртка", "картина", "кто-то"}},
      {"two sets float in order", Mask("к*[тр]*[тк]*а"), {"клетка", "куртка", "картина"}},
      {"not at a place: the letter must occur", NotAtPlaces({N("а", 1)}), {"клетка", "куртка", "картина", "парк", "мама", "маам"}},
      {"several places of one letter", NotAtPlaces({N("а", 2), N("а", 4)}), {"клетка", "куртка"}},
      {"a place beyond the word's end", NotAtPlaces({N("т", 5)}), {"кот", "Кит", "кость", "КОСТЬ", "клетка", "куртка", "картина"}},
      {"a rack: each letter at most as often as on it", From("локо"), {"окол", "коло", "локо"}},
      {"a rack with a letter more", From("локот"), {"кот", "окол", "коло", "локо"}},
      {"a hyphen is on no rack", From("ктоо"), {"кот"}},
      {"an anagram uses every letter", Anagram("локо"), {"окол", "коло", "локо"}},
      {"an anagram ignores case", Anagram("ТИК"), {"Кит"}},
      {"an anagram of too few letters", Anagram("лок"), {}},
      {"mask, places and rack together", {W("?о??"), {N("к", 3)}, W("локо"), "", ""}, {"коло"}},
      {"absent letters, ё apart from е", {W("??"), {}, "", "", W("ё")}, {"еж", "пк"}},
      {"a green, a yellow and a grey letter", {W("к???"), {N("о", 3)}, "", "", W("ь")}, {"коло"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Found(c.game), c.words);
  }
}

TEST_F(GameSearch, GridConditionsStillApply) {
  settings.YesCheck = settings.NoCheck = true;
  state.SetMark(kYesCol, kO, true);
  state.SetMark(kNoCol, kSoft, true);
  EXPECT_EQ(Found(Mask("к*")), (std::vector<std::string>{"кот", "кто-то", "коло"}));
}

TEST_F(GameSearch, MaskAndRackNarrowThePreFilter) {
  const struct {
    const char* mask;
    GameConditions game;
    int SpisokMode;
  } cases[] = {
      {"first letter and length", Mask("к??т?а"), 2}, {"length", Mask("?????"), 3}, {"first letter", Mask("п*к"), 1},
      {"neither", Mask("*ость"), 4},                   {"rack letters first", From("локо"), 1},
      {"anagram: both", Anagram("локо"), 2},           {"places alone: neither", NotAtPlaces({N("а", 1)}), 4},
      {"a set first", Mask("[кп]*к"), 1},               {"a set first and length", Mask("[^о]??"), 2},
      {"consonant first and length", Mask("#@#"), 2},   {"a set not first: length", Mask("?[ао]?"), 3},
      {"a set after a star: neither", Mask("*[ое]"), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Run(c.game).SpisokMode, c.SpisokMode);
  }
}

TEST_F(GameSearch, GameConditionsPassTheStartGuardAlone) {
  EXPECT_EQ(Run(GameConditions{}).outcome, SearchResult::Outcome::GuardFailed);
  EXPECT_EQ(Run(Mask("к?т")).outcome, SearchResult::Outcome::Done);
}

// Each set can never be met; the check names what disagrees, in the messages' order.
TEST_F(GameSearch, ContradictionsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(ConditionState&, PoiskSettings&)> grid;
    GameConditions game;
    std::string message;
  };
  const auto length = [](int n) { return [n](ConditionState&, PoiskSettings& s) { s.DlinaCheck = true; s.Dlina = n; }; };
  const auto none = [](ConditionState&, PoiskSettings&) {};
  const auto absent = [](int row) {
    return [row](ConditionState& st, PoiskSettings& s) { s.NoCheck = true; st.SetMark(kNoCol, row, true); };
  };
  const std::string lengthMsg = "Длина слова не согласуется с маской или набором букв !!!\r\n";
  const std::vector<Case> cases = {
      {"mask of 3 against length 5", length(5), Mask("к?т"), lengthMsg},
      {"mask with * longer than the length", length(2), Mask("к*т?"), lengthMsg},
      {"anagram against length", length(5), Anagram("кот"), lengthMsg},
      {"mask against anagram", none, {W("????"), {}, "", W("кот"), ""}, lengthMsg},
      {"rack shorter than the mask", none, {W("????"), {}, W("кот"), "", ""}, lengthMsg},
      {"first letter", [](ConditionState& st, PoiskSettings& s) { s.FirstCheck = true; st.SetMark(kFirstCol, kT, true); },
       Mask("к*"), "Первая буква слова не согласуется с маской или набором букв !!!\r\n"},
      {"position", [](ConditionState& st, PoiskSettings& s) {
         s.YesCheck = s.PosCheck = true;
         st.SetMark(kYesCol, kT, true);
         st.SetNumber(kPosCol, kT, 2);
       }, Mask("ко*"), "Маска не согласуется с позициями букв в слове !!!\r\n"},
      {"count", [](ConditionState& st, PoiskSettings& s) {
         s.YesCheck = s.VsegoCheck = true;
         st.SetMark(kYesCol, kO, true);
         st.SetNumber(kVsegoCol, kO, 1);
       }, Mask("о*о"), "Маска не согласуется с количеством букв в слове !!!\r\n"},
      {"ending", [](ConditionState&, PoiskSettings& s) { s.LastCheck = true; s.LastText = W("ок"); },
       Mask("*ть"), "Маска не согласуется с окончанием слова !!!\r\n"},
      {"not at the mask's own place", none, {W("к??"), {N("к", 1)}, "", "", ""},
       "Буквы не на своих местах не согласуются с маской, позициями или длиной слова !!!\r\n"},
      {"not at any place of a 3-letter word", length(3), NotAtPlaces({N("к", 1), N("к", 2), N("к", 3)}),
       "Буквы не на своих местах не согласуются с маской, позициями или длиной слова !!!\r\n"},
      {"anagram of an absent letter", absent(kT), Anagram("кот"),
       "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\r\n"},
      {"mask letter absent", absent(kK), Mask("*к"), "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\r\n"},
      {"present letter not on the rack", [](ConditionState& st, PoiskSettings& s) {
         s.YesCheck = true;
         st.SetMark(kYesCol, kT, true);
       }, From("локо"), "Набор букв не согласуется с буквами, которые нужны в слове !!!\r\n"},
      {"anagram not on the rack", none, {"", {}, W("кот"), W("ток"), ""}, ""},  // this one can match
      {"anagram beyond the rack", none, {"", {}, W("кот"), W("тот"), ""},
       "Набор букв не согласуется с буквами, которые нужны в слове !!!\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state = ConditionState();
    settings = PoiskSettings();
    c.grid(state, settings);
    const SearchResult result = Run(c.game);
    if (c.message.empty()) {
      EXPECT_EQ(result.outcome, SearchResult::Outcome::Done) << U(result.message);
    } else {
      EXPECT_EQ(result.outcome, SearchResult::Outcome::CheckFailed);
      EXPECT_EQ(U(result.message), c.message);
    }
  }
}

// A mask that does not read is refused before anything is searched, naming the character
// and its place (from 1); the stored form lower-cases the letters of one that reads.
TEST_F(GameSearch, MaskThatDoesNotReadIsRefusedAtItsPlace) {
  using Kind = MaskError::Kind;
  const struct {
    std::string mask;
    Kind kind;
    size_t at;
    const char* message;
  } cases[] = {
      {"к[ао", Kind::Unclosed, 2, "Маска, позиция 2: скобка «[» не закрыта"},
      {"к[а?]т", Kind::NotALetter, 4, "Маска, позиция 4: «?» — в скобках только русские буквы"},
      {"к[а[о]]", Kind::NotALetter, 4, "Маска, позиция 4: «[» — в скобках только русские буквы"},
      {"[^^а]", Kind::NotALetter, 3, "Маска, позиция 3: «^» — в скобках только русские буквы"},
      {"к[]т", Kind::EmptySet, 2, "Маска, позиция 2: в скобках нет ни одной буквы"},
      {"*[^]", Kind::EmptySet, 2, "Маска, позиция 2: в скобках нет ни одной буквы"},
      {"?[^абвгдеёжзийклмнопрстуфхцчшщъыьэюяАО]", Kind::NothingLeft, 2, "Маска, позиция 2: скобки исключают все буквы"},
      {"ко]т", Kind::StrayClose, 3, "Маска, позиция 3: скобка «]» без открывающей «[»"},
      {"к^т", Kind::NotAMark, 2, "Маска, позиция 2: «^» — не русская буква и не знак маски"},
      {"кoт", Kind::NotAMark, 2, "Маска, позиция 2: «o» — не русская буква и не знак маски"},
      {"к-то", Kind::NotAMark, 2, "Маска, позиция 2: «-» — не русская буква и не знак маски"},
      {"[ао]]", Kind::StrayClose, 5, "Маска, позиция 5: скобка «]» без открывающей «[»"},
      // More places than any word needs, brackets one place each; the first fault is told.
      {std::string(65, '?'), Kind::TooLong, 65, "Маска, позиция 65: в маске может быть не больше 64 знаков"},
      {Times("[ао]", 64) + "к", Kind::TooLong, 257, "Маска, позиция 257: в маске может быть не больше 64 знаков"},
      {Times("*", 64) + "[", Kind::TooLong, 65, "Маска, позиция 65: в маске может быть не больше 64 знаков"},
      {Times("к", 63) + "[", Kind::Unclosed, 64, "Маска, позиция 64: скобка «[» не закрыта"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    const MaskReading reading = ReadMask(W(c.mask));
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->kind, c.kind);
    EXPECT_EQ(reading.error->at, c.at);
    EXPECT_EQ(U(MaskErrorText(*reading.error)), c.message);
    EXPECT_FALSE(NormalMask(W(c.mask)));
    const SearchResult result = Run(Mask(c.mask));
    EXPECT_EQ(result.outcome, SearchResult::Outcome::CheckFailed);
    EXPECT_EQ(U(result.message), std::string(c.message) + " !!!\r\n");
  }
  EXPECT_EQ(NormalMask(W("[^АО]К@#*Ё")), W("[^ао]к@#*ё"));
  EXPECT_EQ(ReadMask(W("*" + Times("[ао]", 62) + "*")).places.size(), kMaskMostPlaces);
  EXPECT_EQ(Run(Mask("*" + Times("?", 62) + "*")).outcome, SearchResult::Outcome::Done);
  EXPECT_EQ(ReadMask(W("[^ао]")).places, (std::vector<CharSet>{kEveryLetter & ~SetOf(W("ао"))}));
}

// A set is one place: a mask of sets has as many letters as places, and what a set leaves
// out contradicts the grid's letters as a letter of the mask does.
TEST_F(GameSearch, SetsContradictTheGridAsLettersDo) {
  settings.YesCheck = settings.PosCheck = true;
  state.SetMark(kYesCol, kT, true);
  state.SetNumber(kPosCol, kT, 2);
  EXPECT_EQ(U(Run(Mask("к[ао]*")).message), "Маска не согласуется с позициями букв в слове !!!\r\n");
  EXPECT_EQ(Run(Mask("к[ат]*")).outcome, SearchResult::Outcome::Done);
  state = ConditionState();
  settings = PoiskSettings();
  settings.DlinaCheck = true;
  settings.Dlina = 3;
  EXPECT_EQ(U(Run(Mask("[ко][^а]@#")).message), "Длина слова не согласуется с маской или набором букв !!!\r\n");
  EXPECT_EQ(Found(Mask("[ко][^а]#")), (std::vector<std::string>{"кот", "Кит"}));
}

// The grid's own check comes first: its message alone, not one of the game check as well.
TEST_F(GameSearch, GridCheckFailsFirst) {
  settings.FirstCheck = true;
  const SearchResult result = Run(Mask("к*"));
  EXPECT_EQ(U(result.message), "Укажите первую букву слова !!!\r\n");
}

TEST_F(GameSearch, ReportListsTheGameConditionsAfterTheGrids) {
  settings.DlinaCheck = true;
  settings.Dlina = 4;
  const SearchPlan plan(state, settings, {W("?о??"), {N("к", 4), N("к", 3), N("о", 1)}, W("локо"), W("окол"), W("юь")});
  const SearchResult result = engine.Run(plan, sink);
  ASSERT_EQ(result.outcome, SearchResult::Outcome::Done) << U(result.message);
  const std::string report = U(MakeReport(result, plan));
  EXPECT_NE(report.find("Заданные условия поиска:\r\n"
                        " => Длина слова - 4\r\n"
                        " => Маска - ?о??\r\n"
                        " => Буквы не на своих местах - (К - 3); (К - 4); (О - 1); \r\n"
                        " => Слово из букв набора - локо\r\n"
                        " => Анаграмма из букв - окол\r\n"
                        " => Нет в слове букв - Ь; Ю; \r\n"
                        "\r\n"
                        "Всего соответствует запросу - 1\r\n"),
            std::string::npos)
      << report;
  // Without game conditions the grid's lines are the last.
  const SearchPlan gridOnly(state, settings);
  EXPECT_NE(U(MakeReport(engine.Run(gridOnly, sink), gridOnly))
                .find("Заданные условия поиска:\r\n => Длина слова - 4\r\n\r\nВсего соответствует запросу - "),
            std::string::npos);
}

// A rack's and an anagram's words, most common first: equal scores and the words no line
// scores in dictionary order, and the report as in dictionary order.
TEST_F(GameSearch, RackAndAnagramWordsMostCommonFirst) {
  engine.SetCommonness(std::make_shared<const Commonness>(W("коло\t20\r\nкость\t90\r\nкот\t10\r\nлоко\t20\r\nось\t50\r\n")));
  const SearchPlan rack(state, settings, From("костьо"));
  ASSERT_EQ(SearchFixture::Found(rack), (std::vector<std::string>{"кот", "кость", "КОСТЬ", "ось"}));
  result.elapsed = {};
  const std::string inDictionaryOrder = MakeReport(result, rack);

  engine.SetOrder(ResultOrder::CommonFirst);
  EXPECT_EQ(SearchFixture::Found(rack), (std::vector<std::string>{"кость", "КОСТЬ", "ось", "кот"}));
  result.elapsed = {};
  EXPECT_EQ(MakeReport(result, rack), inDictionaryOrder);
  EXPECT_EQ(Found(Anagram("локо")), (std::vector<std::string>{"коло", "локо", "окол"}));
}

}  // namespace
}  // namespace lexivor
