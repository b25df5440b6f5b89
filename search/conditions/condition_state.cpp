// SPDX-License-Identifier: GPL-3.0-or-later
// Writers of the condition state, each keeping a field and its cell in agreement.
#include "condition_state.h"

#include <cassert>

#include "condition_rules.h"

namespace lexivor {
namespace {

// The field of a mark column (1..3) in a row, const or not; null for another column.
template <typename Rec>
auto* MarkField(Rec& rec, int col) {
  return col == kFirstCol ? &rec.First : col == kYesCol ? &rec.Yes : col == kNoCol ? &rec.No : nullptr;
}

}  // namespace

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
  bool* field = MarkField(table_[row], col);
  assert(field);
  *field = on;
  texts_[col][row] = on ? std::string(kMark) : std::string();
}

void ConditionState::SetNumber(int col, int row, uint8_t value) {
  assert(col == kVsegoCol || col == kPosCol);
  (col == kVsegoCol ? table_[row].Vsego : table_[row].Pos) = value;
  texts_[col][row] = std::to_string(value);
}

bool ConditionState::Marked(int col, int row) const {
  const bool* field = MarkField(table_[row], col);
  return field && *field;
}

void ConditionState::ToggleMark(int col, int row) {
  if (!MarkField(table_[row], col)) return;
  const bool on = !Marked(col, row);
  SetMark(col, row, on);
  // A mark set clears those it excludes; a mark cleared takes the numbers that stand under it.
  const ColumnSet cleared = on ? MarksExcludedBy(col) : NumbersUnder(col);
  for (int other = 0; other < kGridColumns; ++other)
    if (cleared & ColumnBit(other)) ClearCell(other, row);
}

void ConditionState::ClearCell(int col, int row) {
  if (col == kVsegoCol || col == kPosCol)
    SetNumber(col, row, 0);
  else if (col != kLetterCol)
    SetMark(col, row, false);
}

void ConditionState::ClearColumn(int col) {
  for (int row = 0; row < kLetterCount; ++row) ClearCell(col, row);
}

}  // namespace lexivor
