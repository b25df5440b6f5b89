// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary text format (reading rules, round trips) and reading a file, including the
// files a user might give by mistake.
#include "word_list.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "file_error.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using test::Words;
using V = std::vector<std::string>;

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
struct ReadCase {
  const char* name;
  std::string bytes;
  V words;  // UTF-8
};

class ReadingRules : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, CutsTheTextIntoWords) {
  EXPECT_EQ(Words(*WordList::Parse(GetParam().bytes)), GetParam().words);
}

// The cases with a NUL give their length, 9 and 7 bytes, because a plain literal would be cut at
// the NUL and the case would test nothing. The byte order mark is split from the "a" after it,
// which the hex escape would otherwise take in as one more digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    testing::Values(
        ReadCase{"EveryLineEnd", W("кот\r\nКит\nслон\rёж"), {"кот", "Кит", "слон", "ёж"}},
        ReadCase{"FinalLineEndAddsNoWord", W("кот\r\n"), {"кот"}},
        ReadCase{"TwoEmptyLines", "\r\n\r\n", {"", ""}},
        ReadCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        ReadCase{"CrCrIsTwoLineEnds", "a\r\rb", {"a", "", "b"}},
        ReadCase{"NulEndsTheText", std::string("ab\0cd\r\nef", 9), {"ab"}},
        ReadCase{"NulAfterALineEnd", std::string("ab\r\n\0cd", 7), {"ab"}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"OnlyANul", std::string("\0", 1), {}},
        ReadCase{"BlanksAndCaseKept", W(" Ёлка \t\r\nПАПА"), {" Ёлка \t", "ПАПА"}},
        ReadCase{"ByteOrderMarkIsPartOfTheFirstWord", "\xEF\xBB\xBF" "a\r\n", {U("\xEF\xBB\xBF") + "a"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(WordList, IndexesLettersFirstLetterAndLength) {
  auto list = WordList::Parse(W("Ёжик-2\r\n\r\nzь"));
  ASSERT_EQ(list->size(), 3u);
  // The hyphen and the 2 set no bit here, though both count in the length of 6. Upper and lower
  // case share one bit, so Ё gives 6.
  const LetterSet ёжик = LetterBit(6) | LetterBit(7) | LetterBit(9) | LetterBit(11);
  EXPECT_EQ(list->Letters(0), ёжик);
  EXPECT_EQ(list->FirstLetter(0), 6);
  EXPECT_EQ(list->Length(0), 6u);
  EXPECT_EQ(list->Letters(1), 0u);
  EXPECT_EQ(list->FirstLetter(1), kNoFirstLetter);
  EXPECT_EQ(list->FirstLetter(2), kNoFirstLetter);  // z is no Russian letter
  EXPECT_EQ(list->Letters(2), LetterBit(29));
}

// The words of some first letters, against the word-by-word reading: a list out of
// alphabetical order, 16 words and more so that whole runs of sixteen and a rest are
// compared, first letters in either case, ё (whose flag rides beside the first letter) first
// and inside, and words that start with no letter; sets around the size that is compared
// sixteen at a time.
TEST(WordList, StartingWithPicksTheWordsOfTheLetters) {
  // There are 37 words, two runs of sixteen and five left over, with matches in the rest as well
  // as in the runs.
  const V words = {"кот", "Ёж", "ёлка", "", "акула", "Кит", "зёрна", "-к", "яма", "ковёр", "Аист", "z",
                   "дом", "кёрлинг", "Ёрш", "мак", "ёмкость", "база", "кот", "вал", "ёж", "ухо", "Жук",
                   "щи", "эхо", "юг", "к", "Ъ", "ы", "ль", "ё", "аё", "гусь", "пёс", "ёё", "Кё", "жёлудь"};
  std::string bytes;
  for (const std::string& w : words) bytes += W(w) + "\r\n";
  const auto list = WordList::Parse(bytes);
  ASSERT_EQ(list->size(), words.size());
  // The cast matters where char is signed: the bytes of Russian letters lie above 127 and would
  // otherwise reach LetterIndex as negative numbers.
  const auto letters = [](const char* utf8) {
    LetterSet set = 0;
    for (char c : W(utf8)) set |= LetterBit(LetterIndex(static_cast<unsigned char>(c)));
    return set;
  };
  // The sets hold 0, 1, 4, 8, 9 and 11 letters, eight and nine next to each other. The empty set
  // must pick no word at all, not every word.
  for (const LetterSet first : {LetterSet{0}, letters("к"), letters("ё"), letters("а"), letters("кёаз"),
                                letters("абвгдеёж"), letters("абвгдеёжз"), letters("кёжуэюыъ"), letters("клмнопрстуё")}) {
    std::vector<uint32_t> expected;
    for (uint32_t i = 0; i < words.size(); ++i) {
      const std::string word = W(words[i]);
      // An empty word has no first byte to look at, so it gets -1 and is never expected, just like
      // a word that starts with no Russian letter.
      const int index = word.empty() ? -1 : LetterIndex(static_cast<unsigned char>(word[0]));
      if (index >= 0 && (first & LetterBit(index))) expected.push_back(i);
    }
    EXPECT_EQ(list->StartingWith(first), expected) << "letters " << std::hex << first;
  }
}

TEST(WordList, WriteThenReadGivesTheSameWords) {
  // No words and one empty word must stay apart: the first is written as no bytes, the second as a
  // single CR LF.
  for (V words : {V{}, V{""}, V{"кот", ""}, V{"", "", "а"}, V{"Москва", " с пробелом ", "ё"}}) {
    std::string bytes;
    for (auto& w : words) bytes += W(w) + "\r\n";
    auto list = WordList::Parse(bytes);
    // The bytes come back the same because the text already ends each word with CR LF, the one
    // line end that Format writes.
    EXPECT_EQ(list->Format(), bytes);
    EXPECT_EQ(Words(*WordList::Parse(list->Format())), words);
  }
}

TEST(WordList, FormatEndsEveryWordWithCrLf) {
  // The mixed line ends become CR LF, and the last word gains one although the text had none. An
  // empty text stays empty, as there is no word to end.
  EXPECT_EQ(WordList::Parse("a\nb\rc")->Format(), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(WordList::Parse("")->Format(), "");
}

TEST(ReadFile, ReadsALineOfAMillionBytesAsOneWord) {
  test::TempDir dir;
  // The byte E0 is а in code page 1251, so a million of them make one word that sets a single
  // letter bit.
  std::string line(1'000'000, '\xE0');
  auto list = WordList::Parse(ReadFileBytes(dir.Write("long.txt", line + "\r\nб")));
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->Length(0), 1'000'000u);
  EXPECT_EQ(list->Letters(0), LetterBit(0));
}

// The POSIX descriptions; the Windows ones are checked by tests/windows/file_errors_test.cpp.
#ifndef _WIN32
TEST(ReadFile, FailsWithTheOpenErrorForAMissingFileAndAFolder) {
  test::TempDir dir;
  const std::string missing = (dir.Path() / "missing.txt").string();
  try {
    ReadFileBytes(missing);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), ("Cannot open file \"" + missing + "\". No such file or directory").c_str());
  }
  try {
    ReadFileBytes(dir.Path().string());
    FAIL() << "no error";
  } catch (const FileError& e) {
    // A folder is reported in the same words as a missing file; only the system's reason at the
    // end differs.
    EXPECT_STREQ(e.what(), ("Cannot open file \"" + dir.Path().string() + "\". Is a directory").c_str());
  }
}
#endif

TEST(ReadFile, NamesTheFullPathOfARelativeName) {
  test::TempDir dir;
  // The current folder belongs to the whole process, so it is remembered here and put back at the
  // end for the tests that follow.
  const std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.Path());
  try {
    ReadFileBytes("nothing-here.txt");
    // Unlike FAIL, this does not return from the test, so the current folder is still restored
    // when no error came.
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find('"' + (dir.Path() / "nothing-here.txt").string() + '"'), std::string::npos)
        << e.what();
  }
  std::filesystem::current_path(cwd);
}

#ifndef _WIN32
// Root reads every file whatever its permissions, so the test drops to an ordinary user.
TEST(ReadFileDeathTest, FailsWithTheOpenErrorForAFileWithoutReadPermission) {
  // In this style the child process runs the test again from its start and makes its own temporary
  // folder, which is why the expected message below leaves the folder's name open.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TempDir dir;
  const std::string path = dir.Write("secret.txt", "кот");
  // The folder must stay open to other users, so that after the change of user the refusal comes
  // from the file's own permissions and not from the folder's.
  chmod(dir.Path().c_str(), 0755);
  chmod(path.c_str(), 0000);
  // The group is changed before the user, since a process that has given up root may no longer
  // change its group. The exit code tells the outcomes apart: 0 for the expected error, 1 when the
  // file could be read, 3 when the change of user failed.
  EXPECT_EXIT(
      {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        try {
          ReadFileBytes(path);
        } catch (const FileError& e) {
          // The message goes to stderr because that is the stream EXPECT_EXIT matches its pattern
          // against.
          std::fprintf(stderr, "%s\n", e.what());
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "Cannot open file \"/[^\"]*/secret\\.txt\"\\. Permission denied");
}
#endif

TEST(LoadSlovar, AFailedLoadKeepsThePreviousDictionary) {
  test::TempDir dir;
  SearchEngine engine;
  engine.LoadSlovar(dir.Write("a.txt", W("кот\r\nпёс\r\n")));
  // Both failures, a missing file and then a folder, must leave the two words of the first load in
  // place, so a mistaken choice of file does not cost the user the dictionary in use.
  EXPECT_THROW(engine.LoadSlovar((dir.Path() / "missing").string()), FileError);
  EXPECT_EQ(Words(*engine.Slovar), (V{"кот", "пёс"}));
  EXPECT_THROW(engine.LoadSlovar(dir.Path().string()), FileError);
  EXPECT_EQ(engine.Slovar->size(), 2u);
}

}  // namespace
}  // namespace lexivor
