// SPDX-License-Identifier: GPL-3.0-or-later
// Setting conditions in the window as a user does, and reading them back, for the tests of
// the letter grid, the switches and the search from end to end.
#pragma once

#include <QCheckBox>
#include <QString>
#include <string>

#include "condition_state.h"
#include "gui_test_support.h"
#include "letter_grid.h"
#include "number_box.h"
#include "sort_form.h"

namespace lexivor::test {

/// Grid rows of some letters (their LetterIndex).
enum Row : int { kA = 0, kYo = 6, kK = 11, kO = 15, kT = 19, kYa = 32 };

/// The text of grid cell (column, row) as the grid shows it.
inline QString CellText(const TSortForm& form, int column, int row) {
  return form.MyTable->model()->index(row, column).data().toString();
}

/// Turns a switch on or off by clicking it, if it is not so already.
inline void SetSwitch(QCheckBox* check, bool on) {
  if (check->isChecked() != on) Click(check);
}

/// Chooses a count or position for a letter: a click on its cell, then the number from
/// the editor that appears over it.
inline void ChooseNumber(TSortForm& form, int column, int row, const QString& number) {
  ClickCell(form, column, row);
  NumberBox* editor = column == kVsegoCol ? form.VsegoBox : form.PosBox;
  ASSERT_TRUE(editor->isVisible()) << "no editor over (" << column << ", " << row << ")";
  ChooseFromList(editor, number);
}

/// The record of a row as {First, Yes, No, Vsego, Pos}, to compare with expectations.
struct Marks {
  bool first = false, yes = false, no = false;
  int vsego = 0, pos = 0;
  bool operator==(const Marks&) const = default;
};
inline Marks RecordMarks(const TSortForm& form, int row) {
  const TBukvaRec& rec = form.State().Rec(row);
  return {rec.First, rec.Yes, rec.No, rec.Vsego, rec.Pos};
}
inline void PrintTo(const Marks& m, std::ostream* out) {
  *out << "{first " << m.first << ", yes " << m.yes << ", no " << m.no << ", vsego " << m.vsego << ", pos " << m.pos
       << "}";
}

/// Whether the cells of a row show its record (mark or nothing; the numbers as text).
inline bool CellsAgree(const TSortForm& form, int row) {
  const TBukvaRec& rec = form.State().Rec(row);
  const QString mark = QString(QChar(0x044C));  // the byte FC
  auto shows = [&](int column, bool on) { return CellText(form, column, row) == (on ? mark : QString()); };
  return shows(kFirstCol, rec.First) && shows(kYesCol, rec.Yes) && shows(kNoCol, rec.No) &&
         CellText(form, kVsegoCol, row) == QString::number(rec.Vsego) &&
         CellText(form, kPosCol, row) == QString::number(rec.Pos);
}

}  // namespace lexivor::test
