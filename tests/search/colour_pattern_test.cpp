// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colouring on hand-checked cases where repeated letters matter, and the board's
// keys as patterns.
#include "colour_pattern.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// Greens claim their copies of a letter first, then yellows go from the left until the answer's
// copies run out, and the rest is grey. For аааба against барак the second а is green, leaving one
// а of two: the first а takes it as yellow, the third and fifth stay grey, and б is yellow, giving
// 23121.
TEST(ColourPattern, RepeatedLettersGetTheGamesColours) {
  const struct {
    const char* what;
    const char* guess;
    const char* answer;
    const char* marks;  // 1 grey, 2 yellow, 3 green
  } cases[] = {
      {"two yellow а for the answer's two", "карта", "арбат", "12222"},
      {"both а green", "алмаз", "арбат", "31131"},
      {"two yellow а, none in place", "банка", "алмаз", "12112"},
      {"a second а grey once the only а is green", "салат", "запор", "13111"},
      {"the first о yellow, the second grey: one о to match", "колос", "метро", "12111"},
      {"two yellow о for two", "колос", "слово", "12222"},
      {"grey left of its own green: the green holds the only copy", "папка", "лапка", "13333"},
      {"the same, a green to the right", "оок", "кот", "132"},
      {"five а against two, both in place", "ааааа", "карта", "13113"},
      {"three а against two: green, then one yellow, then grey", "аааба", "барак", "23121"},
      {"four а against four", "абааа", "ааааб", "32332"},
      {"л green then л grey", "аллея", "алмаз", "33111"},
      {"six letters, three copies each", "баобаб", "абабаб", "221333"},
      {"case does not matter", "Арбат", "АРБАТ", "33333"},
      {"ё is a letter of its own", "ёлка", "елка", "1333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // W turns the UTF-8 literal into code page bytes, one per letter, so its size is the number of
    // marks to print; the literal's own length would be twice that.
    const ColourPattern pattern = Colour(W(c.guess), W(c.answer));
    EXPECT_EQ(MarksText(pattern, static_cast<int>(W(c.guess).size())), c.marks);
  }
}

// Folding applies to both words before letters are matched. Folded, еёе against ЁЕх has two places
// equal and no е left for the third, so 331; apart, е and ё each stand in the other's place, so
// 221.
TEST(ColourPattern, FoldingTakesЁAsЕ) {
  EXPECT_EQ(MarksText(Colour(W("ёлка"), W("елка"), YoFold::AsYe), 4), "3333");
  EXPECT_EQ(MarksText(Colour(W("еёе"), W("ЁЕх"), YoFold::AsYe), 3), "331");
  EXPECT_EQ(MarksText(Colour(W("еёе"), W("ЁЕх"), YoFold::Apart), 3), "221");
}

// A pattern is a base 3 number with grey 0, yellow 1 and green 2, the first letter having weight
// 1. Here that is 1 + 6 + 9 = 16. The longest guess needs more than 32 bits.
TEST(ColourPattern, DigitsArePlacesFromTheFirstUp) {
  EXPECT_EQ(Colour(W("кот"), W("ток")), 1u * 1 + 2u * 3 + 1u * 9);  // к yellow, о green, т yellow
  EXPECT_EQ(AllGreen(5), 242u);
  EXPECT_EQ(PatternCount(5), 243u);
  const std::string longest(kMaxGuessLength, W("я")[0]);
  EXPECT_EQ(Colour(longest, longest), AllGreen(kMaxGuessLength));
  EXPECT_EQ(AllGreen(kMaxGuessLength), 847288609442u);  // 3^25 - 1
  // ColourAt counts places from 0: the marks are 132, and place 1 is the green о in the middle.
  EXPECT_EQ(ColourAt(Colour(W("оок"), W("кот")), 1), kGreen);
}

// The text form uses digits 1 to 3 while the pattern's own digits are 0 to 2, so "0" is refused as
// text. Empty text and 26 marks, one above the longest guess, are refused too.
TEST(ColourPattern, MarksRoundTripAndRefuseOtherText) {
  for (const char* marks : {"1", "13321", "3333333333333333333333333", "2"}) {
    auto pattern = ParseMarks(marks);
    ASSERT_TRUE(pattern.has_value()) << marks;
    EXPECT_EQ(MarksText(*pattern, static_cast<int>(std::string(marks).size())), marks);
  }
  EXPECT_EQ(ParseMarks("3"), kGreen);
  for (const char* bad : {"", "0", "1234", "12 3", "a", "33333333333333333333333333"})
    EXPECT_FALSE(ParseMarks(bad).has_value()) << bad;
}

}  // namespace
}  // namespace lexivor
