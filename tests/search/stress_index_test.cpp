// SPDX-License-Identifier: GPL-3.0-or-later
// The stress data as read and the rhymes looked up in it: lines that do not read are left out
// and the rest still read; a homograph keyed both ways; the stress a word marks before the
// data's; the word itself and the forms of its own head words left out of its rhymes; near
// rhymes without the exact ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "commonness.h"
#include "rhyme_condition.h"
#include "rhyme_key.h"
#include "stress_index.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

Words Utf8(const std::vector<std::string>& words) {
  Words out;
  for (const std::string& w : words) out.push_back(U(w));
  return out;
}

// Families: 1 замок, 2 плод, 3 пот, 4 кот, 5 оплот, 6 рот, 7 завод, 8 плоть.
const char* const kData =
    "завод\t4\t7\r\n"
    "замка\t5\t1\r\n"
    "замок\t4,2\t1\r\n"
    "кот\t2\t4\r\n"
    "оплот\t4\t5\r\n"
    "плода\t5\t2\r\n"
    "плоды\t5\t2\r\n"
    "плод\t3\t2\r\n"
    "пот\t2\t3\r\n"
    "рок\t2\t\r\n"
    "рот\t2\t6\n"          // an LF alone ends a line too
    "сом\t2\t\r\n"
    "сок\t2\t\r\n"
    "плоть\t3\t8\r\n"
    "\t2\t\r\n"             // no word
    "торт\t1\t\r\n"         // т is no vowel
    "ток\tx\t\r\n"          // no number
    "дом\t2\t9,x\r\n"       // a family that is no number
    "плот\t3\t2";           // no line end at the end; a form of плод's family by mistake

class Stress : public testing::Test {
 protected:
  StressIndex index{W(kData)};
  RhymeCondition Rhymes(const char* word) {
    const std::string w = W(word);
    return LookUpRhymes(index, w, KnownStress(index, w));
  }
};

TEST_F(Stress, TheLinesThatReadAreKept) {
  EXPECT_EQ(index.Size(), 15u);
  for (const char* missing : {"торт", "ток", "дом", ""}) EXPECT_EQ(index.Find(W(missing)), -1) << missing;
  const int64_t zamok = index.Find(W("замок"));
  ASSERT_GE(zamok, 0);
  EXPECT_EQ(std::vector<uint8_t>(index.Places(zamok).begin(), index.Places(zamok).end()), (std::vector<uint8_t>{3, 1}));
  EXPECT_EQ(U(std::string(index.Word(index.Find(W("плот"))))), "плот");
  EXPECT_EQ(index.Find(W("рот")), 10);
}

TEST_F(Stress, AHomographIsKeyedBothWays) {
  const int64_t zamok = index.Find(W("замок"));
  for (const char* key : {"Ok", "Amak"}) {
    const auto with = index.WithExactKey(key);
    EXPECT_NE(std::find(with.begin(), with.end(), zamok), with.end()) << key;
  }
}

TEST_F(Stress, TheMarkedStressGoesBeforeTheData) {
  EXPECT_EQ(KnownStress(index, W("замок")), 3u);  // the data's first
  EXPECT_EQ(KnownStress(index, W("зАмок")), 1u);
  EXPECT_EQ(KnownStress(index, W("замОк")), 3u);
  EXPECT_EQ(KnownStress(index, W("бувалка")), std::nullopt);
  EXPECT_EQ(KnownStress(index, W("ёлка")), 0u);  // its ё tells, though the data lacks it
}

TEST_F(Stress, TheWordAndItsOwnFormsAreNoRhymes) {
  // плод — пот, кот, рот, оплот, завод; not плот, which the data makes a form of плод
  const RhymeCondition plod = Rhymes("плод");
  EXPECT_EQ(Utf8(plod.Exact), (Words{"завод", "кот", "оплот", "пот", "рот"}));
  EXPECT_EQ(Utf8(plod.Near), Words{"плоть"});  // softness aside; рок's к is of another kind
  EXPECT_EQ(Rhymes("ПЛОД"), plod) << "case aside";
  // a word the data lacks has no forms to leave out, only itself; the rhymes in the data's order
  EXPECT_EQ(Utf8(Rhymes("брод").Exact), (Words{"завод", "кот", "оплот", "плод", "пот", "рот", "плот"}));
}

TEST_F(Stress, TheStressChoosesTheRhymesOfAHomograph) {
  EXPECT_EQ(Utf8(Rhymes("замОк").Exact), (Words{"рок", "сок"}));
  EXPECT_EQ(Utf8(Rhymes("зАмок").Exact), Words{});
}

TEST_F(Stress, AnUnknownStressKeepsTheWordWithNoStress) {
  const RhymeCondition unknown = LookUpRhymes(index, W("Бувалка"), std::nullopt);
  EXPECT_EQ(U(unknown.Word), "бувалка");
  EXPECT_FALSE(unknown.Stress);
  EXPECT_TRUE(unknown.Exact.empty() && unknown.Near.empty());
  EXPECT_EQ(U(UnknownStressMessage(unknown)),
            "Ударение в слове «бувалка» неизвестно: отметьте ударную гласную заглавной буквой (замОк)");
  EXPECT_FALSE(LookUpRhymes(index, W("дом"), 0).Stress) << "a stress on no vowel is none";
}

TEST_F(Stress, ExactRhymesAreShownFirst) {
  const RhymeCondition plod = Rhymes("плод");
  const Words found = {W("завод"), W("кот"), W("плоть"), W("рот")};
  std::vector<std::string_view> words(found.begin(), found.end());
  OrderRhymes(words, plod);
  EXPECT_EQ(Words(words.begin(), words.end()), (Words{W("завод"), W("кот"), W("рот"), W("плоть")}));
}

TEST_F(Stress, EachGroupIsMostCommonFirst) {
  const RhymeCondition plod = Rhymes("плод");
  // плоть, a near rhyme, is the most common of all and still comes after the exact ones; кот
  // and пот score alike and keep their order; завод, which the file lacks, is last.
  const Commonness commonness(W("рот\t900\r\nПот\t500\r\nкот\t500\r\nплоть\t1000\r\nплод\t1000\r\n"));
  const Words found = {W("завод"), W("кот"), W("плоть"), W("пот"), W("рот")};
  std::vector<std::string_view> words(found.begin(), found.end());
  OrderRhymes(words, plod, &commonness);
  EXPECT_EQ(Utf8(Words(words.begin(), words.end())), (Words{"рот", "кот", "пот", "завод", "плоть"}));
  words.assign(found.begin(), found.end());
  OrderRhymes(words, plod, nullptr);
  EXPECT_EQ(Utf8(Words(words.begin(), words.end())), (Words{"завод", "кот", "пот", "рот", "плоть"}));
}

// замок rhymes with мамок and самок only as за́мок, the second of its stresses: a reading of its
// spelling less usual than the one its commonness counts.
TEST_F(Stress, ARhymeByALessUsualStressGoesLast) {
  const StressIndex homographs(W("замок\t4,2\t1\r\nмамок\t2\t2\r\nсамок\t2\t3\r\nрок\t2\t4\r\n"));
  const RhymeCondition damok = LookUpRhymes(homographs, W("дамок"), 1);
  EXPECT_EQ(Utf8(damok.Rare), Words{"замок"});
  const Commonness commonness(W("замок\t900\r\nсамок\t100\r\n"));
  const Words found = {W("замок"), W("мамок"), W("самок")};
  for (const Commonness* scores : {&commonness, static_cast<const Commonness*>(nullptr)}) {
    std::vector<std::string_view> words(found.begin(), found.end());
    OrderRhymes(words, damok, scores);
    EXPECT_EQ(Utf8(Words(words.begin(), words.end())),
              scores ? (Words{"самок", "мамок", "замок"}) : (Words{"мамок", "самок", "замок"}));
  }
  EXPECT_TRUE(LookUpRhymes(homographs, W("сок"), 1).Rare.empty()) << "замо́к is its usual stress";
}

}  // namespace
}  // namespace lexivor
