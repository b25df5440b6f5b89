// SPDX-License-Identifier: GPL-3.0-or-later
// The seven condition switches. Each handler runs on every change of its switch, made by
// the user or by another handler, and does the on or the off steps in their order; turning
// a switch off from here runs that switch's own off steps at once, which is the cascade.
// Which switches a switch turns off or frees is the engine's table (condition_rules.h).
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

QCheckBox* TSortForm::SwitchBox(Switch s) const {
  static constexpr QCheckBox* TSortForm::*kBoxes[kSwitchCount] = {
      &TSortForm::FirstCheck, &TSortForm::YesCheck, &TSortForm::NoCheck,  &TSortForm::VsegoCheck,
      &TSortForm::PosCheck,   &TSortForm::DlinaCheck, &TSortForm::LastCheck};
  return this->*kBoxes[static_cast<int>(s)];
}

QLabel* TSortForm::SwitchLabel(Switch s) const {
  static constexpr QLabel* TSortForm::*kLabels[kSwitchCount] = {&TSortForm::FirstL, &TSortForm::YesL,   &TSortForm::NoL,
                                                                &TSortForm::VsegoL, &TSortForm::PosL,   &TSortForm::DlinaL,
                                                                &TSortForm::LastL};
  return this->*kLabels[static_cast<int>(s)];
}

SwitchSet TSortForm::SwitchesChecked() const {
  SwitchSet on = 0;
  for (Switch s : kSwitches)
    if (SwitchBox(s)->isChecked()) on |= SwitchBit(s);
  return on;
}

void TSortForm::LockSwitches(SwitchSet set) {
  // All are unusable before any goes off, so that no off step of one frees another.
  for (Switch s : kSwitches)
    if (set & SwitchBit(s)) SwitchBox(s)->setEnabled(false);
  for (Switch s : kSwitches)
    if (set & SwitchBit(s)) SwitchBox(s)->setChecked(false);
  for (Switch s : kSwitches)
    if (set & SwitchBit(s) && RuleOf(s).column) state_.ClearColumn(*RuleOf(s).column);
}

void TSortForm::FreeSwitches(SwitchSet set) {
  const SwitchSet on = SwitchesChecked();
  for (Switch s : kSwitches)
    if (set & SwitchBit(s)) SwitchBox(s)->setEnabled(Usable(s, on));
}

void TSortForm::YesCheckClick() {
  const SwitchSet needing = SwitchesNeeding(Switch::Yes);
  if (YesCheck->isChecked()) {
    SetBand(YesL, true, colours::kSkyBlue);
    FreeSwitches(needing);
    ColColor();
    return;
  }
  LockSwitches(needing);
  SetBand(YesL, false, {});
  for (Switch s : kSwitches)
    if (needing & SwitchBit(s)) SetBand(SwitchLabel(s), false, {});
  state_.ClearColumn(kYesCol);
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
    LockSwitches(RuleOf(Switch::Last).excludes);
    GridChanged();
    LastOkno->setEnabled(true);
    LastOkno->setFocus();
    return;
  }
  SetTextColour(LastL, colours::kBlack);
  FreeSwitches(RuleOf(Switch::Last).excludes);
  LastOkno->clear();
  LastOkno->setEnabled(false);
}

}  // namespace lexivor
