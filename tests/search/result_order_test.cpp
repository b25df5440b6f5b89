// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a search's words longest first: dictionary order kept within a length, duplicates
// and empty words kept, the same through the counting sort and, past its bound, the plain one.
#include <gtest/gtest.h>

#include "result_order.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

std::vector<std::string> Ordered(const WordList& list, std::vector<uint32_t> accepted, ResultOrder order) {
  OrderResult(list, accepted, order);
  std::vector<std::string> words;
  for (uint32_t at : accepted) words.push_back(test::U(list[at]));
  return words;
}

TEST(ResultOrder, LongestFirstKeepsDictionaryOrderWithinALength) {
  const auto list = WordList::Parse(W("кот\nдом\nкошка\n\nдом\nя\nмышка\nкот\nслон\n"));
  const std::vector<uint32_t> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(Ordered(*list, all, ResultOrder::LongestFirst),
            (std::vector<std::string>{"кошка", "мышка", "слон", "кот", "дом", "дом", "кот", "я", ""}));
  EXPECT_EQ(Ordered(*list, all, ResultOrder::Dictionary),
            (std::vector<std::string>{"кот", "дом", "кошка", "", "дом", "я", "мышка", "кот", "слон"}));
  EXPECT_EQ(Ordered(*list, {1, 6, 8}, ResultOrder::LongestFirst), (std::vector<std::string>{"мышка", "слон", "дом"}));
  EXPECT_EQ(Ordered(*list, {}, ResultOrder::LongestFirst), std::vector<std::string>{});
}

TEST(ResultOrder, AVeryLongLineIsOrderedAsAnyOther) {
  const std::string longLine(5000, 'a');
  const auto list = WordList::Parse("bb\n" + longLine + "\ncc\nd\n" + longLine + "x\n");
  std::vector<uint32_t> accepted = {0, 1, 2, 3, 4};
  OrderResult(*list, accepted, ResultOrder::LongestFirst);
  EXPECT_EQ(accepted, (std::vector<uint32_t>{4, 1, 0, 2, 3}));
}

}  // namespace
}  // namespace lexivor
