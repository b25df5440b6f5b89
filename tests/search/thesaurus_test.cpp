// SPDX-License-Identifier: GPL-3.0-or-later
// Words by meaning: the index made by the set-up's script from a small thesaurus in MyThes
// format (data/thesaurus/th_fixture.dat), looked up by halving; and the test of a word against
// the related words, whose bit pre-test must never turn away a word the letters accept.
#include <gtest/gtest.h>

#include <optional>

#include "file_error.h"
#include "meaning_words.h"
#include "test_support.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

std::optional<std::vector<std::string>> RelatedUtf8(const Thesaurus& thesaurus, const char* utf8) {
  auto related = thesaurus.Related(W(utf8));
  if (!related) return std::nullopt;
  for (std::string& word : *related) word = U(word);
  return related;
}

using Words = std::vector<std::string>;

TEST(Thesaurus, LooksUpEveryKeyOfTheFixtureIndexAndNothingElse) {
  const auto thesaurus = Thesaurus::ReadFile(LEXIVOR_THESAURUS_FIXTURE);
  const struct {
    const char* word;
    std::optional<Words> related;
  } cases[] = {
      {"спать", Words{"дремать", "почивать", "дрыхнуть", "бодрствовать"}},
      {"СПАТЬ", Words{"дремать", "почивать", "дрыхнуть", "бодрствовать"}},  // case ignored
      {"дрыхнуть", Words{"спать"}},                                       // a term finds its head word
      {"америка", Words{"сша", "штаты"}},                                 // the first line of the file
      {"штаты", Words{"америка"}},                                        // the last line
      {"знать", Words{"ведать", "уметь", "аристократия", "бомонд", "хай-лайф"}},
      {"хай-лайф", Words{"знать"}},
      // е and ё alike, either way round; related words keep the thesaurus's spelling
      {"ёжик", Words{"еж"}},
      {"ежик", Words{"еж"}},
      {"ёж", Words{"ёжик"}},
      {"всё", Words{"завсегда", "постоянно"}},
      {"все", Words{"завсегда", "постоянно"}},
      // unknown: before the first key, after the last, between keys, a key's prefix or
      // extension, a phrase, the empty word
      {"а", std::nullopt},
      {"яма", std::nullopt},
      {"кот", std::nullopt},
      {"спат", std::nullopt},
      {"спатьё", std::nullopt},
      {"клевать носом", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RelatedUtf8(*thesaurus, c.word), c.related) << c.word;
}

TEST(Thesaurus, FindsKeysWithLfLineEndsAndWithoutALastLineEnd) {
  const Thesaurus one(W("кот|кошка"));
  EXPECT_EQ(RelatedUtf8(one, "кот"), Words{"кошка"});
  const Thesaurus lf(W("а|б\nв|г|д\nе|ж\n"));
  for (const char* key : {"а", "в", "е"}) EXPECT_TRUE(lf.Related(W(key))) << key;
  EXPECT_EQ(RelatedUtf8(lf, "в"), (Words{"г", "д"}));
  EXPECT_FALSE(lf.Related(W("б")));  // a related word is no key
  EXPECT_FALSE(Thesaurus("").Related(W("а")));
}

TEST(Thesaurus, MissingIndexFileIsTheUsualOpenError) {
  test::TempDir dir;
  try {
    Thesaurus::ReadFile((dir.Path() / "none.idx").string());
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos) << e.what();
  }
}

// Which words of a list the related words accept.
Words Accepted(const Words& relatedUtf8, const char* listUtf8) {
  Words related;
  for (const std::string& word : relatedUtf8) related.push_back(W(word));
  const MeaningWords meaning(related);
  const auto list = WordList::Parse(W(listUtf8));
  Words accepted;
  for (uint32_t at = 0; at < list->size(); ++at) {
    const bool letters = meaning.PassesLetters((*list)[at]);
    EXPECT_TRUE(!letters || meaning.PassesBits(*list, at)) << "the bit test turned away " << U((*list)[at]);
    if (meaning.Passes(*list, at)) accepted.push_back(U((*list)[at]));
  }
  return accepted;
}

TEST(MeaningWords, AcceptsTheRelatedWordsInAnyCaseWithEOrYo) {
  EXPECT_EQ(Accepted({"спать", "наутек", "ёж", "кто-то"},
                     "спать\nСПАТЬ\nпасть\nспат\nспатьь\nнаутёк\nНАУТЕК\nеж\nЁЖ\nжё\nкто-то\nктото\n\nдрыхнуть\n"),
            (Words{"спать", "СПАТЬ", "наутёк", "НАУТЕК", "еж", "ЁЖ", "кто-то"}));
  // an anagram (пасть) has the letters and length of спать, only the letters tell them apart
  EXPECT_EQ(Accepted({}, "спать\n\n"), Words{});
}

TEST(MeaningWords, OutlineTheirFirstLettersLettersAndLengths) {
  const MeaningWords meaning({W("ель"), W("дрыхнуть"), W("Сон"), W("кто-то")});
  const auto set = [](const char* utf8) { return SetOf(W(utf8)); };
  EXPECT_EQ(meaning.FirstChars(), set("еёдск"));  // ё beside е
  EXPECT_EQ(meaning.Chars(), set("еёльдрыхнутсонкто") | LetterBit(kOtherChar));  // the hyphen
  EXPECT_EQ(meaning.Shortest(), 3u);
  EXPECT_EQ(meaning.Longest(), 8u);
  const MeaningWords none({});
  EXPECT_GT(none.Shortest(), none.Longest()) << "no length at all";
}

}  // namespace
}  // namespace lexivor
