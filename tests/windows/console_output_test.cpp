// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli.exe writing into a real console: started on a console of its own whose output
// code page is that of a Russian cmd.exe (866), of Windows-1251 or UTF-8 (65001), its lines
// are read back from the console's screen, as the user sees them. The screen is 80 columns
// wide, as cmd.exe's window is by default, and tall enough for the whole help.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_options.h"
#include "run_program.h"
#include "windows_support.h"

namespace lexivor {
namespace {

const std::string kExample = LEXIVOR_DATA_DIR "/worked_example.txt";

struct ConsoleCase {
  UINT codePage;
  std::vector<std::string> options;  // before the dictionary
};

// The console's lines from the top to the cursor, blanks at their ends left out.
std::vector<std::wstring> ScreenLines(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(console, &info)) return {L"(no screen buffer)"};
  std::vector<std::wstring> lines;
  for (SHORT row = 0; row < info.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, line.data(), info.dwSize.X, COORD{0, row}, &read);
    line.resize(line.find_last_not_of(L' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

// Runs the tool with ARGS on a fresh console of CODE PAGE; its screen lines and exit status.
std::pair<std::vector<std::wstring>, DWORD> RunOnConsole(UINT codePage, const std::vector<std::string>& args) {
  FreeConsole();
  if (!AllocConsole()) return {{L"(AllocConsole failed)"}, 0};
  SetConsoleOutputCP(codePage);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
  SetConsoleScreenBufferSize(console, COORD{80, 400});
  std::wstring commandLine = test::detail::Quote(test::detail::Widen(test::ProgramFolder() + "..\\..\\cli\\lexivor-cli.exe"));
  for (const std::string& arg : args) commandLine += L" " + test::detail::Quote(test::detail::Widen(arg));
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = start.hStdError = console;
  PROCESS_INFORMATION process{};
  DWORD status = 0xFFFFFFFF;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
    WaitForSingleObject(process.hProcess, 60000);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  auto lines = ScreenLines(console);
  CloseHandle(console);
  FreeConsole();
  return {lines, status};
}

class ConsoleOutput : public testing::TestWithParam<ConsoleCase> {};

// Every Cyrillic letter once came out as "�", whatever the code page and the encoding.
TEST_P(ConsoleOutput, TheWordsShowAsTheyStandInTheDictionary) {
  std::vector<std::string> args = GetParam().options;
  for (const char* option : {"--first", "к", "--has", "от", "--not", "а", "--count", "о=2", "--pos", "т=3", "--length", "5"})
    args.push_back(option);
  args.push_back(kExample);
  const auto [lines, status] = RunOnConsole(GetParam().codePage, args);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"котов", L"Котом", L"коток", L"КОТОВ"}));
}

TEST_P(ConsoleOutput, MessagesOnStandardErrorToo) {
  std::vector<std::string> args = GetParam().options;
  args.push_back(kExample);
  const auto [lines, status] = RunOnConsole(GetParam().codePage, args);
  EXPECT_EQ(status, 2u);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"lexivor-cli: Задайте условие сортировки !!!"}));
}

// The help, in Russian, on the screen line for line as the tool's text has it: no letter lost
// to the code page, and no line so long that the console wraps it.
TEST_P(ConsoleOutput, TheHelpShowsAsWritten) {
  std::vector<std::wstring> written;
  std::wstring line;
  for (wchar_t c : test::detail::Widen(cli::HelpText())) {
    if (c == L'\n') written.push_back(line), line.clear();
    else line += c;
  }
  std::vector<std::string> args = GetParam().options;
  args.push_back("--help");
  const auto [lines, status] = RunOnConsole(GetParam().codePage, args);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(lines, written);
}

INSTANTIATE_TEST_SUITE_P(CodePages, ConsoleOutput,
                         testing::Values(ConsoleCase{866, {}}, ConsoleCase{1251, {}}, ConsoleCase{65001, {}},
                                         ConsoleCase{866, {"--output-encoding", "cp1251"}},
                                         ConsoleCase{65001, {"--output-encoding", "cp1251"}}),
                         [](const testing::TestParamInfo<ConsoleCase>& info) {
                           return "cp" + std::to_string(info.param.codePage) + (info.param.options.empty() ? "" : "_cp1251");
                         });

}  // namespace
}  // namespace lexivor
