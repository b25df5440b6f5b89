// SPDX-License-Identifier: GPL-3.0-or-later
// The packed colouring of many answers at once against the plain colouring, pair by pair,
// on random words over a few letters (so that letters repeat in most words), for every
// length it takes, both ways of reading ё, and numbers of answers around the block size.
#include "packed_answers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game_words.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::Views;
using test::W;

// A few letters in both cases, е and ё among them, so that letters repeat in most words.
const std::string kLetters = W("аАбеЕёЁк");

TEST(PackedAnswers, ColoursEveryAnswerAsThePlainColouring) {
  std::mt19937 random(7);
  for (int length = 1; length <= PackedAnswers::kMaxLength; ++length)
    for (size_t count : {1, 15, 16, 17, 100})
      for (YoFold fold : {YoFold::Apart, YoFold::AsYe}) {
        SCOPED_TRACE(testing::Message() << "length " << length << ", " << count << " answers, fold "
                                        << (fold == YoFold::AsYe));
        const std::vector<std::string> answers = test::RandomWords(random, count, length, kLetters);
        const PackedAnswers packed(Views(answers), fold);
        for (const std::string& guess : test::RandomWords(random, 30, length, kLetters)) {
          std::vector<uint16_t> patterns(count);
          packed.Colours(guess, patterns.data());
          PatternCounts counts;
          packed.CountColours(guess, counts);
          std::map<ColourPattern, uint32_t> expected;
          for (size_t a = 0; a < count; ++a) {
            ASSERT_EQ(patterns[a], Colour(guess, answers[a], fold))
                << test::U(guess) << " against " << test::U(answers[a]);
            ++expected[patterns[a]];
          }
          for (size_t p = 0; p < counts.size(); ++p)
            ASSERT_EQ(counts[p], expected.count(p) ? expected[p] : 0) << "pattern " << p;
        }
      }
}

TEST(PackedAnswers, AGuessLetterNoAnswerHoldsIsGrey) {
  const std::vector<std::string> answers = {W("арбат"), W("алмаз")};
  const PackedAnswers packed(Views(answers), YoFold::Apart);
  uint16_t patterns[2];
  packed.Colours(W("щщщщщ"), patterns);
  EXPECT_EQ(patterns[0], 0);
  EXPECT_EQ(patterns[1], 0);
  packed.Colours(W("ЩАЩАЩ"), patterns);
  EXPECT_EQ(MarksText(patterns[0], 5), "12131");
  EXPECT_EQ(MarksText(patterns[1], 5), "12131");
}

}  // namespace
}  // namespace lexivor
