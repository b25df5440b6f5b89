// SPDX-License-Identifier: GPL-3.0-or-later
// Hard mode: the places and least counts of the revealed letters, tested on a guess.
#include "hard_mode.h"

#include <algorithm>

namespace lexivor {

HardModeRule HardModeRule::FromClues(std::span<const GuessClue> clues, YoFold fold) {
  HardModeRule rule(fold);
  rule.RequireClues(clues);
  return rule;
}

void HardModeRule::RequireClues(std::span<const GuessClue> clues) {
  for (const GuessClue& clue : clues) {
    std::array<uint8_t, 256> revealed{};  // green or yellow marks of each letter in this row
    for (size_t i = 0; i < clue.guess.size(); ++i) {
      const unsigned char letter = GameLetter(static_cast<unsigned char>(clue.guess[i]), fold_);
      const int colour = ColourAt(clue.colours, static_cast<int>(i));
      if (colour == kGreen) RequireAt(static_cast<int>(i), letter);
      if (colour != kGrey) ++revealed[letter];
    }
    for (int c = 0; c < 256; ++c) RequireAtLeast(static_cast<unsigned char>(c), revealed[c]);
  }
}

void HardModeRule::RequireAt(int place, unsigned char letter) {
  if (places_.size() <= static_cast<size_t>(place)) places_.resize(static_cast<size_t>(place) + 1, '\0');
  places_[place] = static_cast<char>(GameLetter(letter, fold_));
}

void HardModeRule::RequireAtLeast(unsigned char letter, int times) {
  uint8_t& least = least_[GameLetter(letter, fold_)];
  least = static_cast<uint8_t>(std::max<int>(least, times));
}

bool HardModeRule::Allows(std::string_view guess) const {
  std::array<uint8_t, 256> count{};
  const std::string letters = GameLetters(guess, fold_);
  for (size_t i = 0; i < places_.size(); ++i)
    if (places_[i] && (i >= letters.size() || letters[i] != places_[i])) return false;
  for (char c : letters) ++count[static_cast<unsigned char>(c)];
  for (int c = 0; c < 256; ++c)
    if (count[c] < least_[c]) return false;
  return true;
}

}  // namespace lexivor
