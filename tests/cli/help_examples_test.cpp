// SPDX-License-Identifier: GPL-3.0-or-later
// `lexivor-cli --help` as a console shows it and as its examples are typed: every line fits
// 80 columns, each example is written so that sh, cmd.exe and PowerShell read it alike, and
// each, run by sh as it stands in the help, prints what it should. (cmd.exe runs them in
// tests/windows/help_examples_cmd_test.cpp.)
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <set>

#include "help_examples.h"
#include "run_cli.h"

namespace lexivor {
namespace {

std::string Help() {
  const test::ProgramResult r = test::RunCli({LEXIVOR_CLI, "--help"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// Characters, not bytes: a Russian letter is two bytes of UTF-8 and one column.
size_t Columns(const std::string& utf8) {
  size_t columns = 0;
  for (char c : utf8) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

TEST(Help, EveryLineFitsEightyColumns) {
  const std::string help = Help();
  ASSERT_EQ(help.rfind("Использование: lexivor-cli [ПАРАМЕТРЫ] СЛОВАРЬ\n", 0), 0u) << help;
  std::istringstream in(help);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    EXPECT_LE(Columns(line), 80u) << "line " << number << ": " << line;
    EXPECT_EQ(line.find('\t'), std::string::npos) << "line " << number << " holds a TAB, of no fixed width";
  }
  EXPECT_GT(number, 20);
}

TEST(Help, ColumnsAreCountedInCharacters) {
  EXPECT_EQ(Columns("ёж и кот"), 8u);
  EXPECT_EQ(Columns("«5 букв» — …"), 12u);
}

// Where `line` stops being read alike by sh, cmd.exe and PowerShell, or npos. Outside double
// quotes only what none of them treats specially (no * ? [ # @ , ; & | < > ' ( ) and the
// like); inside, nothing that one of them expands or that ends the quotes (" $ ` \ ! %).
size_t ShellTrouble(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == '"') {
      quoted = !quoted;
    } else if (c >= 0x80) {
      continue;  // a Russian letter's bytes
    } else if (quoted) {
      if (std::string_view("$`\\!%").find(static_cast<char>(c)) != std::string_view::npos) return i;
    } else if (!std::isalnum(c) && std::string_view(" -=._/").find(static_cast<char>(c)) == std::string_view::npos) {
      return i;
    }
  }
  return quoted ? line.size() : std::string::npos;
}

TEST(HelpExamples, ReadAlikeInShCmdAndPowerShell) {
  const struct {
    const char* line;
    size_t trouble;
  } cases[] = {
      {"lexivor-cli --mask \"к??т?а\" words.txt", std::string::npos},
      {"lexivor-cli --mask \"[кл]*[^н]ость\" words.txt", std::string::npos},
      {"lexivor-cli --mask 'к??т?а' words.txt", 19},  // cmd.exe keeps the single quotes
      {"lexivor-cli --mask к??т?а words.txt", 21},    // sh and PowerShell expand ? as a file name
      {"lexivor-cli --mask \"#@#\" words.txt", std::string::npos},
      {"lexivor-cli --mask #@# words.txt", 19},                 // a comment in sh and PowerShell
      {"lexivor-cli --count о=2,т=1 words.txt", 24},           // a list of two in PowerShell
      {"lexivor-cli --mask \"к$a\" words.txt", 22},             // a variable in sh and PowerShell
      {"lexivor-cli --mask \"к?т words.txt", 35},               // the quotes never close
      {"lexivor-cli --ending ость --report words.txt", std::string::npos},
  };
  for (const auto& c : cases) EXPECT_EQ(ShellTrouble(c.line), c.trouble) << c.line;

  const std::vector<std::string> examples = test::HelpExampleLines(Help());
  ASSERT_FALSE(examples.empty());
  for (const std::string& line : examples) EXPECT_EQ(ShellTrouble(line), std::string::npos) << line;
}

// Every example of the help has its expected output, and every expected output its example.
TEST(HelpExamples, EachHasItsExpectedOutput) {
  const std::vector<std::string> examples = test::HelpExampleLines(Help());
  std::set<std::string> expected;
  for (const auto& [line, out] : test::ExpectedExampleOutput()) expected.insert(line);
  EXPECT_EQ(std::set<std::string>(examples.begin(), examples.end()), expected);
  EXPECT_EQ(examples.size(), expected.size()) << "an example given twice";
}

// The help's example lines, each run by sh as a user types it, in an installation of the
// tool whose built-in lists are small fixtures.
TEST(HelpExamples, RunUnderSh) {
  test::TempDir root;
  const auto [bin, work] = test::WriteExampleInstallation(root.Path(), LEXIVOR_CLI);
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string path = getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin";
  std::filesystem::current_path(work);
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  for (const std::string& line : test::HelpExampleLines(Help())) {
    SCOPED_TRACE(line);
    const test::ProgramResult r = test::RunCli({"/bin/sh", "-c", line});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto expected = test::ExpectedExampleOutput().find(line);
    if (expected != test::ExpectedExampleOutput().end()) {
      EXPECT_EQ(test::WithoutTheTime(r.out), expected->second);
    }
  }
  setenv("PATH", path.c_str(), 1);
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace lexivor
