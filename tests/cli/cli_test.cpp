// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli as a black box: output, the report, exit status and error texts.
#include <gtest/gtest.h>

#include "lexivor_version.h"
#include "run_cli.h"
#include "test_support.h"
#ifdef _WIN32
#include "windows_support.h"
#endif

namespace lexivor {
namespace {

using test::RunCli;
using test::W;

const std::string kExample = LEXIVOR_DATA_DIR "/worked_example.txt";

test::ProgramResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), LEXIVOR_CLI);
  return RunCli(args);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Cli, PrintsTheAcceptedWordsAsTheyStandInTheDictionary) {
  auto r = Cli({"--first", "к", "--has", "от", "--not", "а", "--count", "о=2", "--pos", "т=3", "--length", "5", kExample});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "котов\nКотом\nкоток\nКОТОВ\n");
  EXPECT_EQ(r.err, "");
}

TEST(Cli, LettersInEitherCaseAndTheEqualsForm) {
  auto lower = Cli({"--first", "т", "--length=3", kExample});
  auto upper = Cli({"--first=Т", "--length", "3", kExample});
  EXPECT_EQ(lower.out, "ток\n");
  EXPECT_EQ(upper.out, lower.out);
}

TEST(Cli, ReportFollowsTheWordsAsTheResultPaneShowsIt) {
  auto r = Cli({"--count", "о=2", "--ending", "ок", "--report", kExample});
  ASSERT_EQ(r.status, 2) << "an ending cannot go with a count";

  r = Cli({"--count", "о=2", "--pos", "т=3", "--report", kExample});
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = SplitLines(r.out);
  lines[6 + 2] = "time";
  EXPECT_EQ(lines, (std::vector<std::string>{"котов", "Котом", "коток", "котова", "отток", "КОТОВ", "", "Затрачено времени на поиск:", "time",
                                             "", "Условие формирования списка:", " => использовать весь словарь", "",
                                             "Заданные условия поиска:", " => Наличие букв в слове - О; Т; ",
                                             " => Количество букв в слове - (О - 2); ", " => Позиции букв в слове - (Т - 3); ",
                                             "", "Всего соответствует запросу - 6", "Всего слов в словаре - 12", ""}));
  EXPECT_NE(r.out.find(" => 00 м. "), std::string::npos);
}

TEST(Cli, ExitsWithOneWhenNoWordIsFound) {
  auto r = Cli({"--ending", "ёж", kExample});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Cli({"--ending", "ёж", "--report", kExample}).status, 1);
}

TEST(Cli, FailedChecksPrintTheirMessagesOnStandardError) {
  auto none = Cli({kExample});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "Задайте условие сортировки !!!\n");
  auto empty = Cli({"--first", "", "--has", "", "--length", "5", kExample});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "Укажите первую букву слова !!!\nУкажите буквы которые должны присутствовать в слове !!!\n");
  EXPECT_EQ(empty.out, "");
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // the whole line on standard error
};

class CliBadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(CliBadOptions, OneClearLineAndStatusTwo) {
  auto r = Cli(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "lexivor-cli: " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadOptions,
    testing::Values(
        BadCase{"UnknownLetter", {"--has", "кq", kExample}, "--has: \"q\" is not a Russian letter"},
        BadCase{"CountEleven", {"--count", "о=11", kExample}, "--count: \"11\" is not a number from 1 to 10"},
        BadCase{"CountZero", {"--count", "о=0", kExample}, "--count: \"0\" is not a number from 1 to 10"},
        BadCase{"PositionZero", {"--pos", "т=0", kExample}, "--pos: \"0\" is not a number from 1 to 25"},
        BadCase{"PositionNotANumber", {"--pos", "т=3x", kExample}, "--pos: \"3x\" is not a number from 1 to 25"},
        BadCase{"CountWithoutNumber", {"--count", "о", kExample}, "--count: \"о\" is not of the form LETTER=NUMBER"},
        BadCase{"CountTwoLetters", {"--count", "ок=1", kExample}, "--count: \"ок=1\" must name exactly one letter"},
        BadCase{"CountSameLetterTwice", {"--count", "о=1,О=2", kExample}, "--count: the letter о is given twice"},
        BadCase{"LengthOne", {"--length", "1", kExample}, "--length: \"1\" is not a number from 2 to 25"},
        BadCase{"LengthTwentySix", {"--length", "26", kExample}, "--length: \"26\" is not a number from 2 to 25"},
        BadCase{"SixLetterEnding", {"--ending", "абвгде", kExample}, "--ending: give 1 to 5 Russian letters"},
        BadCase{"PresentAndAbsent", {"--has", "ок", "--not", "к", kExample},
                "the letter к cannot be both present (--has, --count, --pos) and absent (--not)"},
        BadCase{"CountedAndAbsent", {"--count", "ё=1", "--not", "Ё", kExample},
                "the letter ё cannot be both present (--has, --count, --pos) and absent (--not)"},
        BadCase{"FirstAndAbsent", {"--first", "к", "--not", "к", kExample},
                "the letter к cannot be both a first letter (--first) and absent (--not)"},
        BadCase{"EndingWithAbsence", {"--ending", "ок", "--not", "а", kExample},
                "--ending cannot be combined with --has, --not, --count or --pos"},
        BadCase{"MaskWithADigit", {"--mask", "к?т5", kExample},
                "--mask: Маска, позиция 4: «5» — не русская буква и не знак маски"},
        BadCase{"MaskWithALatinLetter", {"--mask", "кoт", kExample},
                "--mask: Маска, позиция 2: «o» — не русская буква и не знак маски"},
        BadCase{"EmptyMask", {"--mask", "", kExample}, "--mask: give Russian letters, ?, *, @, # or letters in brackets"},
        BadCase{"MaskUnclosedSet", {"--mask", "к[ао", kExample}, "--mask: Маска, позиция 2: скобка «[» не закрыта"},
        BadCase{"MaskEmptySet", {"--mask", "к[]т", kExample}, "--mask: Маска, позиция 2: в скобках нет ни одной буквы"},
        BadCase{"MaskSetWithoutALetterLeft", {"--mask", "к[^абвгдеёжзийклмнопрстуфхцчшщъыьэюя]", kExample},
                "--mask: Маска, позиция 2: скобки исключают все буквы"},
        BadCase{"MaskStarInASet", {"--mask", "к[а*]", kExample},
                "--mask: Маска, позиция 4: «*» — в скобках только русские буквы"},
        // The place of the first mark beyond the bound: a set counts as one.
        BadCase{"MaskOfMorePlacesThanAnyWordNeeds", {"--mask", "*[ао]" + std::string(61, '?') + "*?", kExample},
                "--mask: Маска, позиция 68: в маске может быть не больше 64 знаков"},
        BadCase{"MaskStrayBracket", {"--mask", "ко]т", kExample}, "--mask: Маска, позиция 3: скобка «]» без открывающей «[»"},
        BadCase{"NotAtZero", {"--not-at", "а=0", kExample}, "--not-at: \"0\" is not a number from 1 to 25"},
        BadCase{"NotAtWithoutNumber", {"--not-at", "а", kExample}, "--not-at: \"а\" is not of the form LETTER=NUMBER"},
        BadCase{"RackWithAStar", {"--from", "ок*", kExample}, "--from: \"*\" is not a Russian letter"},
        BadCase{"EmptyAnagram", {"--anagram", "", kExample}, "--anagram: give at least one Russian letter"},
        BadCase{"UnknownOption", {"--colour", kExample}, "unknown option \"--colour\" (see --help)"},
        BadCase{"MissingValue", {kExample, "--length"}, "--length needs a value"},
        BadCase{"UnknownOrder", {"--has", "к", "--sort", "alphabet", kExample},
                "--sort: unknown order \"alphabet\" (length or dictionary)"},
        BadCase{"EmptyMeaning", {"--meaning", "", kExample}, "--meaning: give one Russian word"},
        BadCase{"MeaningWithABlank", {"--meaning", "клевать носом", kExample},
                "--meaning: \" \" is not a Russian letter or a hyphen"},
        BadCase{"UnknownEncoding", {"--encoding", "koi8-r", kExample}, "--encoding: unknown encoding \"koi8-r\" (cp1251 or utf-8)"},
        BadCase{"NoDictionary", {"--length", "5"}, "no dictionary given (see --help)"},
        BadCase{"TwoDictionaries", {"--length", "5", kExample, "other.txt"}, "more than one dictionary given: \"other.txt\""},
        BadCase{"UnknownBuiltIn", {"--length", "5", "--builtin", "verbs"},
                "--builtin: \"verbs\" is none of the built-in dictionaries forms, words, nouns"},
        BadCase{"BuiltInBesidesADictionary", {"--length", "5", "--builtin", "nouns", kExample},
                "--builtin and a DICTIONARY given: name one dictionary"}
#ifndef _WIN32  // the Windows texts: CliOnWindows below
        ,
        // A byte that is no UTF-8: a Windows command line holds characters, not bytes.
        BadCase{"MaskNotUtf8", {"--mask", "к\xFF", kExample},
                "--mask: Маска, позиция 2: «\uFFFD» — не русская буква и не знак маски"},
        BadCase{"MaskCharacterBeyondTheCodePage", {"--mask", "к?ü", kExample},
                "--mask: Маска, позиция 3: «\uFFFD» — не русская буква и не знак маски"},
        BadCase{"MissingDictionary", {"--length", "5", "/nonexistent/words.txt"},
                "Cannot open file \"/nonexistent/words.txt\". No such file or directory"},
        BadCase{"FolderAsDictionary", {"--length", "5", "/tmp"}, "Cannot open file \"/tmp\". Is a directory"},
        BadCase{"MissingThesaurus", {"--meaning", "сон", "--thesaurus", "/nonexistent/th.idx", kExample},
                "Cannot open file \"/nonexistent/th.idx\". No such file or directory"}
#endif
        ),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

#ifndef _WIN32  // a build-tree program under Wine would look for the lists by a Linux path
// --builtin names the lists generated into the build tree, and each is searched as the
// same file given by its path.
TEST(Cli, BuiltInDictionariesByName) {
  for (const auto& [name, file] : {std::pair{"forms", "russian-forms.txt"}, std::pair{"words", "russian-words.txt"},
                                   std::pair{"nouns", "russian-nouns.txt"}}) {
    auto byName = Cli({"--mask", "?ет??", "--report", "--builtin", name});
    auto byPath = Cli({"--mask", "?ет??", "--report", LEXIVOR_DICT_DIR "/" + std::string(file)});
    ASSERT_EQ(byName.status, 0) << name << ": " << byName.err;
    const auto words = [](const std::string& out) { return out.substr(0, out.find("Затрачено")); };
    EXPECT_EQ(words(byName.out), words(byPath.out)) << name;
    EXPECT_EQ(byName.out.substr(byName.out.rfind("Всего")), byPath.out.substr(byPath.out.rfind("Всего"))) << name;
  }
  // The "5 букв" position of the README: among the nouns only the answer is left.
  auto nouns = Cli({"--mask", "?ет??", "--not-at", "в=4,р=3,т=4,р=4", "--not", "слокам", "--builtin", "nouns"});
  EXPECT_EQ(nouns.out, "ветер\n");
}
#endif

// The game conditions: each option alone, several places of one letter, a rack's
// letters counted, and their report lines after the grid's.
TEST(Cli, MaskPlacesAndRacks) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--mask", "К?Т??"}, "котов\nКотом\nкоток\nкотик\nкатод\nКОТОВ\n"},
      {{"--mask", "*ок"}, "коток\nток\nотток\n"},
      {{"--mask", "[КТ]*к"}, "коток\nкотик\nток\n"},
      {{"--mask", "#@#[^о]#"}, "котик\n"},
      {{"--not-at", "о=2,о=4"}, "кросс\n"},
      {{"--from", "котко"}, "коток\nток\n"},
      {{"--anagram", "ОКТ"}, "ток\n"},
      {{"--mask", "?о???", "--has", "т", "--not", "в"}, "Котом\nкоток\nкотик\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(kExample);
    auto r = Cli(args);
    SCOPED_TRACE(args[0] + " " + args[1]);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  auto r = Cli({"--mask", "к*", "--not-at", "т=3", "--from", "котокв", "--report", kExample});
  auto lines = SplitLines(r.out);
  ASSERT_GE(lines.size(), 8u) << r.err;
  EXPECT_EQ(std::vector<std::string>(lines.end() - 8, lines.end()),
            (std::vector<std::string>{"Заданные условия поиска:", " => Маска - к*", " => Буквы не на своих местах - (Т - 3); ",
                                      " => Слово из букв набора - котокв", "", "Всего соответствует запросу - 0",
                                      "Всего слов в словаре - 12", ""}));
  EXPECT_EQ(r.status, 1);
}

// --sort length: the longest words first, dictionary order within a length, duplicates kept;
// the report counts the same words in the same lines.
TEST(Cli, SortByLengthLongestFirstAndTheReportUnchanged) {
  auto sorted = Cli({"--has", "т", "--sort", "length", kExample});
  EXPECT_EQ(sorted.status, 0) << sorted.err;
  EXPECT_EQ(sorted.out, "котова\nкотов\nКотом\nкоток\nкотик\nкатод\nотток\nКОТОВ\nток\n");
  EXPECT_EQ(Cli({"--has", "т", "--sort", "dictionary", kExample}).out, Cli({"--has", "т", kExample}).out);

  auto report = [](const std::string& out) {
    auto lines = SplitLines(out.substr(out.find("Затрачено")));
    lines.at(1) = "time";
    return lines;
  };
  auto withReport = Cli({"--mask", "*о*", "--sort", "length", "--report", kExample});
  auto plain = Cli({"--mask", "*о*", "--report", kExample});
  ASSERT_EQ(withReport.status, 0) << withReport.err;
  EXPECT_EQ(report(withReport.out), report(plain.out));
  EXPECT_EQ(withReport.out.substr(0, withReport.out.find("\n")), "котова");
}

// --meaning: the related words in the dictionary, with the other conditions; a word the
// thesaurus lacks named on standard error with status 2, as a refused condition.
TEST(Cli, MeaningFindsTheRelatedWordsOfTheThesaurus) {
  const std::string thesaurus = LEXIVOR_THESAURUS_FIXTURE;
  auto r = Cli({"--meaning", "Америка", "--thesaurus", thesaurus, "--report", kExample});
  ASSERT_EQ(r.status, 1) << r.err;  // сша and штаты are not in the dictionary
  EXPECT_NE(r.out.find("\n => По смыслу - америка\n\nВсего соответствует запросу - 0\n"), std::string::npos) << r.out;

  const std::string words = LEXIVOR_DATA_DIR "/thesaurus/words.txt";
  r = Cli({"--meaning", "спать", "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "бодрствовать\nдремать\nдрыхнуть\nпочивать\n");
  r = Cli({"--meaning", "спать", "--length", "8", "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.out, "дрыхнуть\nпочивать\n");
  r = Cli({"--meaning", "спать", "--sort", "length", "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.out, "бодрствовать\nдрыхнуть\nпочивать\nдремать\n");

  r = Cli({"--meaning", "кот", "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Слово «кот» не найдено в словаре синонимов\n");
  EXPECT_EQ(r.out, "");
}

TEST(Cli, ConditionsThatCanNeverMatchAreRefused) {
  auto r = Cli({"--mask", "к??", "--length", "5", "--anagram", "кот", "--not", "т", kExample});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Длина слова не согласуется с маской или набором букв !!!\n"
                   "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\n");
  EXPECT_EQ(r.out, "");
}

TEST(Cli, ReadsUtf8DictionariesAndWritesEitherEncoding) {
  test::TempDir dir;
  const std::string utf8 = dir.Write("utf8.txt", "\xEF\xBB\xBFкот\r\nЁж\nдом\n");
  auto r = Cli({"--encoding", "utf-8", "--length", "3", utf8});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "кот\nдом\n");
  auto cp = Cli({"--encoding", "utf-8", "--output-encoding", "cp1251", "--first", "ё", utf8});
  EXPECT_EQ(cp.out, W("Ёж") + "\n");

  const std::string bad = dir.Write("bad.txt", "кот\nнаивный\nnaïve\n");
  auto e = Cli({"--encoding", "utf-8", "--length", "3", bad});
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.err, "lexivor-cli: " + bad + ": line 3 is not valid UTF-8 or holds a character that Windows-1251 cannot hold\n");
}

// A UTF-8 list read byte for byte gave mojibake ("РєРѕС‚") and no word found; without
// --encoding a list that is valid UTF-8 with Cyrillic letters is read as UTF-8.
TEST(Cli, TakesAUtf8ListForUtf8UnlessTheEncodingIsGiven) {
  test::TempDir dir;
  const std::string utf8 = dir.Write("utf8.txt", "кот\r\nЁж\nдом\n");
  auto r = Cli({"--length", "3", "--has", "о", utf8});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "кот\nдом\n");
  EXPECT_EQ(r.err, "");
  auto forced = Cli({"--encoding", "cp1251", "--has", "о", utf8});
  EXPECT_EQ(forced.status, 1) << "the UTF-8 bytes read as Windows-1251 hold no о";
  auto cp = Cli({"--has", "о", dir.Write("cp.txt", W("кот\r\nдом\r\n"))});
  EXPECT_EQ(cp.out, "кот\nдом\n");
}

// A NUL byte ends the text; the words after it were dropped without a word.
TEST(Cli, ANulByteThatEndsTheListEarlyIsReported) {
  test::TempDir dir;
  const std::string path = dir.Write("cut-short.txt", W("кот\r\nпёс") + std::string(1, '\0') + W("\r\nдом\r\nлес\r\n"));
  auto r = Cli({"--length", "3", path});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "кот\nпёс\n");
  EXPECT_EQ(r.err, "lexivor-cli: " + path + ": reading stopped at line 2, a NUL byte; 13 bytes left unread\n");
}

TEST(Cli, WholeDictionarySearchReadsTheFileAgainWithTheSameEncoding) {
  test::TempDir dir;
  const std::string utf8 = dir.Write("utf8.txt", "кот\nдом\n");
  auto r = Cli({"--encoding", "utf-8", "--has", "о", utf8});
  EXPECT_EQ(r.out, "кот\nдом\n");
}

TEST(Cli, HelpAndVersion) {
  auto help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: lexivor-cli [OPTIONS] DICTIONARY\n", 0), 0u);
  EXPECT_NE(help.out.find("--count L=N"), std::string::npos);
  for (const char* option : {"--mask MASK", "--not-at L=N", "--from LETTERS", "--anagram LETTERS"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  auto version = Cli({"--version"});
  EXPECT_EQ(version.out, "lexivor-cli " LEXIVOR_VERSION "\n");  // the version of project()
}

#ifdef _WIN32
TEST(CliOnWindows, ADictionaryThatCannotBeOpenedGivesWindowsOwnDescription) {
  test::TempDir dir;
  const std::string missing = (dir.Path() / "missing" / "words.txt").string();
  const std::string folder = dir.Path().string();
  for (auto [path, error] : {std::pair{missing, ERROR_PATH_NOT_FOUND}, std::pair{folder, ERROR_ACCESS_DENIED}}) {
    auto r = Cli({"--length", "5", path});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lexivor-cli: Cannot open file \"" + test::WindowsFullPath(path) + "\". " +
                         test::WindowsDescriptionUtf8(error) + "\n");
  }
}

// Arguments reach the tool in UTF-8 whatever the code page, and the dictionary's Russian
// name reaches the file system.
TEST(CliOnWindows, RussianArgumentsAndFileNames) {
  test::TempDir dir;
  const std::string path = dir.Path().string() + "\\ёжик и слон.txt";
  const std::filesystem::path name(reinterpret_cast<const char8_t*>(path.c_str()));
  ASSERT_TRUE(std::ofstream(name, std::ios::binary) << W("Ёжик\r\nслон\r\n"));
  auto r = Cli({"--first", "Ё", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Ёжик\n");
}
#endif

}  // namespace
}  // namespace lexivor
