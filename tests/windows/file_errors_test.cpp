// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dictionary as a Windows program: the file's bytes arrive exactly as stored
// (no text-mode translation of CR LF or Ctrl+Z), and a file that cannot be opened gives
// "Cannot open file "<full path>". <description>" with Windows' own description of the
// failure, read here independently through FormatMessage.
#include <windows.h>

#include <gtest/gtest.h>

#include "file_error.h"
#include "search_engine.h"
#include "test_support.h"
#include "windows_support.h"
#include "word_list.h"

namespace lexivor {
namespace {

using test::W;
using test::WinTempDir;
using test::WindowsDescription;
using V = std::vector<std::string>;

// The message the engine must give for `path`, with GetFullPathNameA as the oracle for the
// full path, as the system's own file routines expand it.
std::string ExpectedOpenError(const std::string& path, DWORD error) {
  return "Cannot open file \"" + test::WindowsFullPath(path) + "\". " + WindowsDescription(error);
}

std::string OpenErrorOf(const std::string& path) {
  try {
    ReadFileBytes(path);
  } catch (const FileError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(WindowsDictionaryFile, BytesArriveAsStored) {
  WinTempDir dir;
  // CR LF, LF, CR, a Ctrl+Z (end of file for a text-mode read) inside a word, 0x98 (no
  // character in the code page) and no final line end.
  const std::string bytes = W("кот\r\nКит\nслон\rёж") + "\x1A" + W("ик\r\n") + "\x98" + W("я");
  SearchEngine engine;
  engine.LoadSlovar(dir.Write("words.txt", bytes));
  ASSERT_EQ(engine.Slovar->size(), 5u);
  EXPECT_EQ(test::Words(*engine.Slovar), (V{"кот", "Кит", "слон", "ёж\x1A" "ик", "\xEF\xBF\xBD" "я"}));
  EXPECT_EQ(engine.Slovar->Format(), W("кот\r\nКит\r\nслон\r\nёж") + "\x1A" + W("ик\r\n") + "\x98" + W("я\r\n"));
}

TEST(WindowsDictionaryFile, OpensWhileAnotherProgramReadsIt) {
  WinTempDir dir;
  const std::string path = dir.Write("shared.txt", "a\r\nb\r\n");
  HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadFileBytes(path), "a\r\nb\r\n");
  CloseHandle(reader);
}

struct OpenErrorCase {
  const char* name;
  const char* file;    // relative to the test folder
  DWORD error;         // the Windows error the open ends with
  DWORD holdAccess;    // when not 0, another handle holds the file open with this access
  DWORD holdSharing;   // ... and this sharing mode
};

class WindowsOpenError : public testing::TestWithParam<OpenErrorCase> {};

TEST_P(WindowsOpenError, CarriesTheFullPathAndWindowsOwnDescription) {
  const OpenErrorCase& c = GetParam();
  WinTempDir dir;
  dir.Folder("folder");
  dir.Write("held.txt", "кот\r\n");
  const std::string path = dir.Path() + "\\" + c.file;
  HANDLE held = INVALID_HANDLE_VALUE;
  if (c.holdAccess != 0) {
    held = CreateFileA(path.c_str(), c.holdAccess, c.holdSharing, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
  }
  const std::string message = OpenErrorOf(path);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

  const std::string description = WindowsDescription(c.error);
  ASSERT_FALSE(description.empty());
  EXPECT_EQ(message, ExpectedOpenError(path, c.error));
  EXPECT_NE(message.back(), '.') << "the error box adds the full stop";
  EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsOpenError,
    testing::Values(OpenErrorCase{"MissingFile", "missing.txt", ERROR_FILE_NOT_FOUND, 0, 0},
                    OpenErrorCase{"MissingFolder", "nowhere\\words.txt", ERROR_PATH_NOT_FOUND, 0, 0},
                    OpenErrorCase{"AFolder", "folder", ERROR_ACCESS_DENIED, 0, 0},
                    // Writing by others is denied while the file is read, so a file that
                    // another program holds open for writing cannot be opened.
                    OpenErrorCase{"HeldForWriting", "held.txt", ERROR_SHARING_VIOLATION, GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE},
                    OpenErrorCase{"HeldWithoutSharing", "held.txt", ERROR_SHARING_VIOLATION, GENERIC_READ, 0}),
    [](const testing::TestParamInfo<OpenErrorCase>& info) { return info.param.name; });

TEST(WindowsOpenError, ARelativeNameIsShownWithItsFullPath) {
  WinTempDir dir;
  char previous[MAX_PATH * 4];
  GetCurrentDirectoryA(sizeof previous, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
  const std::string message = OpenErrorOf("sub/missing.txt");
  SetCurrentDirectoryA(previous);
  EXPECT_EQ(message, "Cannot open file \"" + dir.Path() + "\\sub\\missing.txt\". " +
                         WindowsDescription(ERROR_PATH_NOT_FOUND));
}

// A Russian Windows: paths are Windows-1251 bytes through the ANSI interface, and must
// reach the file system and the message unchanged.
TEST(WindowsRussianPaths, ALoadAndAnOpenErrorKeepTheNameBytes) {
  ASSERT_EQ(GetACP(), 1251u) << "run under a Russian locale (LC_ALL=ru_RU.UTF-8), as CTest does";
  WinTempDir dir;
  const std::string folder = dir.Folder(W("Мои словари"));
  const std::string path = folder + "\\" + W("ёжик и слон.txt");
  dir.Write(W("Мои словари\\ёжик и слон.txt"), W("ёж\r\nслон\r\n"));
  SearchEngine engine;
  engine.LoadSlovar(path);
  EXPECT_EQ(test::Words(*engine.Slovar), (V{"ёж", "слон"}));

  const std::string missing = folder + "\\" + W("нет такого.txt");
  EXPECT_EQ(OpenErrorOf(missing), "Cannot open file \"" + missing + "\". " + WindowsDescription(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace lexivor
