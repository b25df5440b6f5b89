// SPDX-License-Identifier: GPL-3.0-or-later
// The free name for a saved dictionary, as a table: which entries exist in a fresh folder,
// which name the user chose, which name is written. An existing file is never the answer.
#include "unique_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace lexivor {
namespace {

namespace fs = std::filesystem;

// The folder separator of the names the save dialog returns.
#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// A name of the table ("/" between folders) as the dialog would return it.
std::string Native(std::string name) {
  for (char& c : name)
    if (c == '/') c = kSeparator;
  return name;
}

struct Case {
  const char* what;
  std::vector<std::string> existing;  // files; a name ending in "/" is a folder
  std::string chosen;
  std::string expected;
};

const Case kCases[] = {
    {"a new name gets the extension", {}, "dict", "dict.poisk"},
    {"a new name with the extension is kept", {}, "dict.poisk", "dict.poisk"},
    {"another extension is replaced", {}, "words.txt", "words.poisk"},
    {"a trailing dot is an empty extension", {}, "dict.", "dict.poisk"},
    {"an existing file gets the first number", {"dict.poisk"}, "dict.poisk", "dict(1).poisk"},
    {"numbers that are taken are passed over",
     {"dict.poisk", "dict(1).poisk", "dict(2).poisk"}, "dict.poisk", "dict(3).poisk"},
    {"there is no upper limit",
     {"d.poisk", "d(1).poisk", "d(2).poisk", "d(3).poisk", "d(4).poisk", "d(5).poisk", "d(6).poisk",
      "d(7).poisk", "d(8).poisk", "d(9).poisk", "d(10).poisk"},
     "d.poisk", "d(11).poisk"},
    {"a numbered name gets a number of its own", {"dict(1).poisk"}, "dict(1).poisk", "dict(1)(1).poisk"},
    {"a free number counts, not the first", {"dict.poisk", "dict(2).poisk"}, "dict.poisk", "dict(1).poisk"},
    {"an existing file of another type", {"words.txt"}, "words.txt", "words(1).poisk"},
    {"an existing file of another type, its .poisk taken too",
     {"words.txt", "words.poisk", "words(1).poisk"}, "words.txt", "words(2).poisk"},
    {"the .poisk form of a new name is never replaced", {"words.poisk"}, "words.txt", "words(1).poisk"},
    {"the .poisk form of a name typed bare is never replaced", {"dict.poisk"}, "dict", "dict(1).poisk"},
    {"the extension's case is the dialog's", {"dict.POISK"}, "dict.POISK", "dict(1).poisk"},
    {"a dot in a folder name is no extension", {"a.b/"}, "a.b/dict", "a.b/dict.poisk"},
    {"a dot in a folder name, the name taken", {"a.b/", "a.b/dict.poisk"}, "a.b/dict", "a.b/dict(1).poisk"},
#ifdef _WIN32
    {"a backslash ends the folder part as well", {}, "a.b\\dict", "a.b\\dict.poisk"},
    {"a colon ends the folder part as well", {}, "x.y:dict", "x.y:dict.poisk"},
#else
    // Elsewhere they are characters of the name, as the window's caption reads them too.
    {"a backslash is part of the name", {}, "a.b\\dict", "a.poisk"},
    {"a colon is part of the name", {}, "x.y:dict", "x.poisk"},
#endif
    {"a folder of the chosen name is not a file", {"dict.poisk/"}, "dict.poisk", "dict.poisk"},
    {"a file of the other name and a folder of the chosen one",
     {"words.txt/", "words.poisk"}, "words.txt", "words(1).poisk"},
};

class UniqueFileNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(UniqueFileNameTest, WritesToTheFreeName) {
  const Case& c = GetParam();
  test::TempDir dir;
  for (const std::string& name : c.existing) {
    if (name.ends_with('/'))
      fs::create_directories(dir.Path() / name);
    else
      dir.Write(name, "old\r\n");
  }
  const std::string base = dir.Path().string() + kSeparator;
  EXPECT_EQ(UniqueFileName(base + Native(c.chosen), ".poisk"), base + Native(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, UniqueFileNameTest, ::testing::ValuesIn(kCases));

#ifndef _WIN32
// Links: one that leads nowhere is taken (writing would replace the link), one that leads
// to a folder is a folder.
TEST(UniqueFileNameLinks, DanglingLinkIsTakenLinkToFolderIsNot) {
  test::TempDir dir;
  const std::string base = dir.Path().string() + "/";
  fs::create_symlink(dir.Path() / "missing", dir.Path() / "gone.poisk");
  fs::create_directory(dir.Path() / "folder");
  fs::create_directory_symlink(dir.Path() / "folder", dir.Path() / "link.poisk");
  EXPECT_EQ(UniqueFileName(base + "gone.poisk", ".poisk"), base + "gone(1).poisk");
  EXPECT_EQ(UniqueFileName(base + "link.poisk", ".poisk"), base + "link.poisk");
}
#endif

TEST(UniqueFileNameOnDisk, ChangesNothing) {
  test::TempDir dir;
  const std::string base = dir.Path().string() + kSeparator;
  dir.Write("dict.poisk", "old\r\n");
  UniqueFileName(base + "dict.poisk", ".poisk");
  UniqueFileName(base + "new", ".poisk");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"dict.poisk"});
}

}  // namespace
}  // namespace lexivor
