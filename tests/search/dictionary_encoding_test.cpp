// SPDX-License-Identifier: GPL-3.0-or-later
// Which word lists are taken for UTF-8 and how each reads (Windows-1251 lists that happen to
// be valid UTF-8 among them), the conversion, and the engine reading such a list on load and
// again for a search over the whole dictionary; and the NUL byte that ends a text early.
#include "dictionary_encoding.h"

#include <gtest/gtest.h>

#include <optional>

#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;
using test::Words;
using V = std::vector<std::string>;

constexpr auto kCp1251 = DictionaryEncoding::Cp1251;
constexpr auto kUtf8 = DictionaryEncoding::Utf8;

// Each capital В..Я before each byte 80..BF, one pair a line: every two-byte UTF-8 sequence a
// Windows-1251 text can hold, among them the Р and С pairs that decode to Russian letters.
struct TextAndWords {
  std::string text;
  V words;
};
TextAndWords EveryCapitalBeforeEveryHighByte() {
  TextAndWords list;
  for (int capital = 0xC2; capital <= 0xDF; ++capital)
    for (int high = 0x80; high <= 0xBF; ++high) {
      const std::string pair{static_cast<char>(capital), static_cast<char>(high)};
      list.text += pair + "\n";
      list.words.push_back(test::U(pair));
    }
  return list;
}
const TextAndWords kEveryPair = EveryCapitalBeforeEveryHighByte();

struct DetectCase {
  const char* name;
  std::string bytes;
  DictionaryEncoding readAs;
  std::optional<V> words;  // nothing: refused with EncodingError
};

class EncodingDetection : public testing::TestWithParam<DetectCase> {};

TEST_P(EncodingDetection, ReadsEachListInTheEncodingItWasWrittenIn) {
  EXPECT_EQ(DetectEncoding(GetParam().bytes), GetParam().readAs);
  test::TempDir dir;
  const std::string path = dir.Write("list.txt", GetParam().bytes);
  DictionaryEncoding readAs = DictionaryEncoding::Detect;
  if (!GetParam().words) {
    EXPECT_THROW(ReadDictionaryFile(path, DictionaryEncoding::Detect, readAs), EncodingError);
    return;
  }
  EXPECT_EQ(Words(*ReadDictionaryFile(path, DictionaryEncoding::Detect, readAs)), *GetParam().words);
  EXPECT_EQ(readAs, GetParam().readAs);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1251ThatIsValidUtf8, EncodingDetection,
    testing::Values(
        // "Сё" and "Тё" are the UTF-8 of Ѹ and Ҹ, which Windows-1251 cannot hold: once refused.
        DetectCase{"CapitalAndYo", W("Сё\r\nТё\r\n"), kCp1251, V{"Сё", "Тё"}},
        DetectCase{"CapitalAndCapitalYo", W("ВЁ\r\nСЁ\r\nЯЁ\r\n"), kCp1251, V{"ВЁ", "СЁ", "ЯЁ"}},
        // The UTF-8 of и and Ш: once read as those letters.
        DetectCase{"PairsThatAreUtf8RussianLetters", W("Рё\r\nРЁ\r\nРёРЁ\r\n"), kCp1251, V{"Рё", "РЁ", "РёРЁ"}},
        DetectCase{"EveryCapitalAndYoInOneWord", W("ВёГёДёЕёЖёЗёИёЙёКёЛёМёНёОёПёРёСёТёУёФёХёЦёЧёШёЩёЪёЫёЬёЭёЮёЯё\n"),
                   kCp1251, V{"ВёГёДёЕёЖёЗёИёЙёКёЛёМёНёОёПёРёСёТёУёФёХёЦёЧёШёЩёЪёЫёЬёЭёЮёЯё"}},
        DetectCase{"SmallLettersBeforeTwoOrThreeYos", W("аёё\r\nпЁё\r\nрёёё\r\nуЁЁЁ\r\n"), kCp1251,
                   V{"аёё", "пЁё", "рёёё", "уЁЁЁ"}},
        DetectCase{"EveryCapitalBeforeEveryHighByte", kEveryPair.text, kCp1251, kEveryPair.words},
        // "С…" is the UTF-8 of х; "Т…" and "У…" are not of Russian letters.
        DetectCase{"PunctuationAfterCapitalsMostlyNotRussianInUtf8", W("С…\r\nТ…\r\nУ…\r\n"), kCp1251,
                   V{"С…", "Т…", "У…"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    OtherWindows1251, EncodingDetection,
    testing::Values(DetectCase{"SmallLetters", W("кот\r\nёж\r\n"), kCp1251, V{"кот", "ёж"}},
                    DetectCase{"Capitals", W("КОТ\r\nЁЖ\r\nПЁТР\r\n"), kCp1251, V{"КОТ", "ЁЖ", "ПЁТР"}},
                    DetectCase{"AfterLongAscii", W("abcdefghijklmnopqrstuvwxyz\nдом\n"), kCp1251,
                               V{"abcdefghijklmnopqrstuvwxyz", "дом"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Utf8, EncodingDetection,
    testing::Values(
        DetectCase{"SmallLetters", "кот\r\nёж\r\n", kUtf8, V{"кот", "ёж"}},
        DetectCase{"Capitals", "КОТ\r\nЁЖ\r\nШИШ\r\n", kUtf8, V{"КОТ", "ЁЖ", "ШИШ"}},
        DetectCase{"MixedCase", "Пётр\nМосква\nёлка\n", kUtf8, V{"Пётр", "Москва", "ёлка"}},
        DetectCase{"WithByteOrderMark", "\xEF\xBB\xBFкот\n", kUtf8, V{"кот"}},
        // The mark alone decides: a list of Latin words loses it instead of keeping "п»ї".
        DetectCase{"ByteOrderMarkBeforeLatinOnly", "\xEF\xBB\xBF" "cat\n", kUtf8, V{"cat"}},
        DetectCase{"ByteOrderMarkBeforeWindows1251", "\xEF\xBB\xBF" + W("кот\n"), kUtf8, std::nullopt},
        DetectCase{"CyrillicAfterLongAscii", "abcdefghijklmnopqrstuvwxyz\nдом\n", kUtf8,
                   V{"abcdefghijklmnopqrstuvwxyz", "дом"}},
        DetectCase{"AfewPunctuationMarks", "«кот» — №1\n", kUtf8, V{"«кот» — №1"}},
        DetectCase{"GarbageAfterNulIsNeverRead", std::string("кот\n") + std::string("\0\xFF\xFE", 3), kUtf8, V{"кот"}},
        // Taken for UTF-8 and refused at the line Windows-1251 cannot hold, not read as mojibake.
        DetectCase{"RussianWithAWordWindows1251CannotHold", "кот\nнаивный\nnaïve\n", kUtf8, std::nullopt},
        // The edge: и and Ш alone are also Windows-1251 ("Рё", "РЁ"), and Windows-1251 wins.
        DetectCase{"OnlyLettersThatAreAlsoWindows1251", "и\nШ\n", kCp1251, V{"Рё", "РЁ"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NeitherRussianUtf8, EncodingDetection,
    testing::Values(DetectCase{"AsciiOnly", "cat\r\ndog\r\n", kCp1251, V{"cat", "dog"}},
                    DetectCase{"Utf8WithoutCyrillic", "caf\xC3\xA9\n\xE2\x82\xAC\n", kCp1251, V{"cafГ©", "в‚¬"}},
                    DetectCase{"MostlyNotRussian", "αβγ\nδεζ\nкот\n", kCp1251, V{"О±ОІОі", "ОґОµО¶", "РєРѕС‚"}},
                    DetectCase{"Utf8AndWindows1251Mixed", "кот\n" + W("дом\n"), kCp1251, V{"РєРѕС‚", "дом"}},
                    DetectCase{"InvalidByteAfterCyrillic", "кот\n\xFF\n", kCp1251, V{"РєРѕС‚", "я"}},
                    DetectCase{"TruncatedSequenceAtTheEnd", "кот\xD0", kCp1251, V{"РєРѕС‚Р"}},
                    DetectCase{"OverlongSlash", "кот\xC0\xAF\n", kCp1251, V{"РєРѕС‚АЇ"}},
                    DetectCase{"Surrogate", "кот\xED\xA0\x80\n", kCp1251, V{"РєРѕС‚н\xC2\xA0Ђ"}},
                    DetectCase{"Empty", "", kCp1251, V{}}),
    [](const auto& info) { return std::string(info.param.name); });

// A Windows-1251 list of capitals each before ё was valid UTF-8 and so taken for UTF-8: refused
// as holding characters Windows-1251 lacks, or, with Рё, read as и. It is Windows-1251 on
// load and on every read again.
TEST(SearchEngineEncoding, AWindows1251ListThatIsAlsoValidUtf8IsReadAsWindows1251) {
  test::TempDir dir;
  const std::string path = dir.Write("poisk.poisk", W("Сё\r\nТё\r\n"));
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  EXPECT_EQ(engine.SlovarEncoding, DictionaryEncoding::Cp1251);
  EXPECT_EQ(Words(*engine.Slovar), (V{"Сё", "Тё"}));

  dir.Write("poisk.poisk", W("Рё\r\nТё\r\n"));
  engine.SortSpisok_4();
  ASSERT_NE(engine.Spisok.Source(), nullptr);
  EXPECT_EQ(Words(*engine.Spisok.Source()), (V{"Рё", "Тё"}));
}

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
