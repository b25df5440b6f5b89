// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a "5 букв" board: the letters green or yellow anywhere are known to occur, so a
// grey mark on one of them only says "not here".
#include "five_letters.h"

#include <algorithm>

namespace lexivor {

GameConditions FiveLettersConditions(const std::vector<Guess>& board) {
  GameConditions x;
  x.Mask = std::string(kFiveLetters, kMaskOne);
  std::string occurs;
  for (const Guess& guess : board)
    for (const GuessCell& cell : guess)
      if (cell.Bukva && cell.Mark != Clue::Grey) occurs += cell.Bukva;
  const auto addNotAt = [&](char letter, int place) {
    const NotAt entry{letter, static_cast<uint8_t>(place + 1)};
    if (std::find(x.NotAtPlace.begin(), x.NotAtPlace.end(), entry) == x.NotAtPlace.end()) x.NotAtPlace.push_back(entry);
  };
  for (const Guess& guess : board)
    for (int place = 0; place < kFiveLetters; ++place) {
      const GuessCell& cell = guess[place];
      if (!cell.Bukva) continue;
      if (cell.Mark == Clue::Green)
        x.Mask[place] = cell.Bukva;
      else if (cell.Mark == Clue::Yellow || occurs.find(cell.Bukva) != std::string::npos)
        addNotAt(cell.Bukva, place);
      else if (x.Absent.find(cell.Bukva) == std::string::npos)
        x.Absent += cell.Bukva;
    }
  // A place that a green letter holds says all there is about it.
  std::erase_if(x.NotAtPlace, [&](const NotAt& e) { return x.Mask[e.Number - 1] == e.Bukva; });
  return x;
}

}  // namespace lexivor
