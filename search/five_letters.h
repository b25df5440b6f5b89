// SPDX-License-Identifier: GPL-3.0-or-later
// The clues of a "5 букв" board as game conditions. Each guessed letter is
// marked green (it stands here), yellow (it occurs, not here) or grey (it does not occur,
// or, when the same letter is green or yellow elsewhere on the board, not here). The words
// of the game have five letters, so the mask always has five places.
#pragma once

#include <array>
#include <vector>

#include "game_conditions.h"

namespace lexivor {

enum class Clue { Grey, Yellow, Green };

/// One guessed letter: a lower-case letter (0 for an empty cell) and its mark.
struct GuessCell {
  char Bukva = 0;
  Clue Mark = Clue::Grey;
};

inline constexpr int kFiveLetters = 5;
using Guess = std::array<GuessCell, kFiveLetters>;

/// The mask (green letters in their places, '?' elsewhere), the places of the yellow letters
/// and of grey letters found elsewhere, and the letters that are grey only.
GameConditions FiveLettersConditions(const std::vector<Guess>& board);

}  // namespace lexivor
