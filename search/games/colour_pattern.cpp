// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colouring in its plain form, a letter at a time: the reference that the packed
// colouring of many answers at once is tested against, and the path for words longer than
// that colouring takes.
#include "colour_pattern.h"

#include <array>

#include "cp1251.h"

namespace lexivor {
namespace {

constexpr unsigned char kYo = 0xB8, kYe = 0xE5;  // ё, е

}  // namespace

unsigned char GameLetter(unsigned char c, YoFold fold) {
  const unsigned char lower = cp1251::Lower(c);
  return fold == YoFold::AsYe && lower == kYo ? kYe : lower;
}

std::string GameLetters(std::string_view word, YoFold fold) {
  std::string letters(word);
  for (char& c : letters) c = static_cast<char>(GameLetter(static_cast<unsigned char>(c), fold));
  return letters;
}

ColourPattern Colour(std::string_view guess, std::string_view answer, YoFold fold) {
  char g[kMaxGuessLength], a[kMaxGuessLength];
  const size_t length = guess.size();
  for (size_t i = 0; i < length; ++i) {
    g[i] = static_cast<char>(GameLetter(static_cast<unsigned char>(guess[i]), fold));
    a[i] = static_cast<char>(GameLetter(static_cast<unsigned char>(answer[i]), fold));
  }
  return ColourOfGameLetters({g, length}, {a, length});
}

ColourPattern ColourOfGameLetters(std::string_view guess, std::string_view answer) {
  const size_t length = guess.size();
  std::array<ClueColour, kMaxGuessLength> digit{};
  uint8_t unmatched[256];  // copies in the answer not yet matched, by letter; only the word's letters are read
  for (size_t i = 0; i < length; ++i) {
    unmatched[static_cast<unsigned char>(guess[i])] = 0;
    unmatched[static_cast<unsigned char>(answer[i])] = 0;
  }
  for (size_t i = 0; i < length; ++i) {
    if (guess[i] == answer[i])
      digit[i] = kGreen;
    else
      ++unmatched[static_cast<unsigned char>(answer[i])];
  }
  for (size_t i = 0; i < length; ++i) {
    uint8_t& copies = unmatched[static_cast<unsigned char>(guess[i])];
    if (digit[i] != kGreen && copies > 0) {
      digit[i] = kYellow;
      --copies;
    }
  }
  return PatternOf({digit.data(), length});
}

ColourPattern PatternOf(std::span<const ClueColour> colours) {
  ColourPattern pattern = 0;
  for (size_t i = colours.size(); i-- > 0;) pattern = pattern * 3 + static_cast<ColourPattern>(colours[i]);
  return pattern;
}

ColourPattern PatternCount(int length) {
  ColourPattern count = 1;
  for (int i = 0; i < length; ++i) count *= 3;
  return count;
}

ColourPattern AllGreen(int length) { return PatternCount(length) - 1; }

ClueColour ColourAt(ColourPattern pattern, int i) {
  for (int k = 0; k < i; ++k) pattern /= 3;
  return static_cast<ClueColour>(pattern % 3);
}

std::optional<ClueColour> ColourOfKey(char key) {
  if (key < '1' || key > '3') return std::nullopt;
  return static_cast<ClueColour>(key - '1');
}

std::string MarksText(ColourPattern pattern, int length) {
  std::string marks;
  for (int i = 0; i < length; ++i, pattern /= 3) marks += static_cast<char>('1' + pattern % 3);
  return marks;
}

std::optional<ColourPattern> ParseMarks(std::string_view marks) {
  if (marks.empty() || marks.size() > kMaxGuessLength) return std::nullopt;
  std::array<ClueColour, kMaxGuessLength> colours{};
  for (size_t i = 0; i < marks.size(); ++i) {
    const std::optional<ClueColour> colour = ColourOfKey(marks[i]);
    if (!colour) return std::nullopt;
    colours[i] = *colour;
  }
  return PatternOf({colours.data(), marks.size()});
}

}  // namespace lexivor
