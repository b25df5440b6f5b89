// SPDX-License-Identifier: GPL-3.0-or-later
// The condition state: BukvaTable and the texts of the 6 × 33 cells of the letter grid.
// The grid is a view on this state; every operation here writes a field together with
// the cell that shows it, so the two always agree. The engine reads the counts and
// positions back from the cell texts, as the window shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bukva_table.h"

namespace lexivor {

/// Grid columns: the letter, three marks, the count and the position.
enum GridColumn : int { kLetterCol = 0, kFirstCol = 1, kYesCol = 2, kNoCol = 3, kVsegoCol = 4, kPosCol = 5 };
inline constexpr int kGridColumns = 6;

/// The mark of columns 1 to 3: the single byte FC, a check mark in the "Wingdings" font.
inline constexpr std::string_view kMark = "\xFC";

/// Cell texts addressed [column][row], Windows-1251.
using GridTexts = std::array<std::array<std::string, kLetterCount>, kGridColumns>;

/// BukvaTable with the grid texts that show it.
class ConditionState {
 public:
  /// The start state: no condition; column 0 the capital letters, columns 4 and 5 "0".
  ConditionState();
  /// A state taken as it is, without making texts and fields agree (for readers' tests).
  static ConditionState FromRaw(const BukvaTable& table, const GridTexts& texts);

  const BukvaTable& Table() const { return table_; }
  const TBukvaRec& Rec(int row) const { return table_[row]; }
  const std::string& Cell(int col, int row) const { return texts_[col][row]; }
  const GridTexts& Texts() const { return texts_; }
  /// Whether the mark of column `col` (1..3) is set in `row`; false for another column.
  bool Marked(int col, int row) const;

  /// Sets or clears a mark (column 1, 2 or 3) in the field and its cell.
  void SetMark(int col, int row, bool on);
  /// Stores a count (column 4, 0..10) or position (column 5, 0..25) in field and cell.
  void SetNumber(int col, int row, uint8_t value);

  /// The click on a mark cell: toggles the mark of column `col` (1..3) in `row` with the
  /// exclusions between marks and the numbers under them (condition_rules.h). The caller
  /// checks that the column's switch is on.
  void ToggleMark(int col, int row);

  /// Erases one kind of condition from every row, as a switch going off does.
  void ClearColumn(int col);

  bool operator==(const ConditionState&) const = default;

 private:
  /// Clears the condition of one cell: a mark off, a number 0.
  void ClearCell(int col, int row);

  BukvaTable table_;
  GridTexts texts_;
};

}  // namespace lexivor
