// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli as a black box: output, the report, exit status and error texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "lexivor_version.h"
#include "run_cli.h"
#include "test_support.h"
#ifdef _WIN32
#include "windows_support.h"
#else
#include "fifo_writer.h"
#endif

namespace lexivor {
namespace {

using test::RunCli;
using test::W;

// Twelve words in mixed case that most tests here search, so the word lists, their order and the
// total of 12 in the reports all rest on it. Adding, removing or moving a word changes many
// expectations at once; a test that needs other content writes its own file through TempDir.
const std::string kExample = LEXIVOR_DATA_DIR "/worked_example.txt";

test::ProgramResult Cli(std::vector<std::string> args, const std::string* input = nullptr) {
  args.insert(args.begin(), LEXIVOR_CLI);
  return RunCli(args, input);
}

// getline drops the line end and yields no extra item after a final one: "a\n\n" gives {"a", ""}.
// An empty last item in an expected list therefore stands for a blank line that ends the output.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Six conditions must hold together, and a count is exact: "котик" has т third and five letters
// but only one о, so о=2 drops it. "котов" and "КОТОВ" are separate entries and both are printed,
// each in its own case and place.
TEST(Cli, PrintsTheAcceptedWordsAsTheyStandInTheDictionary) {
  auto r = Cli({"--first", "к", "--has", "от", "--not", "а", "--count", "о=2", "--pos", "т=3", "--length", "5", kExample});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "котов\nКотом\nкоток\nКОТОВ\n");
  EXPECT_EQ(r.err, "");
}

// Each run mixes the two spellings of an option, "--length=3" and "--first т" against "--first=Т"
// and "--length 3", so a difference in letter case or in argument form would show as different
// output.
TEST(Cli, LettersInEitherCaseAndTheEqualsForm) {
  auto lower = Cli({"--first", "т", "--length=3", kExample});
  auto upper = Cli({"--first=Т", "--length", "3", kExample});
  EXPECT_EQ(lower.out, "ток\n");
  EXPECT_EQ(upper.out, lower.out);
}

TEST(Cli, ReportFollowsTheWordsAsTheResultPaneShowsIt) {
  auto r = Cli({"--count", "о=2", "--ending", "ок", "--report", kExample});
  // The same count is valid in the next run, so the refusal comes from its pairing with the
  // ending.
  ASSERT_EQ(r.status, 2) << "an ending cannot go with a count";

  r = Cli({"--count", "о=2", "--pos", "т=3", "--report", kExample});
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = SplitLines(r.out);
  lines[6 + 2] = "time";
  // Neither --has nor a first letter was given, yet the report lists О and Т as present: letters
  // named by --count and --pos count as required. "отток" passes with its two т because only о is
  // counted and one т is third.
  EXPECT_EQ(lines, (std::vector<std::string>{"котов", "Котом", "коток", "котова", "отток", "КОТОВ", "", "Затрачено времени на поиск:", "time",
                                             "", "Условие формирования списка:", " => использовать весь словарь", "",
                                             "Заданные условия поиска:", " => Наличие букв в слове - О; Т; ",
                                             " => Количество букв в слове - (О - 2); ", " => Позиции букв в слове - (Т - 3); ",
                                             "", "Всего соответствует запросу - 6", "Всего слов в словаре - 12", ""}));
  // Looks in the raw output, since the time line in the split copy has been overwritten. Only the
  // minutes are fixed, at 00.
  EXPECT_NE(r.out.find(" => 00 м. "), std::string::npos);
}

// Status 1 means a valid search that found nothing, as distinct from 2 for a refused one. Printing
// a report does not turn it into success.
TEST(Cli, ExitsWithOneWhenNoWordIsFound) {
  auto r = Cli({"--ending", "ёж", kExample});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Cli({"--ending", "ёж", "--report", kExample}).status, 1);
}

TEST(Cli, FailedChecksPrintTheirMessagesOnStandardError) {
  auto none = Cli({kExample});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "lexivor-cli: Задайте условие сортировки !!!\n");
  auto empty = Cli({"--first", "", "--has", "", "--length", "5", kExample});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "lexivor-cli: Укажите первую букву слова !!!\n"
                       "lexivor-cli: Укажите буквы которые должны присутствовать в слове !!!\n");
  EXPECT_EQ(empty.out, "");
}

// The name becomes part of the test's name, so GoogleTest needs it unique and made of letters,
// digits or underscores.
struct BadCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // the whole line on standard error
};

class CliBadOptions : public testing::TestWithParam<BadCase> {};

// The prefix and the line end are added here, so a row holds only the text between them. Comparing
// the whole stream also proves that nothing follows the first error.
TEST_P(CliBadOptions, OneClearLineAndStatusTwo) {
  auto r = Cli(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "lexivor-cli: " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadOptions,
    testing::Values(
        BadCase{"UnknownLetter", {"--has", "кq", kExample}, "--has: «q» — не русская буква"},
        BadCase{"CountEleven", {"--count", "о=11", kExample}, "--count: «11» — не число от 1 до 10"},
        BadCase{"CountZero", {"--count", "о=0", kExample}, "--count: «0» — не число от 1 до 10"},
        BadCase{"PositionZero", {"--pos", "т=0", kExample}, "--pos: «0» — не число от 1 до 25"},
        BadCase{"PositionNotANumber", {"--pos", "т=3x", kExample}, "--pos: «3x» — не число от 1 до 25"},
        BadCase{"CountWithoutNumber", {"--count", "о", kExample}, "--count: «о» не имеет вида БУКВА=ЧИСЛО"},
        BadCase{"CountTwoLetters", {"--count", "ок=1", kExample}, "--count: в «ок=1» перед «=» должна быть ровно одна буква"},
        BadCase{"CountSameLetterTwice", {"--count", "о=1,О=2", kExample}, "--count: буква о указана дважды, с числами 1 и 2"},
        BadCase{"LengthOne", {"--length", "1", kExample}, "--length: «1» — не число от 2 до 25"},
        BadCase{"LengthTwentySix", {"--length", "26", kExample}, "--length: «26» — не число от 2 до 25"},
        BadCase{"SixLetterEnding", {"--ending", "абвгде", kExample}, "--ending: укажите от 1 до 5 русских букв"},
        BadCase{"PresentAndAbsent", {"--has", "ок", "--not", "к", kExample},
                "буква к не может быть одновременно присутствующей (--has, --count, --pos) и отсутствующей (--not)"},
        BadCase{"CountedAndAbsent", {"--count", "ё=1", "--not", "Ё", kExample},
                "буква ё не может быть одновременно присутствующей (--has, --count, --pos) и отсутствующей (--not)"},
        BadCase{"FirstAndAbsent", {"--first", "к", "--not", "к", kExample},
                "буква к не может быть одновременно первой (--first) и отсутствующей (--not)"},
        BadCase{"EndingWithAbsence", {"--ending", "ок", "--not", "а", kExample},
                "--ending не задаётся вместе с --has, --not, --count или --pos"},
        BadCase{"MaskWithADigit", {"--mask", "к?т5", kExample},
                "--mask: Маска, позиция 4: «5» — не русская буква и не знак маски"},
        BadCase{"MaskWithALatinLetter", {"--mask", "кoт", kExample},
                "--mask: Маска, позиция 2: «o» — не русская буква и не знак маски"},
        BadCase{"EmptyMask", {"--mask", "", kExample}, "--mask: укажите русские буквы, ?, *, @, # или буквы в скобках"},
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
        BadCase{"NotAtZero", {"--not-at", "а=0", kExample}, "--not-at: «0» — не число от 1 до 25"},
        BadCase{"NotAtWithoutNumber", {"--not-at", "а", kExample}, "--not-at: «а» не имеет вида БУКВА=ЧИСЛО"},
        BadCase{"RackWithAStar", {"--from", "ок*", kExample}, "--from: «*» — не русская буква"},
        BadCase{"EmptyAnagram", {"--anagram", "", kExample}, "--anagram: укажите хотя бы одну русскую букву"},
        BadCase{"UnknownOption", {"--colour", kExample}, "неизвестный параметр «--colour» (см. --help)"},
        BadCase{"MissingValue", {kExample, "--length"}, "--length: не указано значение"},
        BadCase{"UnknownOrder", {"--has", "к", "--sort", "alphabet", kExample},
                "--sort: неизвестный порядок «alphabet» (length, common или dictionary)"},
        BadCase{"CommonnessWithoutSortCommon", {"--commonness", "c.txt", "--sort", "length", kExample},
                "--commonness задаётся только вместе с --sort common, --suggest, --balda, --meaning или --rhyme"},
        BadCase{"StandardInputForTheScoresAndTheDictionary", {"--sort", "common", "--commonness", "-", "-"},
                "стандартный ввод (-) читается только один раз: укажите его только для одного файла"},
        BadCase{"EmptyMeaning", {"--meaning", "", kExample}, "--meaning: укажите русское слово или фразу"},
        BadCase{"MeaningOfBlanksAlone", {"--meaning", "  ", kExample}, "--meaning: укажите русское слово или фразу"},
        BadCase{"MeaningWithADigit", {"--meaning", "клевать 2", kExample},
                "--meaning: «2» — не русская буква и не дефис"},
        BadCase{"UnknownEncoding", {"--encoding", "koi8-r", kExample}, "--encoding: неизвестная кодировка «koi8-r» (cp1251 или utf-8)"},
        BadCase{"NoDictionary", {"--length", "5"}, "не указан СЛОВАРЬ (см. --help)"},
        BadCase{"TwoDictionaries", {"--length", "5", kExample, "other.txt"}, "указано больше одного словаря: «other.txt»"},
        BadCase{"UnknownBuiltIn", {"--length", "5", "--builtin", "verbs"},
                "--builtin: «verbs» — не встроенный словарь (forms, words или nouns)"},
        BadCase{"BuiltInBesidesADictionary", {"--length", "5", "--builtin", "nouns", kExample},
                "заданы и --builtin, и СЛОВАРЬ: укажите один словарь"},
        // Together they were searched as both, or refused with two lines of the search's checks.
        BadCase{"FromWithAnagram", {"--from", "кот", "--anagram", "кота", kExample},
                "--from и --anagram не задаются вместе: укажите что-то одно"},
        BadCase{"FromWithTheSameAnagram", {"--from", "кот", "--anagram", "кот", kExample},
                "--from и --anagram не задаются вместе: укажите что-то одно"},
        // A value's line end or other control character once reached the terminal raw.
        BadCase{"ValueWithALineEnd", {"--length", "5\n", kExample}, "--length: «5\\n» — не число от 2 до 25"},
        BadCase{"ValueWithATab", {"--sort", "length\t", kExample},
                "--sort: неизвестный порядок «length\\t» (length, common или dictionary)"},
        BadCase{"OptionWithATerminalEscape", {"--colour\x1B[31m", kExample}, "неизвестный параметр «--colour\\x1B[31m» (см. --help)"},
        BadCase{"LetterThatIsACarriageReturn", {"--has", "к\r", kExample}, "--has: «\\r» — не русская буква"}
#ifndef _WIN32  // the Windows texts: CliOnWindows below
        ,
        // A byte that is no UTF-8: a Windows command line holds characters, not bytes.
        BadCase{"MaskNotUtf8", {"--mask", "к\xFF", kExample},
                "--mask: Маска, позиция 2: «\uFFFD» — не русская буква и не знак маски"},
        BadCase{"MaskCharacterBeyondTheCodePage", {"--mask", "к?ü", kExample},
                "--mask: Маска, позиция 3: «\uFFFD» — не русская буква и не знак маски"},
        BadCase{"MissingDictionary", {"--length", "5", "/nonexistent/words.txt"},
                "Cannot open file \"/nonexistent/words.txt\". Файл не найден"},
        BadCase{"FolderAsDictionary", {"--length", "5", "/tmp"}, "Cannot open file \"/tmp\". Это папка, а не файл"},
        BadCase{"StandardInputTwice", {"--meaning", "кот", "--thesaurus", "-", "-"},
                "стандартный ввод (-) читается только один раз: укажите его только для одного файла"},
        BadCase{"MissingThesaurus", {"--meaning", "сон", "--thesaurus", "/nonexistent/th.idx", kExample},
                "Cannot open file \"/nonexistent/th.idx\". Файл не найден"},
        BadCase{"ValueNotUtf8", {"--sort", "\xFF\xFE", kExample}, "--sort: неизвестный порядок «\\xFF\\xFE» (length, common или dictionary)"},
        BadCase{"DictionaryNameWithALineEnd", {"--length", "5", "/nonexistent/a\nb.txt"},
                "Cannot open file \"/nonexistent/a\\nb.txt\". Файл не найден"}
#endif
        ),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// A repeated option once kept only its last value: --has к --has т searched --has т.
INSTANTIATE_TEST_SUITE_P(
    RepeatedOptions, CliBadOptions,
    testing::Values(
        BadCase{"Length", {"--length", "5", "--length=6", kExample}, "--length указан дважды с разными значениями, «5» и «6»"},
        BadCase{"Mask", {"--mask", "к????", "--mask", "т??", kExample},
                "--mask указан дважды с разными значениями, «к????» и «т??»"},
        BadCase{"Ending", {"--ending", "ок", "--ending", "ик", kExample},
                "--ending указан дважды с разными значениями, «ок» и «ик»"},
        BadCase{"From", {"--from", "кот", "--from", "кит", kExample},
                "--from указан дважды с разными значениями, «кот» и «кит»"},
        BadCase{"Anagram", {"--anagram", "кот", "--anagram", "коты", kExample},
                "--anagram указан дважды с разными значениями, «кот» и «коты»"},
        BadCase{"BuiltIn", {"--length", "5", "--builtin", "nouns", "--builtin", "words"},
                "--builtin указан дважды с разными значениями, «nouns» и «words»"},
        BadCase{"Encoding", {"--encoding", "cp1251", "--encoding", "utf-8", kExample},
                "--encoding указан дважды с разными значениями, «cp1251» и «utf-8»"},
        BadCase{"OutputEncoding", {"--output-encoding", "utf8", "--output-encoding", "cp1251", kExample},
                "--output-encoding указан дважды с разными значениями, «utf8» и «cp1251»"},
        BadCase{"Sort", {"--sort", "length", "--sort", "dictionary", kExample},
                "--sort указан дважды с разными значениями, «length» и «dictionary»"},
        BadCase{"Meaning", {"--meaning", "сон", "--meaning", "спать", kExample},
                "--meaning указан дважды с разными значениями, «сон» и «спать»"},
        BadCase{"Thesaurus", {"--thesaurus", "a.idx", "--thesaurus", "b.idx", kExample},
                "--thesaurus указан дважды с разными значениями, «a.idx» и «b.idx»"},
        BadCase{"Suggest", {"--suggest", "3", "--suggest", "4", kExample},
                "--suggest указан дважды с разными значениями, «3» и «4»"},
        BadCase{"Guesses", {"--guesses", "a.txt", "--guesses", "b.txt", kExample},
                "--guesses указан дважды с разными значениями, «a.txt» и «b.txt»"},
        BadCase{"ValueWithACarriageReturn", {"--thesaurus", "a\r", "--thesaurus", "b", kExample},
                "--thesaurus указан дважды с разными значениями, «a\\r» и «b»"},
        // The entries of --count and --pos add up, but a letter's row holds one number.
        BadCase{"CountOfOneLetterTwoWays", {"--count", "о=1", "--count", "о=2", kExample},
                "--count: буква о указана дважды, с числами 1 и 2"},
        BadCase{"Commonness", {"--sort", "common", "--commonness", "a.txt", "--commonness", "b.txt", kExample},
                "--commonness указан дважды с разными значениями, «a.txt» и «b.txt»"},
        BadCase{"PositionOfOneLetterTwoWays", {"--pos", "т=3", "--pos=Т=1", kExample},
                "--pos: буква т указана дважды, с числами 3 и 1"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// Letter and list options add up: given twice, they search what one option with both values
// does (the last value alone finds other words in each case).
TEST(Cli, RepeatedLetterOptionsAddUp) {
  const struct {
    std::vector<std::string> repeated, once;
    std::string out;
  } cases[] = {
      {{"--has", "т", "--has", "а"}, {"--has", "та"}, "катод\nкотова\n"},
      {{"--not", "а", "--not", "и"}, {"--not", "аи"}, "котов\nКотом\nкоток\nкросс\nток\n\nотток\nКОТОВ\n"},
      {{"--first", "т", "--first", "о", "--length", "3"}, {"--first", "то", "--length", "3"}, "ток\n"},
      {{"--count", "о=2", "--count", "т=1"}, {"--count", "о=2,т=1"}, "котов\nКотом\nкоток\nкотова\nКОТОВ\n"},
      {{"--pos", "т=3", "--pos", "к=1"}, {"--pos", "т=3,к=1"}, "котов\nКотом\nкоток\nкотик\nкатод\nкотова\nКОТОВ\n"},
      {{"--not-at", "о=2", "--not-at", "о=4"}, {"--not-at", "о=2,о=4"}, "кросс\n"},
      {{"--count", "о=2", "--count", "О=2"}, {"--count", "о=2"}, "котов\nКотом\nкоток\nкотова\nотток\nКОТОВ\n"},
  };
  for (const auto& c : cases) {
    auto repeated = c.repeated, once = c.once;
    repeated.push_back(kExample);
    once.push_back(kExample);
    SCOPED_TRACE(c.repeated[0] + " " + c.repeated[1] + " " + c.repeated[2] + " " + c.repeated[3]);
    auto r = Cli(repeated);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(Cli(once).out, c.out);
  }
}

// An option that holds one value may be given again with the same value (in another spelling
// too); the search is the one the option makes once.
TEST(Cli, ASingleValueOptionGivenTwiceWithTheSameValue) {
  const std::string thesaurus = LEXIVOR_THESAURUS_FIXTURE;
  const std::string words = LEXIVOR_DATA_DIR "/thesaurus/words.txt";
  const struct {
    std::vector<std::string> repeated, once;
  } cases[] = {
      {{"--length", "5", "--length=05", "--has", "т", kExample}, {"--length", "5", "--has", "т", kExample}},
      {{"--mask", "к?т??", "--mask", "К?Т??", kExample}, {"--mask", "к?т??", kExample}},
      {{"--ending", "ок", "--ending", "ОК", kExample}, {"--ending", "ок", kExample}},
      {{"--from", "котко", "--from", "октко", kExample}, {"--from", "котко", kExample}},
      {{"--anagram", "окт", "--anagram", "ТОК", kExample}, {"--anagram", "окт", kExample}},
      {{"--encoding", "cp1251", "--encoding", "windows-1251", "--has", "т", kExample}, {"--has", "т", kExample}},
      {{"--output-encoding", "utf-8", "--output-encoding", "utf8", "--has", "т", kExample}, {"--has", "т", kExample}},
      {{"--sort", "length", "--sort", "length", "--has", "т", kExample}, {"--sort", "length", "--has", "т", kExample}},
      {{"--meaning", "спать", "--meaning", "Спать", "--thesaurus", thesaurus, "--thesaurus", thesaurus, words},
       {"--meaning", "спать", "--thesaurus", thesaurus, words}},
      {{"--length", "5", "--suggest", "2", "--suggest", "2", "--guesses", kExample, "--guesses", kExample, kExample},
       {"--length", "5", "--suggest", "2", kExample}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.repeated[0] + " " + c.repeated[1] + " " + c.repeated[2] + " " + c.repeated[3]);
    auto repeated = Cli(c.repeated);
    auto once = Cli(c.once);
    EXPECT_EQ(repeated.status, 0) << repeated.err;
    EXPECT_EQ(repeated.err, "");
    EXPECT_NE(repeated.out, "");
    EXPECT_EQ(repeated.out, once.out);
  }
}

// A file that is no index of words by meaning knew no word, and the user was told that the
// word was missing from the thesaurus.
TEST(Cli, AFileThatIsNoThesaurusIsNamedNotTheWord) {
  test::TempDir dir;
  const std::vector<std::string> files = {
      dir.Write("empty.idx", ""),
      dir.Write("noise.idx", std::string("\x00\xFF\x13|\x80\n\x7F|\x01\x02", 10)),
      dir.Write("utf16.idx", std::string("\xFF\xFE\x30\x04|\x00\x3D\x04\x3E\x04\r\x00\n\x00", 14)),
      dir.Write("utf8.idx", "сон|дрёма|сновидение\r\n"),  // the right lines in the wrong encoding
      dir.Write("key-alone.idx", W("сон\r\n")),
      dir.Write("empty-word.idx", W("сон||дрёма\r\n")),
      kExample,  // a word list
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    auto r = Cli({"--meaning", "сон", "--thesaurus", file, kExample});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lexivor-cli: Файл «" + file + "» не является словарём синонимов\n");
  }
  // An index of one entry is an index.
  auto known = Cli({"--meaning", "сон", "--thesaurus", dir.Write("one.idx", W("сон|дрёма|кто-то\n")), kExample});
  EXPECT_EQ(known.status, 1) << known.err;
  EXPECT_EQ(known.err, "");
}

// --meaning with the index of words by relation: a phrase is a clue, its words come most likely
// first unless --sort is given, the report names the relation, and an index of an older set-up
// (the thesaurus's own format, no header) is refused, named.
TEST(Cli, MeaningTakesAPhraseAndRanksItsWordsByRelation) {
  test::TempDir dir;
  const std::string relations = dir.Write(
      "relations.idx", W("#lexivor-relations 1\r\nптица|k90:сокол|k60:ястреб|p30:клюв\r\nхищная птица|k99:ястреб|k50:сокол\r\n"));
  const std::string thesaurus = LEXIVOR_THESAURUS_FIXTURE;
  const std::string words = dir.Write("words.txt", W("клюв\r\nсокол\r\nястреб\r\n"));
  auto r = Cli({"--meaning", "хищная птица", "--relations", relations, "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ястреб\nсокол\nклюв\n");  // the phrase's words, then its head noun's
  r = Cli({"--meaning", "хищная птица", "--sort", "dictionary", "--relations", relations, "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.out, "клюв\nсокол\nястреб\n");
  r = Cli({"--meaning", "Птица", "--length", "4", "--report", "--relations", relations, "--thesaurus", thesaurus, words});
  EXPECT_NE(r.out.find("По смыслу: «птица» — найдено целиком; связь: часть\n"), std::string::npos) << r.out;
  r = Cli({"--meaning", "певчая птица", "--report", "--relations", relations, "--thesaurus", thesaurus, words});
  EXPECT_NE(r.out.find("По смыслу: «певчая птица» — найдено по слову «птица»; связь: вид, часть\n"), std::string::npos)
      << r.out;
  r = Cli({"--meaning", "синяя абырвалга", "--relations", relations, "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: Не найдено ни фразы «синяя абырвалга», ни слов «синяя», «абырвалга» ни в словаре "
                   "синонимов, ни в указателе связей\n");
  r = Cli({"--meaning", "птица", "--relations", thesaurus, "--thesaurus", thesaurus, words});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: Файл «" + thesaurus + "» не является указателем связей этой версии\n");
}

// A clue's words of one relation score come the common one first, by the scores --commonness
// names (else the built-in ones); scores that know neither word, or --sort, keep the list's order.
TEST(Cli, MeaningRanksTheCommonWordOfLikeScoresFirstUnlessSortIsGiven) {
  test::TempDir dir;
  const std::string relations = dir.Write("relations.idx", W("#lexivor-relations 1\r\nфрукт|k25:папайя|k25:яблоко\r\n"));
  const std::string thesaurus = LEXIVOR_THESAURUS_FIXTURE;
  const std::string words = dir.Write("words.txt", W("папайя\r\nяблоко\r\n"));
  const std::string scores = dir.Write("scores.txt", W("папайя\t743\r\nяблоко\t940\r\n"));
  const std::string neither = dir.Write("neither.txt", W("кот\t5\r\n"));
  const auto clue = [&](std::vector<std::string> more) {
    std::vector<std::string> args{"--meaning", "фрукт", "--relations", relations, "--thesaurus", thesaurus};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back(words);
    return Cli(args);
  };
  auto r = clue({"--commonness", scores});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "яблоко\nпапайя\n");
  EXPECT_EQ(clue({"--commonness", neither}).out, "папайя\nяблоко\n");
  EXPECT_EQ(clue({"--commonness", scores, "--sort", "dictionary"}).out, "папайя\nяблоко\n");
  r = clue({"--commonness", (dir.Path() / "missing.txt").string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("нет файла частотности слов"), std::string::npos) << r.err;
}

// --guesses of a file without one word of the candidates' length ranked nothing and printed
// the number of candidates alone, with status 0.
TEST(Cli, GuessesWithoutAWordOfTheLengthAreRefused) {
  test::TempDir dir;
  const std::vector<std::string> files = {
      dir.Write("empty.txt", ""),
      dir.Write("utf16.txt", std::string("\xFF\xFE\x3A\x04\x3E\x04\x42\x04\x3E\x04\x32\x04\r\x00\n\x00", 16)),
      dir.Write("binary.txt", std::string("\x01\x02\x03\x04\x05\n\x00\xFF", 8)),
      dir.Write("short.txt", W("кот\r\nпёс\r\n")),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    auto r = Cli({"--length", "5", "--suggest", "3", "--guesses", file, kExample});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lexivor-cli: --guesses: в «" + file + "» нет ни одного слова длины 5\n");
  }
  auto one = Cli({"--length", "5", "--suggest", "3", "--guesses", dir.Write("one.txt", W("котов\r\n")), kExample});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, "котов\t1.25\t+\n8\n");
}

// The search's refusals came without the tool's name and, with --output-encoding cp1251, in
// Windows-1251 on standard error: they are the tool's errors, in UTF-8 like the others.
TEST(Cli, RefusalsOfTheSearchAreTheToolsErrorsInUtf8) {
  for (const char* encoding : {"utf-8", "cp1251"}) {
    SCOPED_TRACE(encoding);
    auto none = Cli({"--output-encoding", encoding, kExample});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "lexivor-cli: Задайте условие сортировки !!!\n");
    auto two = Cli({"--output-encoding", encoding, "--mask", "к??", "--length", "5", "--not", "к", kExample});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.err, "lexivor-cli: Длина слова не согласуется с маской или набором букв !!!\n"
                       "lexivor-cli: Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\n");
    EXPECT_EQ(two.out, "");
  }
}

#ifndef _WIN32
// --help and --version into a full device said nothing and exited 0.
TEST(Cli, HelpAndVersionThatCannotBeWrittenFail) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  const std::string err = (dir.Path() / "err.txt").string();
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const std::string command = std::string("'") + LEXIVOR_CLI + "' " + option + " >/dev/full 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(err);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "lexivor-cli: не удаётся записать вывод\n");
  }
}
#endif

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
  // The six-letter word comes first and "ток" last; the seven five-letter words between them keep
  // their dictionary order, with "КОТОВ" still apart from "котов".
  auto sorted = Cli({"--has", "т", "--sort", "length", kExample});
  EXPECT_EQ(sorted.status, 0) << sorted.err;
  EXPECT_EQ(sorted.out, "котова\nкотов\nКотом\nкоток\nкотик\nкатод\nотток\nКОТОВ\nток\n");
  // Naming the dictionary order gives the same output as leaving --sort out, so it is the default.
  EXPECT_EQ(Cli({"--has", "т", "--sort", "dictionary", kExample}).out, Cli({"--has", "т", kExample}).out);

  // Starts at the time heading, which drops the words whose order differs, and overwrites item 1,
  // the time itself.
  auto report = [](const std::string& out) {
    auto lines = SplitLines(out.substr(out.find("Затрачено")));
    lines.at(1) = "time";
    return lines;
  };
  auto withReport = Cli({"--mask", "*о*", "--sort", "length", "--report", kExample});
  auto plain = Cli({"--mask", "*о*", "--report", kExample});
  ASSERT_EQ(withReport.status, 0) << withReport.err;
  EXPECT_EQ(report(withReport.out), report(plain.out));
  // The report comparison cannot see the words, so this shows that sorting took place: in
  // dictionary order "котов" stands before "котова".
  EXPECT_EQ(withReport.out.substr(0, withReport.out.find("\n")), "котова");
}

const std::string kCommonness = LEXIVOR_DATA_DIR "/commonness/russian-commonness.txt";
const std::string kSmallWords = LEXIVOR_DATA_DIR "/small_russian_words.txt";

// --sort common: the most common first by the scores of --commonness, whatever the word's case
// and ё (Котом, котёнок), equal scores and the words the scores lack (коток, клок, короток) in
// dictionary order; the report counts the same words in the same lines.
TEST(Cli, SortCommonMostCommonFirstAndTheReportUnchanged) {
  auto sorted = Cli({"--first", "к", "--sort", "common", "--commonness", kCommonness, kSmallWords});
  EXPECT_EQ(sorted.status, 0) << sorted.err;
  EXPECT_EQ(sorted.out,
            "кот\nкошка\nкнига\nкино\nкотёнок\nкотик\nколос\nКОЛОС\nкотов\nКотом\nколокол\nколобок\nкоток\nклок\n"
            "короток\n");
  // ёлка and its spelling without ё, берёза and береза, one score each
  EXPECT_EQ(Cli({"--has", "л", "--has", "к", "--length", "4", "--sort=common", "--commonness", kCommonness, kSmallWords}).out,
            "ёлка\nклок\n");
  EXPECT_EQ(Cli({"--mask", "бер?за", "--sort", "common", "--commonness", kCommonness, kSmallWords}).out, "берёза\nбереза\n");

  auto report = [](const std::string& out) {
    auto lines = SplitLines(out.substr(out.find("Затрачено")));
    lines.at(1) = "time";
    return lines;
  };
  auto withReport = Cli({"--first", "к", "--sort", "common", "--commonness", kCommonness, "--report", kSmallWords});
  auto plain = Cli({"--first", "к", "--report", kSmallWords});
  ASSERT_EQ(withReport.status, 0) << withReport.err;
  EXPECT_EQ(report(withReport.out), report(plain.out));
  EXPECT_EQ(withReport.out.substr(0, withReport.out.find("\n")), "кот");
}

// --sort common with no scores to order by: never the dictionary's order as if it were the
// one asked for, but an error, status 2.
TEST(Cli, SortCommonWithoutItsScoresIsRefusedInRussian) {
  auto missing = Cli({"--first", "к", "--sort", "common", "--commonness", "/nonexistent/russian-commonness.txt", kSmallWords});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "lexivor-cli: --sort common: нет файла частотности слов «/nonexistent/russian-commonness.txt»\n");
  auto noScores = Cli({"--first", "к", "--sort", "common", "--commonness", kSmallWords, kSmallWords});
  EXPECT_EQ(noScores.status, 2);
  EXPECT_EQ(noScores.err, "lexivor-cli: Файл «" + kSmallWords + "» не является списком частотности слов\n");
}

// A rack's, an anagram's and a meaning's words most common first.
TEST(Cli, SortCommonOrdersRacksAnagramsAndMeanings) {
  EXPECT_EQ(Cli({"--from", "олкот", "--sort", "common", "--commonness", kCommonness, kSmallWords}).out, "ток\nкот\nлото\n");
  EXPECT_EQ(Cli({"--from", "олкот", kSmallWords}).out, "кот\nток\nлото\n");
  EXPECT_EQ(Cli({"--anagram", "кот", "--sort", "common", "--commonness", kCommonness, kSmallWords}).out, "ток\nкот\n");
  auto meaning = Cli({"--meaning", "спать", "--sort", "common", "--commonness", kCommonness, "--thesaurus",
                      LEXIVOR_THESAURUS_FIXTURE, LEXIVOR_DATA_DIR "/thesaurus/words.txt"});
  EXPECT_EQ(meaning.status, 0) << meaning.err;
  EXPECT_EQ(meaning.out, "почивать\nдремать\nдрыхнуть\nбодрствовать\n");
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
  EXPECT_EQ(r.err, "lexivor-cli: Слово «кот» не найдено в словаре синонимов\n");
  EXPECT_EQ(r.out, "");
}

// --rhyme: the rhymes in the dictionary, exact ones first, with the other conditions; the
// stress a word marks (a capital vowel, an acute accent) choosing a homograph's rhymes; the
// word and its own forms left out; a word the data lacks stressed by espeak-ng, or refused
// with how to mark it when espeak-ng is not there; each group the commoner first. The built-in
// scores would order the fixture's words by the language's counts: scores that tell none of
// them apart keep the dictionary's order.
class CliRhyme : public testing::Test {
 protected:
  test::ProgramResult Rhyme(std::vector<std::string> args) {
    args.insert(args.begin(), {"--stress", stress, "--commonness", flat});
    args.push_back(words);
    return Cli(args);
  }
  test::TempDir dir;
  // Families: 1 замок (both stresses), 2 любовь, 3 плод; the others one each.
  const std::string stress = dir.Write(
      "stress.txt", W("бровь\t3\t4\r\nвновь\t3\t5\r\nдомов\t4\t6\r\nзамка\t5\t1\r\nзамок\t4,2\t1\r\n"
                      "кровь\t3\t7\r\nлюбви\t5\t2\r\nлюбовь\t4\t2\r\nмамок\t2\t8\r\nновь\t2\t13\r\nплоды\t5\t3\r\n"
                      "плод\t3\t3\r\nпот\t2\t9\r\nрок\t2\t10\r\nрот\t2\t11\r\nсамок\t2\t12\r\n"));
  const std::string words = dir.Write("words.txt", W("бровь\nвновь\nдомов\nзамка\nзамок\nкровь\nлюбви\nлюбовь\n"
                                                     "мамок\nновь\nплод\nплоды\nпот\nрок\nрот\nсамок\n"));
  const std::string flat = dir.Write("flat.txt", W("ёж\t1\r\n"));
};

TEST_F(CliRhyme, EachGroupIsTheCommonerFirst) {
  const std::string scores = dir.Write("scores.txt", W("кровь\t800\r\nвновь\t600\r\nдомов\t900\r\n"));
  auto r = Cli({"--rhyme", "любовь", "--stress", stress, "--commonness", scores, words});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "кровь\nвновь\nбровь\nновь\nдомов\n");  // домов, near, after the exact ones
  r = Cli({"--rhyme", "любовь", "--stress", stress, "--commonness", dir.Path().string() + "/none.txt", words});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
}

TEST_F(CliRhyme, ExactRhymesFirstThenNearOnesWithTheOtherConditions) {
  auto r = Rhyme({"--rhyme", "любовь"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "бровь\nвновь\nкровь\nновь\nдомов\n");  // домов near; любви, its own form, not at all
  EXPECT_EQ(Rhyme({"--rhyme", "любовь", "--length", "5"}).out, "бровь\nвновь\nкровь\nдомов\n");
  EXPECT_EQ(Rhyme({"--rhyme", "любовь", "--first", "вд"}).out, "вновь\nдомов\n");
  EXPECT_EQ(Rhyme({"--rhyme", "плод", "--length", "3"}).out, "пот\nрот\n");  // плод—пот: д devoiced
}

TEST_F(CliRhyme, TheMarkedStressChoosesAHomographsRhymes) {
  EXPECT_EQ(Rhyme({"--rhyme", "замОк"}).out, "рок\n");
  EXPECT_EQ(Rhyme({"--rhyme", "зАмок"}).out, "мамок\nсамок\n");
  EXPECT_EQ(Rhyme({"--rhyme", "за\xCC\x81мок"}).out, "мамок\nсамок\n");  // an acute accent after а
  EXPECT_EQ(Rhyme({"--rhyme", "замок"}).out, "рок\n");  // the data's first stress
  auto r = Rhyme({"--rhyme", "зам\xCC\x81ок"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: --rhyme: знак ударения стоит не после гласной\n");
}

// A word list given for the stress data would have left every word without rhymes.
TEST_F(CliRhyme, AFileOfNoStressDataIsNamed) {
  auto r = Cli({"--rhyme", "замок", "--stress", words, words});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: Файл «" + words + "» не является данными об ударениях\n");
  EXPECT_EQ(r.out, "");
}

#ifndef _WIN32
// PATH for the length of a test: a folder that holds an espeak-ng of the test's own, or none.
class PathFor {
 public:
  explicit PathFor(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", folder.c_str(), 1);
  }
  ~PathFor() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST_F(CliRhyme, AWordTheDataLacksIsStressedByEspeakOrRefused) {
  {
    const PathFor none((dir.Path() / "nothing").string());
    auto r = Rhyme({"--rhyme", "тамок"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lexivor-cli: Ударение в слове «тамок» неизвестно: отметьте ударную гласную заглавной "
                     "буквой (замОк)\n");
    EXPECT_EQ(r.out, "");
    // a marked stress needs no program (замок is stressed both ways)
    // замок rhymes as за́мок, its less usual stress: after the others
    EXPECT_EQ(Rhyme({"--rhyme", "дАмок"}).out, "мамок\nсамок\nзамок\n");
    EXPECT_EQ(Rhyme({"--rhyme", "брод"}).out, "плод\nпот\nрот\n") << "nor a word of one vowel";
  }
  // an espeak-ng that stresses every word on its second vowel, as its IPA says (and logs the
  // arguments it was given)
  const std::string bin = (dir.Path() / "bin").string();
  std::filesystem::create_directories(bin);
  const std::string espeak = bin + "/espeak-ng";
  std::ofstream(espeak) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << bin << "/args\nprintf ' z\xCA\x8C" "m\xCB\x88ok\\n'\n";
  std::filesystem::permissions(espeak, std::filesystem::perms::owner_all);
  const PathFor fake(bin + ":/bin:/usr/bin");
  auto r = Rhyme({"--rhyme", "тамок"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "замок\nрок\n");
  std::ifstream log(bin + "/args");
  const std::string args((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(args, "-q\n-v\nru\n--ipa\nтамок\n");
}

// An espeak-ng that never answers held the tool (and would hold the window's look-ups) for
// good: it is stopped after a few seconds, and the word refused as if there were none.
TEST_F(CliRhyme, AnEspeakThatNeverAnswersIsStopped) {
  const std::string bin = (dir.Path() / "bin").string();
  std::filesystem::create_directories(bin);
  const std::string espeak = bin + "/espeak-ng";
  std::ofstream(espeak) << "#!/bin/sh\nexec sleep 600\n";
  std::filesystem::permissions(espeak, std::filesystem::perms::owner_all);
  const PathFor fake(bin + ":/bin:/usr/bin");
  auto r = Rhyme({"--rhyme", "тамок"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: Ударение в слове «тамок» неизвестно: отметьте ударную гласную заглавной "
                   "буквой (замОк)\n");
}
#endif

TEST(Cli, ConditionsThatCanNeverMatchAreRefused) {
  auto r = Cli({"--mask", "к??", "--length", "5", "--anagram", "кот", "--not", "т", kExample});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: Длина слова не согласуется с маской или набором букв !!!\n"
                   "lexivor-cli: Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\n");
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
  EXPECT_EQ(e.err, "lexivor-cli: " + bad + ": строка 3 — не UTF-8 или содержит знак, которого нет в кодировке Windows-1251\n");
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
  // In Windows-1251 о is the byte EE, while UTF-8 writes it as D0 BE, so a forced wrong encoding
  // finds nothing and ends with status 1.
  auto forced = Cli({"--encoding", "cp1251", "--has", "о", utf8});
  EXPECT_EQ(forced.status, 1) << "the UTF-8 bytes read as Windows-1251 hold no о";
  // The opposite case: a Windows-1251 list with no encoding named is still read correctly, and the
  // output is UTF-8 by default.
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
  EXPECT_EQ(r.err, "lexivor-cli: " + path + ": чтение остановлено в строке 2 на байте NUL; не прочитано байтов: 13\n");
}

// A search of the whole list (no first letter, no length) reads a regular file again; a
// pipe was read once, and that reading is the dictionary.
TEST(Cli, ADashReadsStandardInputOnceEvenForAWholeListSearch) {
  const std::string cp1251 = W("кот\r\nобъём\r\nдом\r\nподъезд\r\n");
  const std::string utf8 = "кот\nобъём\nдом\nподъезд\n";
  std::vector<std::string> names = {"-"};
#ifndef _WIN32
  names.push_back("/dev/stdin");  // as `cat list | lexivor-cli … /dev/stdin` names it
#endif
  for (const std::string& name : names)
    for (const std::string* bytes : {&cp1251, &utf8}) {
      SCOPED_TRACE(name + (bytes == &utf8 ? ", UTF-8" : ", Windows-1251"));
      auto r = Cli({"--has", "ъ", name}, bytes);
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "объём\nподъезд\n");
      EXPECT_EQ(r.err, "");
    }
  auto report = Cli({"--has", "ъ", "--report", "-"}, &cp1251);
  EXPECT_NE(report.out.find(" => использовать весь словарь"), std::string::npos) << report.out;
}

#ifndef _WIN32
TEST(Cli, AFifoWithAWriterIsReadOnce) {
  test::TempDir dir;
  const std::string fifo = test::MakeFifo(dir.Path());
  ASSERT_FALSE(fifo.empty());
  test::FifoWriter writer(fifo, W("кот\r\nобъём\r\nдом\r\nподъезд\r\n"));
  auto r = Cli({"--has", "ъ", fifo});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "объём\nподъезд\n");
}

// Each list the tool reads is refused after the short wait, instead of hanging the tool.
TEST(Cli, AFifoWithoutAWriterIsRefused) {
  test::TempDir dir;
  const std::string fifo = test::MakeFifo(dir.Path());
  ASSERT_FALSE(fifo.empty());
  const std::string message = "lexivor-cli: Cannot open file \"" + fifo + "\". Никто не пишет в канал\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--has", "к", fifo},
                                               {"--meaning", "кот", "--thesaurus", fifo, kExample},
                                               {"--length", "5", "--suggest", "3", "--guesses", fifo, kExample}}) {
    auto r = Cli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.err, message) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
  }
}

// An endless device is read up to its first NUL byte, as the list's text ends there.
TEST(Cli, DevZeroEndsAtItsFirstByte) {
  auto list = Cli({"--has", "к", "/dev/zero"});
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.err, "lexivor-cli: /dev/zero: чтение остановлено в строке 1 на байте NUL; остаток не прочитан\n");
  auto thesaurus = Cli({"--meaning", "кот", "--thesaurus", "/dev/zero", kExample});
  EXPECT_EQ(thesaurus.status, 2);
  EXPECT_EQ(thesaurus.err, "lexivor-cli: Файл «/dev/zero» не является словарём синонимов\n");
  auto guesses = Cli({"--length", "5", "--suggest", "3", "--guesses", "/dev/zero", kExample});
  EXPECT_EQ(guesses.status, 2);
  EXPECT_EQ(guesses.err, "lexivor-cli: --guesses: в «/dev/zero» нет ни одного слова длины 5\n");
}
#endif

// With presence as the only condition the search runs over the whole dictionary and reads the file
// a second time. Were that read done as Windows-1251, no о would match.
TEST(Cli, WholeDictionarySearchReadsTheFileAgainWithTheSameEncoding) {
  test::TempDir dir;
  const std::string utf8 = dir.Write("utf8.txt", "кот\nдом\n");
  auto r = Cli({"--encoding", "utf-8", "--has", "о", utf8});
  EXPECT_EQ(r.out, "кот\nдом\n");
}

TEST(Cli, HelpAndVersion) {
  auto help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Использование: lexivor-cli [ПАРАМЕТРЫ] СЛОВАРЬ\n", 0), 0u);
  EXPECT_NE(help.out.find("--count Б=N"), std::string::npos);
  for (const char* option : {"--mask МАСКА", "--not-at Б=N", "--from БУКВЫ", "--anagram БУКВЫ"})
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
  // The char8_t cast makes the path read the bytes as UTF-8; from plain char it would use the code
  // page and could create a differently named file.
  const std::filesystem::path name(reinterpret_cast<const char8_t*>(path.c_str()));
  // The stream is a temporary, closed at the end of this statement, so the words are on disk
  // before the tool starts.
  ASSERT_TRUE(std::ofstream(name, std::ios::binary) << W("Ёжик\r\nслон\r\n"));
  auto r = Cli({"--first", "Ё", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Ёжик\n");
}
#endif

}  // namespace
}  // namespace lexivor
