// SPDX-License-Identifier: GPL-3.0-or-later
// How common a word is, by the commonness file: a word found whatever its case and ё, the
// higher score where two lines fold together, a word no line gives scored 0, the lines that
// do not read passed over; and the words of a search put most common first by it, equal
// scores and unknown words in dictionary order.
#include <gtest/gtest.h>

#include "commonness.h"
#include "file_error.h"
#include "result_order.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

const std::string kFixture = LEXIVOR_DATA_DIR "/commonness/russian-commonness.txt";

struct ScoreCase {
  const char* word;  // UTF-8
  uint16_t score;
};

TEST(Commonness, FixtureWordsWhateverTheirCaseAndYo) {
  const auto commonness = Commonness::ReadFile(kFixture);
  EXPECT_EQ(commonness->size(), 21u) << "полет and полёт are one spelling";
  for (const ScoreCase& c : std::initializer_list<ScoreCase>{
           {"кот", 900},     {"КОТ", 900},    {"Котом", 200},  {"котёнок", 400}, {"котенок", 400}, {"КОТЁНОК", 400},
           {"береза", 500},  {"Берёза", 500}, {"ёлка", 600},   {"елка", 600},    {"Ёлка", 600},    {"ЁЖИК", 100},
           {"полет", 300},   {"полёт", 300},  {"ещё", 950},    {"еще", 950},     {"клок", 0},      {"ко", 0},
           {"котики", 0},    {"", 0},         {"кот\t900", 0}, {"cat", 0},
       })
    EXPECT_EQ(commonness->Score(W(c.word)), c.score) << c.word;
}

TEST(Commonness, LinesThatDoNotReadArePassedOver) {
  struct LineCase {
    const char* name;
    const char* line;  // UTF-8, before a line that reads
    bool reads;
  };
  for (const LineCase& c : std::initializer_list<LineCase>{
           {"plain", "дом\t7", true},
           {"lf line end", "дом\t7\n", true},
           {"highest score", "дом\t1000", true},
           {"lowest score", "дом\t1", true},
           {"leading zero", "дом\t0007", true},
           {"a hyphen in the word", "кто-то\t7", true},
           {"no tab", "дом 7", false},
           {"empty word", "\t7", false},
           {"score zero", "дом\t0", false},
           {"score above the highest", "дом\t1001", false},
           {"score too long", "дом\t00001", false},
           {"negative score", "дом\t-7", false},
           {"no score", "дом\t", false},
           {"a second tab", "дом\t7\t8", false},
           {"a space after the score", "дом\t7 ", false},
           {"latin letters", "dom\t7", false},
           {"a space in the word", "дом дом\t7", false},
       }) {
    std::string bytes = W(c.line);
    if (bytes.empty() || bytes.back() != '\n') bytes += "\r\n";
    const Commonness commonness(bytes + W("кот\t5\r\n"));
    const std::string word = W(c.line).substr(0, W(c.line).find_first_of("\t "));
    EXPECT_EQ(commonness.Score(word) != 0, c.reads) << c.name;
    EXPECT_EQ(commonness.Score(W("кот")), 5) << c.name << ": the next line is read";
  }
}

TEST(Commonness, ABadByteOrALongLineIsPassedOver) {
  const std::string bytes = W("дом\t7\r\n") + "\x98\xE4\t7\r\n" + std::string(1, '\0') + "\t7\r\n" +
                            std::string(70000, '\xE0') + "\t7\r\n" + W("кот\t5");  // the last line unended
  const Commonness commonness(bytes);
  EXPECT_EQ(commonness.size(), 2u);
  EXPECT_EQ(commonness.Score("\x98\xE4"), 0);
  EXPECT_EQ(commonness.Score(std::string(70000, '\xE0')), 0);
  EXPECT_EQ(commonness.Score(W("кот")), 5);
}

TEST(Commonness, AWordOfUpTo255BytesReads) {
  const std::string longest(Commonness::kLongestWord, '\xE0'), tooLong(Commonness::kLongestWord + 1, '\xE0');
  const Commonness commonness(longest + "\t9\r\n" + tooLong + "\t8\r\n");
  EXPECT_EQ(commonness.size(), 1u);
  EXPECT_EQ(commonness.Score(longest), 9);
  EXPECT_EQ(commonness.Score(tooLong), 0);
  const auto list = WordList::Parse(longest + "\n" + tooLong + "\n");
  const std::vector<uint32_t> both = {0, 1};
  std::vector<uint16_t> scores(2);
  commonness.Scores(*list, both.data(), both.size(), scores.data());
  EXPECT_EQ(scores, (std::vector<uint16_t>{9, 0}));
}

TEST(Commonness, TwoLinesOfOneSpellingGiveTheHigherScore) {
  for (const char* text : {"полет\t5\r\nполёт\t300\r\n", "полёт\t300\r\nполет\t5\r\n", "ПОЛЁТ\t300\r\nполет\t5\r\n"}) {
    const Commonness commonness(W(text));
    EXPECT_EQ(commonness.Score(W("полет")), 300) << text;
    EXPECT_EQ(commonness.Score(W("Полёт")), 300) << text;
    EXPECT_EQ(commonness.size(), 1u) << text;
  }
}

TEST(Commonness, AFileWithNoLineThatReadsKnowsNoWord) {
  for (const std::string& bytes : {std::string(), W("кот\nкошка\n"), std::string("\xEF\xBB\xBF") + "кот\t5\n"}) {
    const Commonness commonness(bytes);
    EXPECT_EQ(commonness.size(), 0u);
    EXPECT_EQ(commonness.Score(W("кот")), 0);
  }
}

TEST(Commonness, AMissingFileIsAFileError) {
  EXPECT_THROW(Commonness::ReadFile("/nonexistent/russian-commonness.txt"), FileError);
}

std::vector<std::string> CommonFirst(const WordList& list, std::vector<uint32_t> accepted, const Commonness* scores) {
  OrderResult(list, accepted, ResultOrder::CommonFirst, scores);
  std::vector<std::string> words;
  for (uint32_t at : accepted) words.push_back(test::U(list[at]));
  return words;
}

TEST(ResultOrder, CommonFirstEqualScoresAndUnknownWordsInDictionaryOrder) {
  const auto commonness = Commonness::ReadFile(kFixture);
  const auto list =
      WordList::Parse(W("клок\nкотов\nкот\nКотом\nберёза\nбереза\nкотик\nколос\nКОЛОС\nкоток\nполет\nполёт\nток\n"));
  std::vector<uint32_t> all(list->size());
  for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  EXPECT_EQ(CommonFirst(*list, all, commonness.get()),
            (std::vector<std::string>{"ток", "кот", "берёза", "береза", "котик", "колос", "КОЛОС", "полет", "полёт",
                                      "котов", "Котом", "клок", "коток"}));
  EXPECT_EQ(CommonFirst(*list, {9, 2, 0}, commonness.get()), (std::vector<std::string>{"кот", "коток", "клок"}))
      << "the order of the positions given stands among equals";
  EXPECT_EQ(CommonFirst(*list, {}, commonness.get()), std::vector<std::string>{});
  EXPECT_EQ(CommonFirst(*list, {0, 1, 2}, nullptr), (std::vector<std::string>{"клок", "котов", "кот"}))
      << "no scores: every word alike";
}

TEST(ResultOrder, CommonFirstOnAListLongEnoughToShareTheLookUps) {
  const Commonness commonness(W("б\t2\r\nв\t3\r\n"));
  std::string text;
  for (int i = 0; i < 50000; ++i) text += W(i % 3 == 0 ? "а\n" : i % 3 == 1 ? "б\n" : "в\n");
  const auto list = WordList::Parse(text);
  std::vector<uint32_t> accepted(list->size());
  for (uint32_t i = 0; i < accepted.size(); ++i) accepted[i] = i;
  OrderResult(*list, accepted, ResultOrder::CommonFirst, &commonness);
  ASSERT_EQ(accepted.size(), 50000u);
  for (size_t i = 1; i < accepted.size(); ++i) {
    const uint16_t before = commonness.Score((*list)[accepted[i - 1]]), now = commonness.Score((*list)[accepted[i]]);
    ASSERT_TRUE(before > now || (before == now && accepted[i - 1] < accepted[i])) << i;
  }
  EXPECT_EQ(accepted.front(), 2u);
  EXPECT_EQ(accepted.back(), 49998u);
}

}  // namespace
}  // namespace lexivor
