// SPDX-License-Identifier: GPL-3.0-or-later
// The game's hard mode: what the board has revealed must be used in every later guess. A
// green letter stays at its place, and a letter marked green or yellow k times in one row
// stands at least k times in the guess. Which words could still be the answer is another
// matter (possible_answers.h): a grey letter may be guessed again in hard mode.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "colour_pattern.h"

namespace lexivor {

class HardModeRule {
 public:
  explicit HardModeRule(YoFold fold = YoFold::Apart) : fold_(fold) {}
  /// The rule the rows of a board set.
  static HardModeRule FromClues(std::span<const GuessClue> clues, YoFold fold);
  /// Adds what the rows of a board reveal.
  void RequireClues(std::span<const GuessClue> clues);

  /// A guess must hold `letter` at `place` (from 0).
  void RequireAt(int place, unsigned char letter);
  /// A guess must hold `letter` at least `times` times.
  void RequireAtLeast(unsigned char letter, int times);

  /// Whether `guess` keeps every letter the rule asks for.
  bool Allows(std::string_view guess) const;

 private:
  YoFold fold_;
  std::string places_;               ///< a game letter per place, 0 where free
  std::array<uint8_t, 256> least_{};  ///< by game letter
};

}  // namespace lexivor
