// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the rhymes by the kind of form: the head words the stress data names, read with
// their guards, and each rule of the order a case of one table on a small data of open rhymes
// in -на, whose head words, forms and a name tell the rules apart.
#include <gtest/gtest.h>

#include <optional>

#include "commonness.h"
#include "form_kind.h"
#include "rhyme_condition.h"
#include "stress_index.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

// Families: 0 луна, 1 волна, 2 важный, 3 струна, 4 стена (whose head word the data lacks),
// 5 штаны.
const char* const kData =
    "важна\t5\t2\r\n"
    "важный\t2\t2\t2\r\n"
    "Весна\t5\t\r\n"
    "волна\t5\t1\t1\r\n"
    "волны\t5\t1\r\n"
    "луна\t4\t0\t0\r\n"
    "луны\t4\t0\r\n"
    "стена\t5\t4\t9\r\n"  // a head number that is none of its families
    "струна\t6\t3\t3\r\n"
    "струны\t6\t3\t3\r\n"  // a second claim on струна's family
    "штаны\t5\t5\t5\r\n";

TEST(RhymeOrder, TheHeadWordsAreReadWithTheirGuards) {
  const StressIndex index(W(kData));
  ASSERT_EQ(index.Size(), 11u);
  EXPECT_TRUE(index.NamesHeads());
  EXPECT_EQ(index.HeadOf(1), index.Find(W("волна")));
  EXPECT_EQ(index.HeadOf(3), index.Find(W("струна"))) << "the first line to claim a family heads it";
  EXPECT_EQ(index.HeadOf(9), -1) << "a number that is none of the line's families";
  EXPECT_EQ(index.HeadOf(4), -1);
  EXPECT_EQ(index.HeadOf(1000), -1);
  const auto kinds = [&](const char* word) { return FormKinds(index, static_cast<uint32_t>(index.Find(W(word)))); };
  EXPECT_EQ(kinds("луна"), "=");
  EXPECT_EQ(U(kinds("луны")), "ы");
  EXPECT_EQ(U(kinds("стена")), "а") << "a form, though its head word is missing";
  EXPECT_EQ(U(kinds("струны")), "ы");
  EXPECT_EQ(kinds("Весна"), "") << "of no head word's paradigm";
  EXPECT_EQ(FormKinds(StressIndex(W("луна\t4\t0\r\n")), 0), "") << "a file that names no head words";
}

struct OrderCase {
  const char* name;
  const char* word;
  bool scored;
  Words order;
};

TEST(RhymeOrder, EachRuleOfTheOrder) {
  const StressIndex index(W(kData));
  const Commonness commonness(W("важна\t999\r\nВесна\t1000\r\nволна\t950\r\nволны\t950\r\nлуна\t900\r\n"
                                "луны\t900\r\nстена\t870\r\nструна\t880\r\nструны\t880\r\nштаны\t1000\r\n"));
  const OrderCase cases[] = {
      // a head word a tenth of the scale ahead: волна above важна, which outranks the rarer
      // струна; the name last, though the most common
      {"head word for a head word", "луна", true, {"волна", "важна", "струна", "стена", "Весна"}},
      {"form for a form ending alike", "важна", true, {"стена", "волна", "луна", "струна", "Весна"}},
      {"a form ending otherwise", "луны", true, {"волны", "штаны", "струны"}},
      {"without scores, the kind and the name", "луна", false, {"волна", "струна", "важна", "стена", "Весна"}},
      {"a word the data lacks: the scores alone", "шпана", true, {"важна", "волна", "луна", "струна", "стена", "Весна"}},
  };
  for (const OrderCase& c : cases) {
    const std::string word = W(c.word);
    const RhymeCondition rhyme = LookUpRhymes(index, word, KnownStress(index, word).value_or(4));
    std::vector<std::string> all = rhyme.Exact;
    all.insert(all.end(), rhyme.Near.begin(), rhyme.Near.end());
    std::vector<std::string_view> words(all.begin(), all.end());
    OrderRhymes(words, rhyme, c.scored ? &commonness : nullptr);
    Words shown;
    for (std::string_view w : words) shown.push_back(U(std::string(w)));
    EXPECT_EQ(shown, c.order) << c.name;
  }
}

}  // namespace
}  // namespace lexivor
