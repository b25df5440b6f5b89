// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli --suggest as a user runs it: the lines it prints for a small dictionary (the
// expected lines worked out by colouring every pair by hand's rule), the pool from
// --guesses, hard mode from the conditions, and the refusals.
#include <gtest/gtest.h>

#include <span>

#include "run_cli.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// Five-letter words with а and р repeated, ВАРНА a second spelling of Варна, and кот of
// another length.
constexpr const char* kWords[] = {"арбат", "алмаз", "карта", "парта", "варка", "Варна", "ВАРНА", "кот", "банка"};
// тара has four letters, so it drops out of this pool when the candidates have five. карта stands
// last here but is also in kWords, so a test can see a possible answer move to the front.
constexpr const char* kGuesses[] = {"шмель", "робот", "ткань", "тара", "карта"};

class CliSuggest : public testing::Test {
 protected:
  static std::string Dictionary(const test::TempDir& dir, const char* name, std::span<const char* const> words) {
    std::string text;
    for (const char* w : words) text += W(w) + "\r\n";
    return dir.Write(name, text);
  }
  test::ProgramResult Cli(std::vector<std::string> args) const {
    args.insert(args.begin(), LEXIVOR_CLI);
    args.push_back(dictionary_);
    return test::RunCli(args);
  }

  // Members are initialised in the order declared, so dir_ must stay first: the two files below
  // are written into it.
  test::TempDir dir_;
  const std::string dictionary_ = Dictionary(dir_, "words.txt", kWords);
  const std::string guesses_ = Dictionary(dir_, "guesses.txt", kGuesses);
};

// Every candidate alike (--uniform): the ranking by information, as it always was.
TEST_F(CliSuggest, PrintsTheBestGuessesThenTheNumberOfCandidates) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* out;
    int status;
  } cases[] = {
      {"equal guesses: those that may be the answer first, then dictionary order; ВАРНА is Варна",
       {"--length", "5", "--suggest", "3", "--uniform"},
       "карта\t1.00\t+\nварка\t1.00\t+\nбанка\t1.00\t+\n7\n", 0},
      {"guesses from another list, of the candidates' length only",
       {"--length", "5", "--suggest", "10", "--uniform", "--guesses", guesses_},
       "карта\t1.00\t+\nткань\t1.29\t-\nробот\t1.57\t-\nшмель\t5.29\t-\n7\n", 0},
      {"варка splits the words with т well", {"--has", "т", "--length", "5", "--suggest", "3", "--uniform"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nварка\t1.00\t-\n3\n", 0},
      {"hard mode: a guess uses т", {"--has", "т", "--length", "5", "--suggest", "3", "--uniform", "--hard"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nарбат\t1.67\t+\n3\n", 0},
      {"hard mode: р stays third", {"--pos", "р=3", "--suggest", "7", "--uniform", "--hard"},
       "карта\t1.00\t+\nварка\t1.00\t+\nпарта\t1.50\t+\nВарна\t1.50\t+\n4\n", 0},
      {"hard mode: a mask's р stays third as a position's", {"--mask", "??р??", "--suggest", "7", "--uniform", "--hard"},
       "карта\t1.00\t+\nварка\t1.00\t+\nпарта\t1.50\t+\nВарна\t1.50\t+\n4\n", 0},
      {"hard mode: a yellow т is used as a present one", {"--not-at", "т=1", "--length", "5", "--suggest", "3", "--uniform", "--hard"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nарбат\t1.67\t+\n3\n", 0},
      {"no candidates: only the count", {"--has", "щ", "--length", "5", "--suggest", "2", "--uniform"}, "0\n", 1},
      {"the candidates of a guess (answer Варна)", {"--guess", "арбат=22121", "--suggest", "9", "--uniform"},
       "варка\t1.00\t+\nВарна\t1.00\t+\nкарта\t1.00\t-\nбанка\t1.00\t-\nарбат\t2.00\t-\nалмаз\t2.00\t-\n"
       "парта\t2.00\t-\n2\n", 0},
      {"hard mode after a guess: two а and р used (банка and алмаз lack р)",
       {"--guess", "арбат=22121", "--suggest", "9", "--uniform", "--hard"},
       "варка\t1.00\t+\nВарна\t1.00\t+\nкарта\t1.00\t-\nарбат\t2.00\t-\nпарта\t2.00\t-\n2\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = Cli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
  }
}

// By default the candidates are weighted by the scores of --commonness: банка, the one common
// word, is the first guess, and the rare words stay candidates (the count is all seven).
TEST_F(CliSuggest, WeighsTheCandidatesByTheirCommonnessUnlessUniform) {
  const std::string scores = dir_.Write("scores.txt", W("банка\t990\r\nалмаз\t400\r\n"));
  const auto weighted = Cli({"--length", "5", "--suggest", "1", "--commonness", scores});
  EXPECT_EQ(weighted.out, "банка\t1.00\t+\n7\n");
  EXPECT_EQ(weighted.err, "");
  const auto uniform = Cli({"--length", "5", "--suggest", "1", "--commonness", scores, "--uniform"});
  EXPECT_EQ(uniform.out, "карта\t1.00\t+\n7\n");
  const auto missing = Cli({"--length", "5", "--suggest", "1", "--commonness", (dir_.Path() / "none.txt").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("нет файла частотности слов"), std::string::npos) << missing.err;
}

// A guess admits exactly the words that would colour it the same: a letter yellow twice and
// never grey occurs twice at least, one also grey occurs exactly as often as it is shown.
TEST_F(CliSuggest, GuessesFindTheWordsThatWouldColourThemSo) {
  const struct {
    std::vector<std::string> args;
    const char* out;
    int status;
  } cases[] = {
      {{"--guess", "арбат=22121"}, "варка\nВарна\nВАРНА\n", 0},
      {{"--guess", "карта=12222"}, "арбат\n", 0},                 // two а at least: not варка
      {{"--guess", "карта=12112"}, "алмаз\n", 0},                 // р and т grey
      {{"--guess", "карта=13111"}, "", 1},                          // one а, second: none here
      {{"--guess", "карта=11111", "--guess", "банка=11111"}, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const auto r = Cli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
  }
}

// The report lists the guesses among the game conditions, and the folding of ё.
TEST_F(CliSuggest, TheReportListsTheGuesses) {
  const auto r = Cli({"--guess", "КАРТА=12112", "--guess", "алмаз=33333", "--yo-as-ye", "--report"});
  EXPECT_NE(r.out.find(" => Попытки «5 букв» - карта 12112; алмаз 33333; \n"
                       " => Буквы Е и Ё считаются одной буквой\n"),
            std::string::npos)
      << r.out;
}

// Guesses that no answer colours so are refused before the search, naming the letter.
TEST_F(CliSuggest, ContradictingGuessesAreRefusedNamingTheLetter) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--guess", "карта=11111", "--guess", "весна=11113"}, "lexivor-cli: Цвета буквы «а» в попытках «5 букв» противоречат друг другу !!!\n"},
      {{"--guess", "карта=11112"}, "lexivor-cli: Цвета буквы «а» в попытках «5 букв» противоречат друг другу !!!\n"},
      {{"--guess", "карта=33333", "--guess", "парта=33333"}, "lexivor-cli: Цвета буквы «п» в попытках «5 букв» противоречат друг другу !!!\n"},
      {{"--guess", "ааааа=22222"}, "lexivor-cli: Цвета буквы «а» в попытках «5 букв» противоречат друг другу !!!\n"},
      {{"--guess", "карта=11111", "--guess", "кот=111"}, "lexivor-cli: Попытки «5 букв» разной длины !!!\n"},
      {{"--guess", "карта=11111", "--has", "а"}, "lexivor-cli: Попытки «5 букв» не согласуются с другими условиями поиска !!!\n"},
      {{"--guess", "карта=11111", "--length", "6"}, "lexivor-cli: Длина слова не согласуется с попытками «5 букв» !!!\n"},
      {{"--guess", "карта=31111", "--mask", "а????"},
       "lexivor-cli: Маска не согласуется с попытками «5 букв» !!!\nlexivor-cli: Первая буква слова не согласуется с попытками «5 букв» !!!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const auto r = Cli(c.args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 2);
  }
}

// --yo-as-ye: е and ё are one letter in the guess and the words, and a word spelled both ways
// is found once, as it first stands.
TEST(CliYoAsYe, EAndYoAreOneLetterAndAWordIsFoundOnce) {
  test::TempDir dir;
  std::string text;
  for (const char* w : {"ежик", "ёжик", "ёлка", "елка", "Ёлка", "пенка", "пёнка", "сетка"}) text += W(w) + "\r\n";
  const std::string dictionary = dir.Write("yo.txt", text);
  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"--guess", "ёжик=3333"}, "ёжик\n"},
      {{"--yo-as-ye", "--guess", "ёжик=3333"}, "ежик\n"},
      {{"--yo-as-ye", "--guess", "елка=3333"}, "ёлка\nЁлка\n"},
      {{"--guess", "сётка=13133"}, "пёнка\n"},
      {{"--yo-as-ye", "--guess", "сётка=13133"}, "пенка\n"},
      {{"--yo-as-ye", "--length", "4", "--suggest", "1", "--uniform"}, "ежик\t1.00\t+\n2\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {LEXIVOR_CLI};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(dictionary);
    const auto r = test::RunCli(args);
    EXPECT_EQ(r.out, c.out) << c.args[1];
  }
}

TEST_F(CliSuggest, WordsAreWrittenInTheOutputEncoding) {
  const auto r = Cli({"--length", "5", "--suggest", "1", "--uniform", "--output-encoding", "cp1251"});
  EXPECT_EQ(r.out, W("карта") + "\t1.00\t+\n7\n");
}

TEST_F(CliSuggest, RefusesWhatItCannotRank) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--has", "т", "--suggest", "1"}, "--suggest: найденные слова разной длины; укажите --length или маску без *"},
      {{"--length", "5", "--suggest", "0"}, "--suggest: «0» — не число от 1 до 100000"},
      {{"--length", "5", "--hard"}, "--guesses и --hard задаются только вместе с --suggest"},
      {{"--length", "5", "--guesses", guesses_}, "--guesses и --hard задаются только вместе с --suggest"},
      {{"--length", "5", "--suggest", "1", "--guesses", ""}, "--guesses: укажите имя файла"},
      {{"--length", "5", "--suggest", "1", "--report"}, "--suggest выводит попытки, а не отчёт: уберите --report"},
      {{"--guess", "карта"}, "--guess: «карта» не имеет вида СЛОВО=ЦВЕТА"},
      {{"--guess", "карта=1111"}, "--guess: «карта=1111»: укажите по цифре на букву: 1 серый, 2 жёлтый или 3 зелёный"},
      {{"--guess", "карта=11114"}, "--guess: «карта=11114»: укажите по цифре на букву: 1 серый, 2 жёлтый или 3 зелёный"},
      {{"--guess", "к=1"}, "--guess: «к=1»: в слове от 2 до 25 букв"},
      {{"--guess", "kарта=11111"}, "--guess: «k» — не русская буква"},
      {{"--length", "5", "--yo-as-ye"}, "--yo-as-ye задаётся только вместе с --guess или --suggest"},
      {{"--length", "5", "--uniform"}, "--uniform задаётся только вместе с --suggest"},
  };
  for (const auto& c : cases) {
    const auto r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lexivor-cli: " + c.error + "\n");
  }
}

// Words longer than any guess (a mask of 26 places) ranked nothing and ended the tool on an
// uncaught exception; they are refused as words of different lengths are.
TEST(CliSuggestLong, WordsLongerThanAGuessWereAnAbort) {
  test::TempDir dir;
  std::string a, b, mask;
  for (int i = 0; i < 26; ++i) a += "а", b += "б", mask += "?";
  const std::string dictionary = dir.Write("long.txt", W(a) + "\r\n" + W(b) + "\r\n" + W("кот") + "\r\n");
  const auto r = test::RunCli({LEXIVOR_CLI, "--mask", mask, "--suggest", "1", dictionary});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "lexivor-cli: --suggest: длина найденных слов — 26, а попытка не длиннее 25 букв\n");
}

}  // namespace
}  // namespace lexivor
