// SPDX-License-Identifier: GPL-3.0-or-later
// The letter grid's handlers: the remembered cell, toggling marks on a mouse release, the
// number editors over the current cell, and repainting when a switch changes.
#include <QCheckBox>

#include "letter_grid.h"
#include "letter_grid_model.h"
#include "number_box.h"
#include "sort_form.h"

namespace lexivor {

bool TSortForm::MyTableSelectCell(int column, int row) {
  // The cell is remembered even when refused: a release then toggles nothing there.
  selCol_ = column;
  selRow_ = row;
  return column != kLetterCol;
}

void TSortForm::MyTableMouseUp() {
  const bool markColumn = selCol_ == kFirstCol || selCol_ == kYesCol || selCol_ == kNoCol;
  if (!markColumn || !ColumnOn(selCol_)) return;
  state_.ToggleMark(selCol_, selRow_);
  GridRowChanged(selRow_);
}

void TSortForm::MyTableSpace() {
  const QModelIndex current = MyTable->currentIndex();
  if (!current.isValid()) return;
  if (current.column() == kVsegoCol || current.column() == kPosCol) {
    MyTableOpenEditor();
    return;
  }
  // As a click on the current cell: offered, then released.
  if (MyTableSelectCell(current.column(), current.row())) MyTableMouseUp();
}

void TSortForm::MyTableOpenEditor() {
  const QModelIndex current = MyTable->currentIndex();
  NumberBox* box = current.column() == kVsegoCol ? VsegoBox : current.column() == kPosCol ? PosBox : nullptr;
  // The editor lies over the cell only where a number may be chosen (PlaceEditors).
  if (!box || !box->isVisible()) return;
  box->setFocus(Qt::TabFocusReason);
  box->showPopup();
}

void TSortForm::VsegoBoxCloseUp() { StoreChosenNumber(VsegoBox, kVsegoCol); }

void TSortForm::PosBoxCloseUp() { StoreChosenNumber(PosBox, kPosCol); }

void TSortForm::StoreChosenNumber(NumberBox* box, int column) {
  // The number goes to the cell the editor lies over, field and text together; the
  // remembered cell may have moved on since the editor was placed.
  const int row = column == kVsegoCol ? vsegoRow_ : posRow_;
  bool isNumber = false;
  const int number = box->currentText().toInt(&isNumber);
  if (row < 0 || !isNumber) return;
  state_.SetNumber(column, row, static_cast<uint8_t>(number));
  GridRowChanged(row);
}

void TSortForm::ColColor() {
  model_->AllChanged();
  MyTable->viewport()->update();
}

bool TSortForm::ColumnOn(int column) const {
  for (Switch s : kSwitches)
    if (RuleOf(s).column == column) return SwitchBox(s)->isChecked();
  return false;
}

void TSortForm::GridRowChanged(int row) {
  model_->RowChanged(row);
  PlaceEditors();
  ConditionChanged();
}

void TSortForm::GridChanged() {
  model_->AllChanged();
  PlaceEditors();
}

void TSortForm::PlaceEditors() {
  PlaceEditor(VsegoBox, kVsegoCol, VsegoCheck);
  PlaceEditor(PosBox, kPosCol, PosCheck);
}

void TSortForm::PlaceEditor(NumberBox* box, int column, const QCheckBox* on) {
  // An editor lies over the current count or position cell of a letter marked present
  // while its switch is on and the grid or the editor itself has the focus.
  int& editorRow = column == kVsegoCol ? vsegoRow_ : posRow_;
  const QModelIndex current = MyTable->currentIndex();
  const QWidget* focus = focusWidget();
  const bool focused = focus == MyTable || focus == box || box->IsListOpen();
  const bool over = current.isValid() && current.column() == column &&
                    state_.Marked(*MarkOver(column), current.row()) && on->isChecked() && focused;
  if (!over) {
    editorRow = -1;
    box->hide();
    return;
  }
  if (editorRow != current.row() || !box->isVisible()) {
    // Coming to a cell, the editor takes the cell's text.
    box->setCurrentIndex(box->findText(current.data().toString()));
    editorRow = current.row();
  }
  box->setGeometry(MyTable->CellRect(current, this));
  box->show();
  box->raise();
}

}  // namespace lexivor
