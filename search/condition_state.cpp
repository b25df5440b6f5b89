// SPDX-License-Identifier: GPL-3.0-or-later
// Writers of the condition state, each keeping a field and its cell in agreement.
#include "condition_state.h"

#include <cassert>

namespace lexivor {

ConditionState::ConditionState() : table_(InitialBukvaTable()) {
  for (int row = 0; row < kLetterCount; ++row) {
    texts_[kLetterCol][row] = std::string(1, UpAlfavit[row]);
    texts_[kVsegoCol][row] = "0";
    texts_[kPosCol][row] = "0";
  }
}

ConditionState ConditionState::FromRaw(const BukvaTable& table, const GridTexts& texts) {
  ConditionState state;
  state.table_ = table;
  state.texts_ = texts;
  return state;
}

void ConditionState::SetMark(int col, int row, bool on) {
  TBukvaRec& rec = table_[row];
  bool* field = col == kFirstCol ? &rec.First : col == kYesCol ? &rec.Yes : col == kNoCol ? &rec.No : nullptr;
  assert(field);
  *field = on;
  texts_[col][row] = on ? std::string(kMark) : std::string();
}

void ConditionState::SetNumber(int col, int row, uint8_t value) {
  assert(col == kVsegoCol || col == kPosCol);
  (col == kVsegoCol ? table_[row].Vsego : table_[row].Pos) = value;
  texts_[col][row] = std::to_string(value);
}

void ConditionState::ToggleMark(int col, int row) {
  const TBukvaRec& rec = table_[row];
  switch (col) {
    case kFirstCol:
      if (rec.First) {
        SetMark(kFirstCol, row, false);
      } else {
        SetMark(kFirstCol, row, true);
        SetMark(kNoCol, row, false);
      }
      break;
    case kYesCol:
      if (rec.Yes) {
        // A letter that need not occur can have no count or position.
        SetMark(kYesCol, row, false);
        SetNumber(kVsegoCol, row, 0);
        SetNumber(kPosCol, row, 0);
      } else {
        SetMark(kYesCol, row, true);
        SetMark(kNoCol, row, false);
      }
      break;
    case kNoCol:
      if (rec.No) {
        SetMark(kNoCol, row, false);
      } else {
        // Absent excludes first and present; count and position stay (they are ignored
        // while the letter is not marked present).
        SetMark(kNoCol, row, true);
        SetMark(kFirstCol, row, false);
        SetMark(kYesCol, row, false);
      }
      break;
    default:
      break;
  }
}

void ConditionState::ClearColumn(int col) {
  for (int row = 0; row < kLetterCount; ++row) {
    if (col == kVsegoCol || col == kPosCol)
      SetNumber(col, row, 0);
    else if (col != kLetterCol)
      SetMark(col, row, false);
  }
}

}  // namespace lexivor
