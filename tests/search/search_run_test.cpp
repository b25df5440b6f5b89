// SPDX-License-Identifier: GPL-3.0-or-later
// The search run: its order of steps, the choice of pre-filter and matcher, the status
// texts and the report, byte for byte.
#include <gtest/gtest.h>

#include "file_error.h"
#include "matcher_rules.h"
#include "report.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

constexpr int kA = 0, kK = 11, kO = 15, kS = 18, kT = 19;

// Records what the run shows, in order.
struct RecordingSink : SearchSink {
  std::vector<std::string> events;
  std::string status0, status1;
  void ClearPane() override { events.push_back("clear"); }
  void Present(const SearchResult& r, const std::string& s0, const std::string& s1) override {
    events.push_back("present " + std::to_string(r.AcceptedCount()));
    status0 = U(s0);
    status1 = U(s1);
  }
};

// Report lines (UTF-8) with the time line's numbers masked.
std::vector<std::string> Lines(const std::string& cp1251Text) {
  std::string text = U(cp1251Text);
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(text.substr(at, end - at));
  EXPECT_EQ(at, text.size()) << "text must end with CR LF";
  for (auto& line : lines)
    if (line.rfind(" => ", 0) == 0 && line.find(" мс") != std::string::npos) line = " => nn м. ss с. zz мс";
  return lines;
}

class SearchRun : public testing::Test {
 protected:
  void Load(const std::string& path) {
    engine.SlovarFile = path;
    engine.LoadSlovar(path);
  }
  void LoadWords(const std::string& utf8Lines) { Load(dir.Write("dict.txt", W(utf8Lines))); }
  SearchResult Run() {
    plan.emplace(state, settings);
    return engine.Run(*plan, sink);
  }
  std::string Report(const SearchResult& result) const { return MakeReport(result, *plan); }

  test::TempDir dir;
  SearchEngine engine;
  ConditionState state;
  PoiskSettings settings;
  RecordingSink sink;
  std::optional<SearchPlan> plan;  ///< the plan of the last Run
};

TEST_F(SearchRun, WorkedExampleWithEverySwitchOn) {
  Load(LEXIVOR_DATA_DIR "/worked_example.txt");
  settings = {true, true, true, true, true, true, true, 5, W("ок")};
  state.SetMark(kFirstCol, kK, true);
  state.SetMark(kYesCol, kO, true);
  state.SetMark(kYesCol, kT, true);
  state.SetMark(kNoCol, kA, true);
  state.SetNumber(kVsegoCol, kO, 2);
  state.SetNumber(kPosCol, kT, 3);

  SearchResult result = Run();
  ASSERT_EQ(result.outcome, SearchResult::Outcome::Done);
  EXPECT_EQ(result.SpisokMode, 2);
  EXPECT_EQ(result.PoiskMode, 4);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"clear", "present 4"}));
  EXPECT_EQ(sink.status0, "Всего в списке - 12");
  EXPECT_EQ(sink.status1, "Результат поиска  - 4");

  const std::string pane = PaneText(result, Report(result));
  EXPECT_EQ(Lines(pane), (std::vector<std::string>{
                             "котов",
                             "Котом",
                             "коток",
                             "КОТОВ",
                             "",
                             "Затрачено времени на поиск:",
                             " => nn м. ss с. zz мс",
                             "",
                             "Условие формирования списка:",
                             " => по первой букве и длине слова",
                             "",
                             "Заданные условия поиска:",
                             " => Первая буква - К; ",
                             " => Наличие букв в слове - О; Т; ",
                             " => Отсутствие букв в слове - А; ",
                             " => Количество букв в слове - (О - 2); ",
                             " => Позиции букв в слове - (Т - 3); ",
                             " => Длина слова - 5",
                             " => Окончание слова - ок",
                             "",
                             "Всего соответствует запросу - 4",
                             "Всего слов в словаре - 12",
                             "",
                         }));
  EXPECT_EQ(pane.substr(pane.size() - 4), "\r\n\r\n");
  EXPECT_TRUE(engine.Lists.YesBukvy.empty() && engine.Lists.VsegoBukvy.empty()) << "lists emptied after the run";
}

TEST(FormatElapsed, PrintsMinutesSecondsAndMilliseconds) {
  struct Case {
    long long ms;
    const char* text;
  };
  for (Case c : {Case{0, " => 00 м. 00 с. 00 мс"}, Case{7, " => 00 м. 00 с. 07 мс"}, Case{47, " => 00 м. 00 с. 47 мс"},
                 Case{123, " => 00 м. 00 с. 123 мс"}, Case{65'007, " => 01 м. 05 с. 07 мс"},
                 Case{3'600'000 + 120'000, " => 02 м. 00 с. 00 мс"}, Case{-1'500, " => 00 м. 01 с. 500 мс"},
                 Case{86'400'000 + 5, " => 00 м. 00 с. 05 мс"}})
    EXPECT_EQ(U(FormatElapsed(std::chrono::milliseconds(c.ms))), c.text) << c.ms;
}

TEST(ChoosePoiskMode, EveryRowOfTheMatcherTable) {
  struct Row {
    bool yes, no, vsego, pos, last;
    int mode;
  };
  for (Row r : {Row{1, 0, 0, 0, 0, 1}, Row{1, 1, 0, 0, 1, 2}, Row{1, 1, 1, 0, 0, 3}, Row{1, 1, 1, 1, 1, 4},
                Row{1, 0, 1, 1, 0, 5}, Row{1, 0, 1, 0, 1, 6}, Row{1, 0, 0, 1, 0, 7}, Row{1, 1, 0, 1, 1, 8},
                Row{0, 1, 0, 0, 1, 9}, Row{0, 1, 0, 0, 0, 9}, Row{0, 0, 0, 0, 1, 10}, Row{0, 0, 1, 1, 1, 10},
                Row{0, 1, 1, 0, 1, 10}, Row{0, 0, 0, 0, 0, 11}, Row{0, 0, 1, 0, 0, 11}, Row{0, 1, 0, 1, 0, 11}}) {
    PoiskSettings s;
    s.YesCheck = r.yes, s.NoCheck = r.no, s.VsegoCheck = r.vsego, s.PosCheck = r.pos, s.LastCheck = r.last;
    EXPECT_EQ(ChoosePoiskMode(s), r.mode) << r.yes << r.no << r.vsego << r.pos << r.last;
  }
}

TEST_F(SearchRun, EachPrefilterModeWithItsReportLine) {
  LoadWords("кот\r\nдом\r\nкошка\r\n");
  state.SetMark(kFirstCol, kK, true);
  struct Case {
    bool first, length;
    int mode;
    const char* line;
    size_t found;
  };
  for (Case c : {Case{true, false, 1, " => по первой букве слова", 2}, Case{true, true, 2, " => по первой букве и длине слова", 1},
                 Case{false, true, 3, " => по длине слова", 2}, Case{false, false, 4, " => использовать весь словарь", 3}}) {
    settings.FirstCheck = c.first;
    settings.DlinaCheck = c.length;
    settings.Dlina = 3;
    SearchResult result = Run();
    ASSERT_EQ(result.outcome, SearchResult::Outcome::Done);
    EXPECT_EQ(result.SpisokMode, c.mode);
    EXPECT_EQ(result.PoiskMode, 11);
    EXPECT_EQ(result.AcceptedCount(), c.found) << c.mode;
    EXPECT_EQ(Lines(Report(result))[5], c.line);
  }
}

TEST_F(SearchRun, FailedChecksEndTheRunBeforeAnythingChanges) {
  LoadWords("кот\r\n");
  SearchResult guard = Run();
  EXPECT_EQ(guard.outcome, SearchResult::Outcome::GuardFailed);
  EXPECT_EQ(U(guard.message), "Задайте условие сортировки !!!");

  settings.FirstCheck = settings.YesCheck = settings.DlinaCheck = true;
  SearchResult check = Run();
  EXPECT_EQ(check.outcome, SearchResult::Outcome::CheckFailed);
  EXPECT_EQ(U(check.message),
            "Укажите первую букву слова !!!\r\nУкажите буквы которые должны присутствовать в слове !!!\r\n");
  EXPECT_TRUE(sink.events.empty());
}

// Matcher 1 on the whole dictionary, which would fill the working list with every word; an
// absent letter whose switch is off takes the run past the start guard to the matcher's.
TEST_F(SearchRun, MatcherGuardRefusesBeforeFillingTheWorkingList) {
  LoadWords("кот\r\n");
  settings.YesCheck = true;
  state.SetMark(kNoCol, kA, true);
  const SearchResult result = engine.Run(SearchPlan::WithMatcher(1, state, settings), sink);
  EXPECT_EQ(result.outcome, SearchResult::Outcome::CheckFailed);
  EXPECT_EQ(U(result.message), "Укажите буквы которые должны присутствовать в слове !!!\r\n");
  EXPECT_TRUE(engine.Spisok.empty());
}

TEST_F(SearchRun, AnUnreadableFileInWholeDictionaryModeEndsTheRunAfterEmptyingThePane) {
  LoadWords("кот\r\n");
  std::filesystem::remove(engine.SlovarFile);
  settings.NoCheck = true;
  state.SetMark(kNoCol, kA, true);
  EXPECT_THROW(Run(), FileError);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"clear"}));
  EXPECT_EQ(engine.Lists.NoBukvy.size(), 1u) << "the lists stay as built";
}

TEST_F(SearchRun, CountsAcceptedWordsNotDisplayLines) {
  LoadWords(std::string(300, 'x') + "\r\nкот\r\n");
  settings.DlinaCheck = true;
  settings.Dlina = 25;
  state.SetMark(kNoCol, kA, true);
  settings.NoCheck = true;
  settings.DlinaCheck = false;
  SearchResult result = Run();
  EXPECT_EQ(result.AcceptedCount(), 2u);
  EXPECT_EQ(sink.status1, "Результат поиска  - 2");
  EXPECT_EQ(Lines(Report(result)).at(10), "Всего соответствует запросу - 2");
}

TEST_F(SearchRun, NoAcceptedWordStartsThePaneWithTheReport) {
  LoadWords("кот\r\n");
  settings.LastCheck = true;
  settings.LastText = W("ёж");
  SearchResult result = Run();
  EXPECT_EQ(result.PoiskMode, 10);
  EXPECT_EQ(result.SpisokMode, 4);
  EXPECT_EQ(sink.status1, "Результат поиска  - 0");
  EXPECT_EQ(PaneText(result, Report(result)).substr(0, 2), "\r\n");
}

// After a whole-dictionary search found the file changed, every search, status text and
// report is of the file's new content, not of the list loaded before.
TEST_F(SearchRun, AFileChangedOnDiskBecomesTheDictionaryOfTheSearchThatReadItAgain) {
  LoadWords("кот\r\nдом\r\n");
  settings.YesCheck = true;
  state.SetMark(kYesCol, kO, true);
  EXPECT_FALSE(Run().slovarReread) << "the file as loaded";

  dir.Write("dict.txt", W("кот\r\nдом\r\nсом\r\n"));
  SearchResult result = Run();
  EXPECT_TRUE(result.slovarReread);
  EXPECT_EQ(result.AcceptedCount(), 3u) << "the whole-dictionary mode reads the edited file";
  EXPECT_EQ(result.source, engine.Slovar);
  EXPECT_EQ(result.slovarCount, 3u);
  EXPECT_EQ(sink.status0, "Всего в списке - 3");
  EXPECT_EQ(Lines(Report(result)).back(), "Всего слов в словаре - 3");
  EXPECT_FALSE(Run().slovarReread) << "read again, the file is the dictionary's content";

  // A search by first letter does not read the file, and searches the same dictionary.
  settings.FirstCheck = true;
  state.SetMark(kFirstCol, kS, true);
  result = Run();
  EXPECT_FALSE(result.slovarReread);
  ASSERT_EQ(result.AcceptedCount(), 1u);
  EXPECT_EQ(U(result.Word(0)), "сом");
  EXPECT_EQ(sink.status0, "Всего в списке - 3");
}

TEST_F(SearchRun, NumberLinesListEveryNonZeroRecordEvenWithoutPresence) {
  LoadWords("кот\r\n");
  settings.YesCheck = settings.VsegoCheck = settings.PosCheck = true;
  state.SetMark(kYesCol, kK, true);
  state.SetNumber(kVsegoCol, kK, 10);
  state.SetNumber(kPosCol, kK, 25);
  state.SetNumber(kVsegoCol, kA, 2);  // a count on a letter not marked present
  SearchResult result = Run();
  auto lines = Lines(Report(result));
  EXPECT_EQ(lines[9], " => Количество букв в слове - (А - 2); (К - 10); ");
  EXPECT_EQ(lines[10], " => Позиции букв в слове - (К - 25); ");
}

}  // namespace
}  // namespace lexivor
