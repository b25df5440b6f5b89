// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line as Windows delivers it: command_line_probe is started with
// exact raw command lines (CreateProcess passes them unchanged) and through the shell's
// "open" of a ".poisk" file after it registered itself, and reports which dictionary it
// loaded. Two folders, "My Dicts" and "My  Dicts" (two blanks), hold different word lists,
// so the report shows which file a command line really names.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "windows_support.h"

namespace lexivor {
namespace {

using test::WinTempDir;

// Starts `commandLine` (or opens `document` through the shell) and returns the probe's report.
class ProbeRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("report.txt", "");
    reportFile_ = dir_.Path() + "\\report.txt";
    SetEnvironmentVariableA("LEXIVOR_PROBE_REPORT", reportFile_.c_str());
    oneBlank_ = dir_.Folder("My Dicts") + "\\words.txt";
    twoBlanks_ = dir_.Folder("My  Dicts") + "\\words.txt";
    dir_.Write("My Dicts\\words.txt", "one\r\ntwo\r\nthree\r\n");
    dir_.Write("My  Dicts\\words.txt", "four\r\nfive\r\n");
  }
  void TearDown() override { SetEnvironmentVariableA("LEXIVOR_PROBE_REPORT", nullptr); }

  static std::string Probe() { return test::ProgramFolder() + "command_line_probe.exe"; }

  std::string Start(std::string commandLine) {
    DeleteFileA(reportFile_.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return "CreateProcess failed: " + std::to_string(GetLastError());
    return Finish(process.hProcess, process.hThread);
  }

  std::string Open(const std::string& document) {
    DeleteFileA(reportFile_.c_str());
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "open";
    info.lpFile = document.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExA(&info) || info.hProcess == nullptr) return "ShellExecuteEx failed: " + std::to_string(GetLastError());
    return Finish(info.hProcess, nullptr);
  }

  std::string Finish(HANDLE process, HANDLE thread) {
    WaitForSingleObject(process, 30000);
    CloseHandle(process);
    if (thread != nullptr) CloseHandle(thread);
    std::ifstream in(reportFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  WinTempDir dir_;
  std::string reportFile_, oneBlank_, twoBlanks_;
};

TEST_F(ProbeRun, RawCommandLines) {
  const std::string probe = "\"" + Probe() + "\"";
  const std::string folder = dir_.Path() + "\\";
  const struct {
    std::string tail;  // what follows the program on the command line
    std::string report;
  } cases[] = {
      {"", "arguments=0\ndictionary=\n"},
      // A quoted path with blanks is one argument and loads unchanged.
      {" \"" + oneBlank_ + "\"", "arguments=1\ndictionary=" + oneBlank_ + "\nwords=3\n"},
      {" \"" + twoBlanks_ + "\"", "arguments=1\ndictionary=" + twoBlanks_ + "\nwords=2\n"},
      // Unquoted, a path with single blanks arrives in pieces and is rebuilt whole ...
      {" " + oneBlank_, "arguments=2\ndictionary=" + oneBlank_ + "\nwords=3\n"},
      // ... while two blanks, or a tab, become one blank: another file.
      {" " + twoBlanks_, "arguments=2\ndictionary=" + oneBlank_ + "\nwords=3\n"},
      {"\t" + folder + "My\tDicts\\words.txt  ", "arguments=2\ndictionary=" + oneBlank_ + "\nwords=3\n"},
      // Two double quotes where an argument would start are skipped.
      {" \"\" \"" + oneBlank_ + "\"", "arguments=1\ndictionary=" + oneBlank_ + "\nwords=3\n"},
      // A quote may open in the middle of an argument and run to the end of the line.
      {" " + folder + "\"My  Dicts\\words.txt", "arguments=1\ndictionary=" + twoBlanks_ + "\nwords=2\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Start(probe + c.tail), c.report) << "command line: " << probe + c.tail;
}

TEST_F(ProbeRun, TheProgramItselfMayStandUnquoted) {
  // The folder of the test programs holds no blank, so the program needs no quotes.
  ASSERT_EQ(Probe().find(' '), std::string::npos);
  EXPECT_EQ(Start(Probe() + " " + oneBlank_), "arguments=2\ndictionary=" + oneBlank_ + "\nwords=3\n");
}

// The whole way of a double-click: the program, installed in a folder with blanks, registers
// ".poisk" for itself; the shell's "open" of a dictionary whose path holds blanks starts it
// through the registered command, and it receives that path as its single argument.
TEST_F(ProbeRun, OpeningARegisteredDictionaryStartsTheProgramWithIt) {
  const std::string installed = dir_.Folder("Program Files") + "\\Lexivor Words";
  CreateDirectoryA(installed.c_str(), nullptr);
  const std::string program = installed + "\\lexivor.exe";
  ASSERT_TRUE(CopyFileA(Probe().c_str(), program.c_str(), FALSE));
  ASSERT_EQ(Start("\"" + program + "\" --register"), "arguments=1\ndictionary=--register\nregistered\n");

  const std::string document = dir_.Path() + "\\My Dicts\\saved words.poisk";
  dir_.Write("My Dicts\\saved words.poisk", "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(Open(document), "arguments=1\ndictionary=" + document + "\nwords=4\n");
  RegDeleteTreeA(HKEY_CLASSES_ROOT, ".poisk");
  RegDeleteKeyA(HKEY_CLASSES_ROOT, ".poisk");
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexivor");
  RegDeleteKeyA(HKEY_CLASSES_ROOT, "Lexivor");
}

}  // namespace
}  // namespace lexivor
