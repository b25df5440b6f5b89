// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli --balda as a user runs it: the move lines, the built-in nouns by default, the
// used words and the diagonals, the exit status, and the refusals of a board and of options.
#include <gtest/gtest.h>

#include "run_cli.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

test::ProgramResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), LEXIVOR_CLI);
  return test::RunCli(args);
}

constexpr const char* kBoard = "...../...../балда/...../.....";

class BaldaCli : public ::testing::Test {
 protected:
  test::TempDir dir;
  const std::string words = dir.Write("words.txt", W("бал\r\nфалда\r\nБалда\r\nбак\r\nлад\r\n"));
  // No word of the list has a score: the words of a length stand in the list's order.
  const std::string noScores = dir.Write("none.txt", W("кот\t5\r\n"));
};

TEST_F(BaldaCli, OneMoveALineWithTheNewLetterItsSquareAndThePath) {
  const auto r = Cli({"--balda", kBoard, "--commonness", noScores, words});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "фалда\tф\t2,2\t2,2 3,2 3,3 3,4 3,5\n"
            "фалда\tф\t4,2\t4,2 3,2 3,3 3,4 3,5\n"
            "бал\tб\t2,2\t2,2 3,2 3,3\n"
            "бал\tл\t2,2\t3,1 3,2 2,2\n"
            "бал\tб\t4,2\t4,2 3,2 3,3\n"
            "бал\tл\t4,2\t3,1 3,2 4,2\n"
            "бак\tк\t2,2\t3,1 3,2 2,2\n"
            "бак\tк\t4,2\t3,1 3,2 4,2\n"
            "лад\tд\t2,2\t3,3 3,2 2,2\n"
            "лад\tл\t2,5\t2,5 3,5 3,4\n"
            "лад\tд\t4,2\t3,3 3,2 4,2\n"
            "лад\tл\t4,5\t4,5 3,5 3,4\n");
  // The words in Windows-1251 when asked.
  EXPECT_EQ(Cli({"--balda", kBoard, "--output-encoding", "cp1251", words}).out.substr(0, 6), W("фалда\t"));
}

TEST_F(BaldaCli, UsedWordsInEitherCaseAndTheDiagonals) {
  const auto used = Cli({"--balda", kBoard, "--used", "ФАЛДА, бак,лад", words});
  EXPECT_EQ(used.out,
            "бал\tб\t2,2\t2,2 3,2 3,3\n"
            "бал\tл\t2,2\t3,1 3,2 2,2\n"
            "бал\tб\t4,2\t4,2 3,2 3,3\n"
            "бал\tл\t4,2\t3,1 3,2 4,2\n");
  EXPECT_EQ(Cli({"--balda", kBoard, "--used", "фалда,лад", "--used", "бак", words}).out, used.out);
  // With diagonals a new б at 2,1 and a new л at 2,3 touch а at 3,2 at a corner.
  const auto diagonal = Cli({"--balda", kBoard, "--used", "ФАЛДА, бак,лад", "--diagonal", words});
  EXPECT_NE(diagonal.out.find("бал\tб\t2,1\t2,1 3,2 3,3\n"), std::string::npos) << diagonal.out;
  EXPECT_NE(diagonal.out.find("бал\tл\t2,3\t3,1 3,2 2,3\n"), std::string::npos) << diagonal.out;
  EXPECT_EQ(used.out.find("2,1\t"), std::string::npos);
  // Every word used: no move, exit status 1.
  const auto none = Cli({"--balda", kBoard, "--used", "бал,бак,фалда,лад", words});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
}

// Of two words of a length the commoner comes first; a word without a score after those with
// one; the scores a user names must be there.
TEST_F(BaldaCli, TheCommonerOfTwoWordsOfALengthFirst) {
  const std::string scores = dir.Write("scores.txt", W("лад\t900\r\nбак\t100\r\n"));
  const auto r = Cli({"--balda", kBoard, "--used", "фалда", "--commonness", scores, words});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> order;
  for (size_t at = 0; at < r.out.size(); at = r.out.find('\n', at) + 1) {
    const std::string word = r.out.substr(at, r.out.find('\t', at) - at);
    if (order.empty() || order.back() != word) order.push_back(word);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"лад", "бак", "бал"}));
  const auto missing = Cli({"--balda", kBoard, "--commonness", (dir.Path() / "missing.txt").string(), words});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("нет файла частотности слов"), std::string::npos) << missing.err;
}

TEST_F(BaldaCli, TheBuiltInNounsUnlessADictionaryIsNamed) {
  const auto byDefault = Cli({"--balda", kBoard});
  EXPECT_EQ(byDefault.status, 0) << byDefault.err;
  EXPECT_NE(byDefault.out.find("фалда\tф\t2,2\t"), std::string::npos);
  EXPECT_EQ(Cli({"--balda", kBoard, "--builtin", "nouns"}).out, byDefault.out);
  EXPECT_NE(Cli({"--balda", kBoard, "--builtin", "forms"}).out, byDefault.out);
}

TEST_F(BaldaCli, RefusalsInOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--balda", "...../..../балда/...../....."}, "--balda: в строке 2 клеток 4, а в первой строке — другое число"},
      {{"--balda", "...../...../балда/...../....x"},
       "--balda: «x» в клетке 5,5 — не русская буква и не точка пустой клетки"},
      {{"--balda", "...../...../...../...../....."}, "--balda: на доске нет букв; задайте хотя бы начальное слово"},
      {{"--balda", "..../..../кот./...."}, "--balda: строк 4 по 4 клеток; нужно 5, 6 или 7 строк по стольку же клеток, через /"},
      {{"--balda", kBoard, "--used", "балда,,бал"}, "--used: укажите слова через запятую, например «балда,балдахин»"},
      {{"--balda", kBoard, "--used", "бал-да"}, "--used: «-» — не русская буква"},
      {{"--used", "бал", "--length", "5", "--builtin", "nouns"}, "--used и --diagonal задаются только вместе с --balda"},
      {{"--diagonal", "--length", "5", "--builtin", "nouns"}, "--used и --diagonal задаются только вместе с --balda"},
      {{"--balda", kBoard, "--length", "5"}, "--length не задаётся вместе с --balda"},
      {{"--balda", kBoard, "--report"}, "--report не задаётся вместе с --balda"},
      {{"--balda", kBoard, "--balda", "...../...../фалда/...../....."},
       "--balda указан дважды с разными значениями, «...../...../балда/...../.....» и "
       "«...../...../фалда/...../.....»"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const auto r = Cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("lexivor-cli: ") + c.err + "\n");
  }
}

}  // namespace
}  // namespace lexivor
