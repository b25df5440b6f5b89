// SPDX-License-Identifier: GPL-3.0-or-later
// Which word lists are taken for UTF-8, the conversion, and the engine reading such a list
// on load and again for a search over the whole dictionary; and the NUL byte that ends a
// text early, which the reader reports.
#include "dictionary_encoding.h"

#include <gtest/gtest.h>

#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;
using test::Words;
using V = std::vector<std::string>;

struct DetectCase {
  const char* name;
  std::string bytes;
  bool utf8;
};

class Utf8Detection : public testing::TestWithParam<DetectCase> {};

TEST_P(Utf8Detection, TakesOnlyValidUtf8WithCyrillicLetters) {
  EXPECT_EQ(IsUtf8WithCyrillic(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Detection,
    testing::Values(
        DetectCase{"RussianUtf8", "кот\r\nёж\r\n", true},
        DetectCase{"WithByteOrderMark", "\xEF\xBB\xBFкот\n", true},
        DetectCase{"CyrillicAfterLongAscii", "abcdefghijklmnopqrstuvwxyz\nдом\n", true},
        DetectCase{"SameWordsInWindows1251", W("кот\r\nёж\r\n"), false},
        DetectCase{"Windows1251CapitalsOnly", W("КОТ\r\nЁЖ\r\n"), false},
        DetectCase{"AsciiOnly", "cat\r\ndog\r\n", false},
        DetectCase{"Utf8WithoutCyrillic", "caf\xC3\xA9\n\xE2\x82\xAC\n", false},
        DetectCase{"InvalidByteAfterCyrillic", "кот\n\xFF\n", false},
        DetectCase{"TruncatedSequenceAtTheEnd", "кот\xD0", false},
        DetectCase{"OverlongSlash", "кот\xC0\xAF\n", false},
        DetectCase{"Surrogate", "кот\xED\xA0\x80\n", false},
        DetectCase{"GarbageAfterNulIsNeverRead", std::string("кот\n") + std::string("\0\xFF\xFE", 3), true},
        DetectCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToCp1251, ConvertsUpToTheNulAndNamesTheFirstLineItCannotHold) {
  EXPECT_EQ(Utf8ToCp1251("\xEF\xBB\xBFКот\r\nёж\n"), W("Кот\r\nёж\n"));
  // The NUL and what follows stay as they are, so the list still ends there.
  EXPECT_EQ(Utf8ToCp1251(std::string("дом\n") + std::string("\0\xFF", 2)), W("дом\n") + std::string("\0\xFF", 2));
  try {
    Utf8ToCp1251("кот\nнаивный\nnaïve\nдом\n");
    FAIL() << "ï is not in Windows-1251";
  } catch (const EncodingError& e) {
    EXPECT_EQ(e.Line(), 3u);
  }
}

TEST(SearchEngineEncoding, ReadsAUtf8ListAsUtf8OnLoadAndOnEveryReadAgain) {
  test::TempDir dir;
  const std::string path = dir.Write("utf8.txt", "кот\r\nдом\r\nёж\r\n");
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  EXPECT_EQ(engine.SlovarEncoding, DictionaryEncoding::Utf8);
  EXPECT_EQ(Words(*engine.Slovar), (V{"кот", "дом", "ёж"}));
  // A search over the whole dictionary reads the file again: the same words, not mojibake.
  engine.SortSpisok_4();
  EXPECT_EQ(engine.Spisok.Source(), engine.Slovar);

  // Edited on disk in UTF-8, it is read as it is now, in UTF-8 again.
  dir.Write("utf8.txt", "кот\r\nлес\r\n");
  engine.SortSpisok_4();
  ASSERT_NE(engine.Spisok.Source(), nullptr);
  EXPECT_EQ(Words(*engine.Spisok.Source()), (V{"кот", "лес"}));
}

TEST(SearchEngineEncoding, AWindows1251ListEditedIntoUtf8IsReadAsUtf8) {
  test::TempDir dir;
  const std::string path = dir.Write("words.txt", W("кот\r\nдом\r\n"));
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  EXPECT_EQ(engine.SlovarEncoding, DictionaryEncoding::Cp1251);
  dir.Write("words.txt", "сон\r\n");
  engine.SortSpisok_4();
  EXPECT_EQ(Words(*engine.Spisok.Source()), (V{"сон"}));
}

TEST(SearchEngineEncoding, AForcedEncodingIsNeverGuessed) {
  test::TempDir dir;
  const std::string path = dir.Write("utf8.txt", "кот\r\n");
  SearchEngine engine;
  engine.SetEncoding(DictionaryEncoding::Cp1251);
  engine.LoadSlovar(path);
  EXPECT_EQ(engine.SlovarEncoding, DictionaryEncoding::Cp1251);
  EXPECT_EQ((*engine.Slovar)[0], "кот");  // the UTF-8 bytes as they stand: the old reading

  const std::string cp = dir.Write("cp.txt", W("кот\r\n"));
  engine.SetEncoding(DictionaryEncoding::Utf8);
  EXPECT_THROW(engine.LoadSlovar(cp), EncodingError);
}

struct NulCase {
  const char* name;
  std::string bytes;
  V words;
  size_t line, unread;  // line 0: no NUL cut the text
};

const std::string kNul(1, '\0');

class NulByte : public testing::TestWithParam<NulCase> {};

TEST_P(NulByte, EndsTheTextAndSaysWhereAndHowMuchWasLeft) {
  const auto list = WordList::Parse(GetParam().bytes);
  EXPECT_EQ(Words(*list), GetParam().words);
  const auto cut = list->CutAtNul();
  if (GetParam().line == 0) {
    EXPECT_FALSE(cut.has_value());
    return;
  }
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->line, GetParam().line);
  EXPECT_EQ(cut->unreadBytes, GetParam().unread);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NulByte,
    testing::Values(NulCase{"InTheSecondLine", W("кот\r\nпё") + kNul + W("с\r\nдом\r\nлес\r\n"), {"кот", "пё"}, 2, 14},
                    NulCase{"AtTheStartOfALine", W("кот\r\n") + kNul + W("дом\r\n"), {"кот"}, 2, 6},
                    NulCase{"AtTheStartOfTheFile", std::string("\0\x01\x02", 3), {}, 1, 3},
                    NulCase{"NoneInTheText", W("кот\r\nдом"), {"кот", "дом"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivor
