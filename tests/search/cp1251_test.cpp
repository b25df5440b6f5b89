// SPDX-License-Identifier: GPL-3.0-or-later
// The code page table: lower-casing of the letters and the round trip through Unicode.
#include "cp1251.h"

#include <gtest/gtest.h>

#include "alphabet.h"

namespace lexivor {
namespace {

// The capitals do not share one offset: А to Я lie 0x20 below their small letters, but Ё (0xA8)
// lies 0x10 below ё (0xB8).
TEST(Cp1251, LowersEveryCapitalLetterOntoItsSmallLetterAndKeepsSmallLetters) {
  for (int i = 0; i < kLetterCount; ++i) {
    EXPECT_EQ(cp1251::Lower(static_cast<unsigned char>(UpAlfavit[i])), static_cast<unsigned char>(LowAlfavit[i])) << i;
    EXPECT_EQ(cp1251::Lower(static_cast<unsigned char>(LowAlfavit[i])), static_cast<unsigned char>(LowAlfavit[i])) << i;
  }
  EXPECT_EQ(cp1251::Lower('Q'), 'q');
  EXPECT_EQ(cp1251::Lower('-'), '-');
}

// A foreign letter lowered onto a Russian one would make words match wrongly. LetterIndex has to
// know capitals too, or А would not be skipped here and would fail the check.
TEST(Cp1251, NoOtherByteLowersOntoARussianLetter) {
  for (int c = 0; c < 256; ++c) {
    if (LetterIndex(static_cast<unsigned char>(c)) >= 0) continue;
    EXPECT_LT(LetterIndex(cp1251::Lower(static_cast<unsigned char>(c))), 0) << "byte " << c;
  }
}

TEST(Cp1251, EveryAssignedByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  // 0x98 is the one byte Windows-1251 leaves unassigned, so it has no Unicode character to come
  // back from.
  for (int c = 1; c < 256; ++c)
    if (c != 0x98) all += static_cast<char>(c);
  auto back = cp1251::FromUtf8(cp1251::ToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
  EXPECT_EQ(cp1251::ToUtf8("\xB8\xA8"), "ёЁ");
}

TEST(Cp1251, RefusesTextTheCodePageCannotHoldOrThatIsNotUtf8) {
  // In order: valid text outside the code page, two sequences cut short, an overlong NUL, a
  // surrogate, and a byte that UTF-8 never uses.
  for (std::string bad : {"日本", "\xC3", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xFF"})
    EXPECT_FALSE(cp1251::FromUtf8(bad).has_value()) << bad;
}

}  // namespace
}  // namespace lexivor
