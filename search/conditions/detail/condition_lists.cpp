// SPDX-License-Identifier: GPL-3.0-or-later
// Condensing the letter table into the condition lists.
#include "condition_lists.h"

#include <cstdlib>

namespace lexivor {
namespace {

// The grid text as a decimal number stored in 8 bits; a text that is no number gives 0.
uint8_t CellNumber(const std::string& text) {
  return static_cast<uint8_t>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

void AddInArrayBukva(const ConditionState& state, ConditionLists& lists) {
  lists.Clear();
  for (int row = 0; row < kLetterCount; ++row)
    if (state.Rec(row).Yes) lists.YesBukvy.push_back(LowAlfavit[row]);
  for (int row = 0; row < kLetterCount; ++row)
    if (state.Rec(row).No) lists.NoBukvy.push_back(LowAlfavit[row]);
  for (int row = 0; row < kLetterCount; ++row)
    if (state.Rec(row).Yes && state.Rec(row).Vsego != 0)
      lists.VsegoBukvy.push_back({LowAlfavit[row], CellNumber(state.Cell(kVsegoCol, row)), false});
  for (int row = 0; row < kLetterCount; ++row)
    if (state.Rec(row).Yes && state.Rec(row).Pos != 0)
      lists.PosBukvy.push_back({LowAlfavit[row], CellNumber(state.Cell(kPosCol, row)), false});
}

}  // namespace lexivor
