// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built-in dictionaries are found: an installed program in its own share/lexivor
// (on Windows beside itself), any other program in the build tree's generated lists. An
// installed program must never fall back to a build tree that happens to be on the machine.
#include "built_in_dictionaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace lexivor {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  std::vector<std::string> files;  // made under a fresh folder, "/" between folders
  std::string program;             // the program file, under the same folder
  std::string expected;            // the answer under the folder; "BUILD" for the build tree's
};

const Case kCases[] = {
    {"installed: PREFIX/bin/lexivor finds PREFIX/share/lexivor",
     {"usr/bin/lexivor", "usr/share/lexivor/russian-nouns.txt"}, "usr/bin/lexivor", "usr/share/lexivor"},
    {"installed with only one of the lists, still its own folder",
     {"opt/lexivor/bin/lexivor-cli", "opt/lexivor/share/lexivor/russian-words.txt"}, "opt/lexivor/bin/lexivor-cli",
     "opt/lexivor/share/lexivor"},
    {"a share/lexivor without any list is not an installation",
     {"usr/bin/lexivor", "usr/share/lexivor/readme.txt"}, "usr/bin/lexivor", "BUILD"},
    {"a program in the build tree", {"build/app/lexivor", "build/dict/russian-forms.txt"}, "build/app/lexivor", "BUILD"},
#ifdef _WIN32
    {"Windows: the lists beside the program, as the packages lay them out",
     {"Lexivor/lexivor.exe", "Lexivor/russian-forms.txt"}, "Lexivor/lexivor.exe", "Lexivor"},
#else
    {"elsewhere the program's own folder is no place for the lists",
     {"tools/lexivor", "tools/russian-forms.txt"}, "tools/lexivor", "BUILD"},
#endif
    {"the running program's file unknown", {}, "", "BUILD"},
};

TEST(BuiltInDictionaryFolder, InstalledOrBuildTree) {
  for (const Case& c : kCases) {
    test::TempDir root;
    for (const std::string& file : c.files) {
      fs::create_directories((root.Path() / file).parent_path());
      root.Write(file, "слово\r\n");
    }
    const fs::path build = root.Path() / "build" / "dict";
    const fs::path program = c.program.empty() ? fs::path() : root.Path() / c.program;
    const fs::path expected = c.expected == "BUILD" ? build : root.Path() / c.expected;
    EXPECT_EQ(BuiltInDictionaryFolder(program, build), expected) << c.what;
  }
}

TEST(BuiltInDictionaries, NamesFilesAndCaptions) {
  std::vector<std::string> seen;
  for (const BuiltInDictionary& d : BuiltInDictionaries())
    seen.push_back(std::string(d.name) + " " + std::string(d.fileName) + " " + std::string(d.caption));
  EXPECT_EQ(seen, (std::vector<std::string>{"forms russian-forms.txt Все формы слов",
                                            "words russian-words.txt Начальные формы",
                                            "nouns russian-nouns.txt Существительные"}));
  ASSERT_TRUE(FindBuiltInDictionary("nouns"));
  EXPECT_EQ(FindBuiltInDictionary("nouns")->fileName, "russian-nouns.txt");
  EXPECT_FALSE(FindBuiltInDictionary("russian-nouns.txt"));
  EXPECT_FALSE(FindBuiltInDictionary(""));
}

// This test program runs in the build tree, so it is given the generated lists.
TEST(BuiltInDictionaryPath, ABuildTreeProgramFindsTheGeneratedListsTheIndexOfMeaningsAndTheScores) {
  EXPECT_EQ(BuiltInDictionaryPath(*FindBuiltInDictionary("nouns")), fs::path(LEXIVOR_DICT_DIR) / "russian-nouns.txt");
  EXPECT_EQ(BuiltInThesaurusPath(), fs::path(LEXIVOR_DICT_DIR) / "russian-thesaurus.idx");
  EXPECT_EQ(BuiltInCommonnessPath(), fs::path(LEXIVOR_DICT_DIR) / "russian-commonness.txt");
}

}  // namespace
}  // namespace lexivor
