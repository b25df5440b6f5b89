// SPDX-License-Identifier: GPL-3.0-or-later
// The seven condition switches. Each handler runs on every change of its switch, made by
// the user or by another handler, and does the on or the off steps in their order; turning
// a switch off from here runs that switch's own off steps at once, which is the cascade.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "colours.h"
#include "ending_box.h"
#include "number_box.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::SetBand(QLabel* label, bool on, const QColor& colour) {
  // Off, the band takes the panel's colour as it is at that moment.
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, on ? colour : RPanel->palette().color(QPalette::Window));
  label->setPalette(palette);
}

void TSortForm::SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void TSortForm::ColumnSwitchClick(const QCheckBox* check, QLabel* band, const QColor& colour, int column) {
  if (check->isChecked()) {
    SetBand(band, true, colour);
    ColColor();
    PlaceEditors();
    return;
  }
  SetBand(band, false, {});
  state_.ClearColumn(column);
  GridChanged();
}

void TSortForm::FirstCheckClick() {
  if (!FirstCheck->isChecked()) SetTextColour(FirstL, colours::kBlack);
  ColumnSwitchClick(FirstCheck, FirstL, colours::kCornflowerBlue, kFirstCol);
}

void TSortForm::YesCheckClick() {
  if (YesCheck->isChecked()) {
    SetBand(YesL, true, colours::kSkyBlue);
    VsegoCheck->setEnabled(true);
    PosCheck->setEnabled(true);
    ColColor();
    return;
  }
  VsegoCheck->setEnabled(false);
  PosCheck->setEnabled(false);
  VsegoCheck->setChecked(false);
  PosCheck->setChecked(false);
  for (QLabel* band : {YesL, VsegoL, PosL}) SetBand(band, false, {});
  for (int column : {kYesCol, kVsegoCol, kPosCol}) state_.ClearColumn(column);
  GridChanged();
}

void TSortForm::NoCheckClick() { ColumnSwitchClick(NoCheck, NoL, colours::kPaleTurquoise, kNoCol); }

void TSortForm::VsegoCheckClick() { ColumnSwitchClick(VsegoCheck, VsegoL, colours::kLightCyan, kVsegoCol); }

void TSortForm::PosCheckClick() { ColumnSwitchClick(PosCheck, PosL, colours::kAzure, kPosCol); }

void TSortForm::DlinaCheckClick() {
  // The chosen length stays chosen while the switch is off.
  const bool on = DlinaCheck->isChecked();
  SetTextColour(DlinaL, on ? colours::kRed : colours::kBlack);
  DlinaBox->setEnabled(on);
}

void TSortForm::LastCheckClick() {
  if (LastCheck->isChecked()) {
    SetTextColour(LastL, colours::kRed);
    for (QCheckBox* check : {YesCheck, NoCheck, VsegoCheck, PosCheck}) check->setEnabled(false);
    for (QCheckBox* check : {YesCheck, NoCheck, VsegoCheck, PosCheck}) check->setChecked(false);
    for (int column : {kYesCol, kNoCol, kVsegoCol, kPosCol}) state_.ClearColumn(column);
    GridChanged();
    LastOkno->setEnabled(true);
    LastOkno->setFocus();
    return;
  }
  SetTextColour(LastL, colours::kBlack);
  YesCheck->setEnabled(true);
  NoCheck->setEnabled(true);
  LastOkno->clear();
  LastOkno->setEnabled(false);
}

}  // namespace lexivor
