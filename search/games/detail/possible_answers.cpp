// SPDX-License-Identifier: GPL-3.0-or-later
// Every word coloured against every guess and compared.
#include "possible_answers.h"

namespace lexivor {

bool CouldBeAnswer(std::string_view word, std::span<const GuessClue> clues, YoFold fold) {
  for (const GuessClue& clue : clues)
    if (word.size() != clue.guess.size() || Colour(clue.guess, word, fold) != clue.colours) return false;
  return true;
}

std::vector<uint32_t> PossibleAnswers(const WordList& list, std::span<const GuessClue> clues, YoFold fold) {
  std::vector<uint32_t> positions;
  for (size_t i = 0; i < list.size(); ++i)
    if (CouldBeAnswer(list[i], clues, fold)) positions.push_back(static_cast<uint32_t>(i));
  return positions;
}

}  // namespace lexivor
