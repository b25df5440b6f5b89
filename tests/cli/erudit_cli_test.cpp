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
       "lexivor-cli: " + bad + ": row 1, column 15: \"x\" is not a Russian letter or .\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  std::remove(bad.c_str());
}

}  // namespace
}  // namespace lexivor
