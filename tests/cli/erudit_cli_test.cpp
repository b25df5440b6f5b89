// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli --erudit end to end on a fixture board (скот through the centre) and a small
// word list: the lines of the best moves, and the refusals of a bad rack and a bad board.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "run_cli.h"

namespace lexivor {
namespace {

const std::string kBoard = std::string(LEXIVOR_DATA_DIR) + "/erudit/fixture.board";
const std::string kWords = std::string(LEXIVOR_DATA_DIR) + "/erudit/fixture-words.txt";

test::ProgramResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), LEXIVOR_CLI);
  return test::RunCli(args);
}

TEST(EruditCli, PrintsTheBestMovesWithTheirTilesAndCrossWords) {
  const auto r = Cli({"--erudit", kBoard, "--rack", "ИНКАЛ", "--top", "2", kWords});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "39\tскотинка\t8,8\tacross\t8,12=и 8,13=н 8,14=к 8,15=а\t\n"
            "15\tлак\t7,12\tdown\t7,12=л 8,12=а 9,12=к\tскота\n");
}

TEST(EruditCli, ScrabbleRulesScoreOtherwise) {
  // Scrabble's values: л 2, а 1 (×2), к 2; с 1, к 2, о 1, т 1.
  const auto r = Cli({"--erudit", kBoard, "--rack", "лак", "--rules", "scrabble", "--top", "1", kWords});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "13\tлак\t7,12\tdown\t7,12=л 8,12=а 9,12=к\tскота\n");
}

TEST(EruditCli, RefusesABadRackAndABadBoard) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string bad = testing::TempDir() + "erudit_bad.board";
  std::ofstream(bad) << std::string(14, '.') + "x\n";
  const std::vector<Case> cases = {
      {{"--erudit", kBoard, "--rack", "абвгдежз", kWords},
       "lexivor-cli: --rack: «абвгдежз» — укажите от 1 до 7 фишек: русские буквы и * (звёздочка)\n"},
      {{"--erudit", kBoard, kWords}, "lexivor-cli: для --erudit нужен --rack ФИШКИ\n"},
      {{"--rack", "аб", kWords}, "lexivor-cli: --rack задаётся только вместе с --erudit ДОСКА\n"},
      {{"--erudit", bad, "--rack", "аб", kWords},
       "lexivor-cli: " + bad + ": ряд 1, столбец 15: «x» — не русская буква и не «.»\n"},
      {{"--erudit=", "--rack", "аб", kWords}, "lexivor-cli: --erudit: укажите имя файла\n"},
      // A rack the set cannot hold, the board's tiles counted: скот holds a к, Scrabble has 4.
      {{"--erudit", kBoard, "--rack", "фф", kWords}, "lexivor-cli: --rack: фишек «ф» в наборе 1, а на руках и на доске — 2\n"},
      {{"--erudit", kBoard, "--rack", "кккк", "--rules", "scrabble", kWords},
       "lexivor-cli: --rack: фишек «к» в наборе 4, а на руках и на доске — 5\n"},
      {{"--erudit", kBoard, "--rack", "***", "--rules", "scrabble", kWords},
       "lexivor-cli: --rack: звёздочек в наборе 2, а на руках и на доске — 3\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  std::remove(bad.c_str());
}

TEST(EruditCli, RefusesTheWordSearchsOptionsNamingTheFirst) {
  const std::vector<std::vector<std::string>> given = {
      {"--length", "5"}, {"--has=к"}, {"--mask", "кот"}, {"--yo-as-ye"}, {"--report"},
      {"--suggest", "3"}, {"--sort", "length"}, {"--first", "с", "--not", "ф"}};
  for (const std::vector<std::string>& options : given) {
    std::vector<std::string> args = {"--erudit", kBoard, "--rack", "лак"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(kWords);
    const auto r = Cli(args);
    const std::string option = options[0].substr(0, options[0].find('='));
    EXPECT_EQ(r.status, 2) << option;
    EXPECT_EQ(r.err, "lexivor-cli: --erudit ищет ходы, а не слова: " + option + " с ним не задаётся\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace lexivor
