// SPDX-License-Identifier: GPL-3.0-or-later
// The examples of `lexivor-cli --help` run by cmd.exe as a user types them at its prompt: the
// help is read from the tool itself, each example line goes to `cmd /c` as it stands (cmd
// passes quotes on to the program, where a POSIX shell removes them), in an installation of
// fixtures, and what each prints is checked. tests/cli/help_examples_test.cpp runs them in sh.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "help_examples.h"
#include "run_cli.h"
#include "windows_support.h"

namespace lexivor {
namespace {

std::string Tool() { return test::ProgramFolder() + "..\\..\\cli\\lexivor-cli.exe"; }

// `line` run by cmd.exe in `folder`, its command line "cmd.exe /c " and the line unquoted, as
// cmd gets a line typed at its prompt; the two streams with LF line ends.
test::ProgramResult RunInCmd(const std::string& line, const std::filesystem::path& folder) {
  test::ProgramResult result =
      test::RunCommandLine(L"cmd.exe /c " + test::detail::Widen(line), nullptr, folder.wstring().c_str(), 120000);
  result.out = test::WithLfLineEnds(result.out, "standard output");
  result.err = test::WithLfLineEnds(result.err, "standard error");
  return result;
}

// The folder of the installation's tool first on the PATH, for as long as it lives.
class PathFirst {
 public:
  explicit PathFirst(const std::filesystem::path& folder) {
    std::wstring path(32768, L'\0');
    path.resize(GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
    before_ = path;
    SetEnvironmentVariableW(L"PATH", (folder.wstring() + L";" + path).c_str());
  }
  ~PathFirst() { SetEnvironmentVariableW(L"PATH", before_.c_str()); }
  PathFirst(const PathFirst&) = delete;
  PathFirst& operator=(const PathFirst&) = delete;

 private:
  std::wstring before_;
};

TEST(HelpExamplesInCmd, EachRunsAsItStandsInTheHelp) {
  const test::ProgramResult help = test::RunCli({Tool(), "--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  const std::vector<std::string> examples = test::HelpExampleLines(help.out);
  ASSERT_FALSE(examples.empty()) << help.out;

  test::TempDir root;
  const auto [bin, work] = test::WriteExampleInstallation(root.Path(), Tool());
  const PathFirst path(bin);
  for (const std::string& line : examples) {
    SCOPED_TRACE(line);
    const test::ProgramResult r = RunInCmd(line, work);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto expected = test::ExpectedExampleOutput().find(line);
    ASSERT_NE(expected, test::ExpectedExampleOutput().end()) << "no expected output";
    EXPECT_EQ(test::WithoutTheTime(r.out), expected->second);
  }
}

// The single quotes of a POSIX shell reach the tool through cmd.exe: the mask is refused.
TEST(HelpExamplesInCmd, SingleQuotesWouldReachTheTool) {
  test::TempDir root;
  const auto [bin, work] = test::WriteExampleInstallation(root.Path(), Tool());
  const PathFirst path(bin);
  const test::ProgramResult r = RunInCmd("lexivor-cli --mask 'к??т?а' words.txt", work);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexivor-cli: --mask: Маска, позиция 1: «'» — не русская буква и не знак маски\n");
}

}  // namespace
}  // namespace lexivor
