// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli --suggest as a user runs it: the lines it prints for a small dictionary (the
// expected lines worked out by colouring every pair by hand's rule), the pool from
// --guesses, hard mode from the conditions, and the refusals.
#include <gtest/gtest.h>

#include <span>

#include "run_program.h"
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
  // The folder is a parameter because the calls come from member initializers, while the fixture
  // is still being built.
  static std::string Dictionary(const test::TempDir& dir, const char* name, std::span<const char* const> words) {
    std::string text;
    for (const char* w : words) text += W(w) + "\r\n";
    return dir.Write(name, text);
  }
  // The program path goes first and the dictionary last, so a case lists just the options between
  // them.
  test::ProgramResult Cli(std::vector<std::string> args) const {
    args.insert(args.begin(), LEXIVOR_CLI);
    args.push_back(dictionary_);
    return test::RunProgram(args);
  }

  // Members are initialised in the order declared, so dir_ must stay first: the two files below
  // are written into it.
  test::TempDir dir_;
  const std::string dictionary_ = Dictionary(dir_, "words.txt", kWords);
  const std::string guesses_ = Dictionary(dir_, "guesses.txt", kGuesses);
};

TEST_F(CliSuggest, PrintsTheBestGuessesThenTheNumberOfCandidates) {
  // The number is the average count of words left after the guess: the squares of the group sizes,
  // added up and divided by the number of candidates. ткань splits the 7 words into one pair
  // (арбат, парта) and five singles, (4 + 5) / 7 = 1.29; шмель sets just алмаз apart, (36 + 1) / 7
  // = 5.29. A + marks a guess that is itself a candidate.
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* out;
    int status;
  } cases[] = {
      {"equal guesses: those that may be the answer first, then dictionary order; ВАРНА is Варна",
       {"--length", "5", "--suggest", "3"},
       "карта\t1.00\t+\nварка\t1.00\t+\nбанка\t1.00\t+\n7\n", 0},
      {"guesses from another list, of the candidates' length only",
       {"--length", "5", "--suggest", "10", "--guesses", guesses_},
       "карта\t1.00\t+\nткань\t1.29\t-\nробот\t1.57\t-\nшмель\t5.29\t-\n7\n", 0},
      {"варка splits the words with т well", {"--has", "т", "--length", "5", "--suggest", "3"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nварка\t1.00\t-\n3\n", 0},
      {"hard mode: a guess uses т", {"--has", "т", "--length", "5", "--suggest", "3", "--hard"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nарбат\t1.67\t+\n3\n", 0},
      {"hard mode: р stays third", {"--pos", "р=3", "--suggest", "7", "--hard"},
       "карта\t1.00\t+\nварка\t1.00\t+\nпарта\t1.50\t+\nВарна\t1.50\t+\n4\n", 0},
      {"hard mode: a mask's р stays third as a position's", {"--mask", "??р??", "--suggest", "7", "--hard"},
       "карта\t1.00\t+\nварка\t1.00\t+\nпарта\t1.50\t+\nВарна\t1.50\t+\n4\n", 0},
      {"hard mode: a yellow т is used as a present one", {"--not-at", "т=1", "--length", "5", "--suggest", "3", "--hard"},
       "карта\t1.00\t+\nпарта\t1.00\t+\nарбат\t1.67\t+\n3\n", 0},
      {"no candidates: only the count", {"--has", "щ", "--length", "5", "--suggest", "2"}, "0\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = Cli(c.args);
    EXPECT_EQ(r.out, c.out);
    // Finding no candidates is a result, not an error: status 1, but nothing on the error stream.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
  }
}

TEST_F(CliSuggest, WordsAreWrittenInTheOutputEncoding) {
  const auto r = Cli({"--length", "5", "--suggest", "1", "--output-encoding", "cp1251"});
  // The count stays 7 though one guess is asked for: it counts candidates, not printed lines.
  EXPECT_EQ(r.out, W("карта") + "\t1.00\t+\n7\n");
}

TEST_F(CliSuggest, RefusesWhatItCannotRank) {
  // The first case fails because кот and карта both contain т, which leaves words of 3 and 5
  // letters. The р=3 case above needs no --length, since the words with р third all have five
  // letters.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--has", "т", "--suggest", "1"}, "--suggest: the words found differ in length; give --length or a mask without *"},
      {{"--length", "5", "--suggest", "0"}, "--suggest: \"0\" is not a number from 1 to 100000"},
      {{"--length", "5", "--hard"}, "--guesses and --hard go with --suggest"},
      {{"--length", "5", "--guesses", guesses_}, "--guesses and --hard go with --suggest"},
      {{"--length", "5", "--suggest", "1", "--guesses", ""}, "--guesses needs a file name"},
      {{"--length", "5", "--suggest", "1", "--report"}, "--suggest prints guesses, not the report: leave out --report"},
  };
  for (const auto& c : cases) {
    const auto r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lexivor-cli: " + c.error + "\n");
  }
}

}  // namespace
}  // namespace lexivor
