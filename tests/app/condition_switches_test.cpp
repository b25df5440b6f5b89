// SPDX-License-Identifier: GPL-3.0-or-later
// The seven condition switches: each one's on and off steps, the cascade between them,
// the length and ending boxes they govern, and the invariants of the window's state
// checked after every step of a long random run of clicks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <random>

#include "colours.h"
#include "ending_box.h"
#include "grid_helpers.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kWords = "small_russian_words.txt";

std::unique_ptr<TSortForm> LoadedForm() { return ShowForm({DataFile(kWords)}); }

QColor Band(const QLabel* label) { return label->palette().color(QPalette::Window); }
QColor Ink(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Every rule that must hold between the switches, the boxes, the bands, the table and the
// grid whatever the user has done.
::testing::AssertionResult Invariants(const TSortForm& f) {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  const bool yes = f.YesCheck->isChecked(), last = f.LastCheck->isChecked();
  if (f.VsegoCheck->isEnabled() != yes || f.PosCheck->isEnabled() != yes)
    return fail("count and position switches are usable exactly while presence is on");
  if ((f.VsegoCheck->isChecked() || f.PosCheck->isChecked()) && !yes) return fail("count or position on without presence");
  if (last) {
    for (const QCheckBox* check : {f.YesCheck, f.NoCheck, f.VsegoCheck, f.PosCheck})
      if (check->isEnabled() || check->isChecked()) return fail("ending on, yet " + check->objectName().toStdString());
  }
  if (f.DlinaBox->isEnabled() != f.DlinaCheck->isChecked()) return fail("length box follows its switch");
  if (f.LastOkno->isEnabled() != last) return fail("ending box follows its switch");
  if (!last && !f.LastOkno->text().isEmpty()) return fail("ending text without the ending switch");
  if (f.LastOkno->text().size() > 5 || FilterEnding(f.LastOkno->text()) != f.LastOkno->text())
    return fail("ending text " + f.LastOkno->text().toStdString());
  for (QCheckBox* always : {f.FirstCheck, f.DlinaCheck, f.LastCheck})
    if (!always->isEnabled()) return fail(always->objectName().toStdString() + " disabled");

  const std::pair<const QCheckBox*, int> columns[] = {
      {f.FirstCheck, kFirstCol}, {f.YesCheck, kYesCol}, {f.NoCheck, kNoCol}, {f.VsegoCheck, kVsegoCol}, {f.PosCheck, kPosCol}};
  for (int row = 0; row < kLetterCount; ++row) {
    if (!CellsAgree(f, row)) return fail("cells and record disagree in row " + std::to_string(row));
    const TBukvaRec& rec = f.State().Rec(row);
    if (rec.No && (rec.First || rec.Yes)) return fail("absent together with first or present, row " + std::to_string(row));
    for (const auto& [check, column] : columns) {
      if (check->isChecked()) continue;
      const bool set = column == kFirstCol ? rec.First : column == kYesCol ? rec.Yes : column == kNoCol ? rec.No
                       : column == kVsegoCol ? rec.Vsego > 0 : rec.Pos > 0;
      if (set) return fail("condition in column " + std::to_string(column) + " whose switch is off");
    }
  }

  const std::tuple<const QCheckBox*, const QLabel*, QColor> bands[] = {
      {f.FirstCheck, f.FirstL, colours::kCornflowerBlue}, {f.YesCheck, f.YesL, colours::kSkyBlue},
      {f.NoCheck, f.NoL, colours::kPaleTurquoise},        {f.VsegoCheck, f.VsegoL, colours::kLightCyan},
      {f.PosCheck, f.PosL, colours::kAzure}};
  for (const auto& [check, label, colour] : bands) {
    if (Band(label) != (check->isChecked() ? colour : colours::kGainsboro))
      return fail("band of " + label->objectName().toStdString());
  }

  for (const NumberBox* box : {f.VsegoBox, f.PosBox}) {
    if (!box->isVisible()) continue;
    const int column = box == f.VsegoBox ? kVsegoCol : kPosCol;
    const QModelIndex current = f.MyTable->currentIndex();
    const QCheckBox* on = box == f.VsegoBox ? f.VsegoCheck : f.PosCheck;
    if (current.column() != column || !f.State().Rec(current.row()).Yes || !on->isChecked() ||
        box->geometry() != f.MyTable->CellRect(current, &f))
      return fail(box->objectName().toStdString() + " shown where it does not belong");
  }
  return ::testing::AssertionSuccess();
}

TEST(ConditionSwitches, NoSwitchReactsBeforeTheFirstDictionary) {
  auto form = ShowForm();
  for (QCheckBox* check : form->GroupBox1->findChildren<QCheckBox*>()) {
    Click(check);
    EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
  }
}

// Each grid switch: on colours its band and sets nothing; off erases its own column only.
TEST(ConditionSwitches, GridSwitchOnColoursItsBandAndOffErasesItsColumn) {
  struct Case {
    QCheckBox* TSortForm::*check;
    QLabel* TSortForm::*label;
    QColor band;
    std::function<void(TSortForm&)> set;  // conditions of its kind on К and О
    int column;
  };
  auto marks = [](int column) {
    return [column](TSortForm& f) {
      ClickCell(f, column, kK);
      ClickCell(f, column, kO);
    };
  };
  auto numbers = [](int column) {
    return [column](TSortForm& f) {
      ChooseNumber(f, column, kK, "3");
      ChooseNumber(f, column, kO, "4");
    };
  };
  const Case cases[] = {
      {&TSortForm::FirstCheck, &TSortForm::FirstL, QColor(0x64, 0x95, 0xED), marks(kFirstCol), kFirstCol},
      {&TSortForm::YesCheck, &TSortForm::YesL, QColor(0x87, 0xCE, 0xEB), marks(kYesCol), kYesCol},
      {&TSortForm::NoCheck, &TSortForm::NoL, QColor(0xAF, 0xEE, 0xEE), marks(kNoCol), kNoCol},
      {&TSortForm::VsegoCheck, &TSortForm::VsegoL, QColor(0xE0, 0xFF, 0xFF), numbers(kVsegoCol), kVsegoCol},
      {&TSortForm::PosCheck, &TSortForm::PosL, QColor(0xF0, 0xFF, 0xFF), numbers(kPosCol), kPosCol},
  };
  for (const Case& c : cases) {
    auto form = LoadedForm();
    QCheckBox* check = form.get()->*c.check;
    QLabel* label = form.get()->*c.label;
    const std::string name = check->objectName().toStdString();
    // Letters present for the numbers, and a first letter that no other switch may touch.
    SetSwitch(form->FirstCheck, true);
    ClickCell(*form, kFirstCol, kT);
    if (c.column >= kVsegoCol) {
      SetSwitch(form->YesCheck, true);
      ClickCell(*form, kYesCol, kK);
      ClickCell(*form, kYesCol, kO);
    }
    const ConditionState before = form->State();
    SetSwitch(check, true);
    EXPECT_EQ(Band(label), c.band) << name;
    EXPECT_TRUE(form->State() == before) << name << ": turning a switch on sets no condition";
    c.set(*form);
    ASSERT_NE(form->State(), before) << name;

    SetSwitch(check, false);
    EXPECT_EQ(Band(label), colours::kGainsboro) << name;
    for (int row : {kK, kO}) {
      const TBukvaRec& rec = form->State().Rec(row);
      const int value = c.column == kFirstCol ? rec.First : c.column == kYesCol ? rec.Yes : c.column == kNoCol ? rec.No
                        : c.column == kVsegoCol ? rec.Vsego : rec.Pos;
      EXPECT_EQ(value, 0) << name << " row " << row;
    }
    if (c.column != kFirstCol) {
      EXPECT_TRUE(form->State().Rec(kT).First) << name;
    }
    EXPECT_TRUE(Invariants(*form)) << name;
  }
}

TEST(ConditionSwitches, PresenceOffTurnsCountsAndPositionsOffAndErasesThem) {
  auto form = LoadedForm();
  for (QCheckBox* check : {form->FirstCheck, form->YesCheck, form->NoCheck, form->VsegoCheck, form->PosCheck})
    SetSwitch(check, true);
  ClickCell(*form, kFirstCol, kK);
  ClickCell(*form, kNoCol, kA);
  ClickCell(*form, kYesCol, kO);
  ChooseNumber(*form, kVsegoCol, kO, "2");
  ChooseNumber(*form, kPosCol, kO, "3");

  SetSwitch(form->YesCheck, false);
  for (QCheckBox* check : {form->VsegoCheck, form->PosCheck}) {
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(check->isEnabled());
  }
  for (QLabel* band : {form->YesL, form->VsegoL, form->PosL}) EXPECT_EQ(Band(band), colours::kGainsboro);
  EXPECT_EQ(RecordMarks(*form, kO), Marks{});
  EXPECT_EQ(RecordMarks(*form, kK), (Marks{true, false, false, 0, 0}));
  EXPECT_EQ(RecordMarks(*form, kA), (Marks{false, false, true, 0, 0}));
  EXPECT_TRUE(Invariants(*form));

  // On again: the two switches are usable but stay off, and no mark comes back.
  SetSwitch(form->YesCheck, true);
  EXPECT_TRUE(form->VsegoCheck->isEnabled() && form->PosCheck->isEnabled());
  EXPECT_FALSE(form->VsegoCheck->isChecked() || form->PosCheck->isChecked());
  EXPECT_EQ(RecordMarks(*form, kO), Marks{});
}

TEST(ConditionSwitches, EndingOnErasesLetterConditionsButNotFirstLettersOrLength) {
  auto form = LoadedForm();
  for (QCheckBox* check : {form->FirstCheck, form->YesCheck, form->NoCheck, form->VsegoCheck, form->PosCheck,
                           form->DlinaCheck})
    SetSwitch(check, true);
  ChooseFromList(form->DlinaBox, "7");
  ClickCell(*form, kFirstCol, kK);
  ClickCell(*form, kNoCol, kA);
  ClickCell(*form, kYesCol, kO);
  ChooseNumber(*form, kVsegoCol, kO, "2");
  ChooseNumber(*form, kPosCol, kO, "3");

  SetSwitch(form->LastCheck, true);
  EXPECT_EQ(Ink(form->LastL), QColor(0xFF, 0, 0));
  for (QCheckBox* check : {form->YesCheck, form->NoCheck, form->VsegoCheck, form->PosCheck}) {
    EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
    EXPECT_FALSE(check->isEnabled()) << check->objectName().toStdString();
  }
  EXPECT_EQ(RecordMarks(*form, kO), Marks{});
  EXPECT_EQ(RecordMarks(*form, kA), Marks{});
  EXPECT_EQ(RecordMarks(*form, kK), (Marks{true, false, false, 0, 0}));
  EXPECT_TRUE(form->FirstCheck->isChecked());
  EXPECT_TRUE(form->DlinaCheck->isChecked());
  EXPECT_EQ(form->DlinaBox->currentText(), "7");
  EXPECT_TRUE(form->LastOkno->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), form->LastOkno) << "the caret goes into the ending box";
  EXPECT_TRUE(Invariants(*form));

  // Off: the ending is emptied; presence and absence usable again, counts and positions not.
  Type(form->LastOkno, "ок");
  SetSwitch(form->LastCheck, false);
  EXPECT_EQ(Ink(form->LastL), QColor(0, 0, 0));
  EXPECT_TRUE(form->LastOkno->text().isEmpty());
  EXPECT_FALSE(form->LastOkno->isEnabled());
  EXPECT_TRUE(form->YesCheck->isEnabled() && form->NoCheck->isEnabled());
  EXPECT_FALSE(form->YesCheck->isChecked() || form->NoCheck->isChecked());
  EXPECT_FALSE(form->VsegoCheck->isEnabled() || form->PosCheck->isEnabled());
  EXPECT_TRUE(Invariants(*form));
}

TEST(ConditionSwitches, LengthSwitchKeepsTheChosenLength) {
  auto form = LoadedForm();
  SetSwitch(form->DlinaCheck, true);
  EXPECT_EQ(Ink(form->DlinaL), QColor(0xFF, 0, 0));
  EXPECT_TRUE(form->DlinaBox->isEnabled());
  ChooseFromList(form->DlinaBox, "12");
  SetSwitch(form->DlinaCheck, false);
  EXPECT_EQ(Ink(form->DlinaL), QColor(0, 0, 0));
  EXPECT_FALSE(form->DlinaBox->isEnabled());
  EXPECT_EQ(form->DlinaBox->currentText(), "12");
  SetSwitch(form->DlinaCheck, true);
  EXPECT_EQ(form->DlinaBox->currentText(), "12");
  EXPECT_EQ(form->ReadSettings().Dlina, 12);
}

TEST(ConditionSwitches, FirstLetterOffErasesMarksAndOnAgainShowsAnEmptyColumn) {
  auto form = LoadedForm();
  SetSwitch(form->FirstCheck, true);
  ClickCell(*form, kFirstCol, kK);
  ClickCell(*form, kFirstCol, kYa);
  SetSwitch(form->FirstCheck, false);
  EXPECT_EQ(Ink(form->FirstL), QColor(0, 0, 0));
  SetSwitch(form->FirstCheck, true);
  for (int row = 0; row < kLetterCount; ++row) {
    EXPECT_FALSE(form->State().Rec(row).First) << row;
    EXPECT_TRUE(CellText(*form, kFirstCol, row).isEmpty()) << row;
  }
}

// A long run of random clicks, choices and typing; the invariants hold after every step.
TEST(ConditionSwitches, InvariantsHoldThroughARandomRunOfUserActions) {
  auto form = LoadedForm();
  std::mt19937 random(20240613);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  QCheckBox* switches[] = {form->FirstCheck, form->YesCheck, form->NoCheck, form->VsegoCheck,
                           form->PosCheck,   form->DlinaCheck, form->LastCheck};
  const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton};
  const QString letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяЖz5 ";
  // Mostly four letters, so that marks, editors and numbers meet on the same rows.
  auto someRow = [&] {
    const int rows[] = {kK, kO, kT, kA, pick(kLetterCount)};
    return rows[pick(5)];
  };
  auto chooseWithKeys = [&](NumberBox* editor) {
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_F4);
    for (int down = pick(6); down > 0; --down) QTest::keyClick(editor->view(), Qt::Key_Down);
    QTest::keyClick(editor->view(), Qt::Key_Return);
    QApplication::processEvents();
  };
  for (int step = 0; step < 2000; ++step) {
    std::string action;
    switch (pick(7)) {
      case 0:
      case 1: {
        // The ending switch clears most of the rest, so it comes up less often.
        const int weighted[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6};
        QCheckBox* check = switches[weighted[pick(14)]];
        action = "click " + check->objectName().toStdString();
        Click(check);
        break;
      }
      case 2:
      case 3: {
        const int column = pick(6), row = someRow();
        action = "cell " + std::to_string(column) + "," + std::to_string(row);
        ClickCell(*form, column, row, buttons[pick(4)]);
        break;
      }
      case 4: {
        NumberBox* editor = form->VsegoBox->isVisible() ? form->VsegoBox : form->PosBox;
        if (!editor->isVisible()) continue;
        action = "choose in " + editor->objectName().toStdString();
        chooseWithKeys(editor);
        break;
      }
      case 5: {
        // What a user does to give a letter a count or a position, when the switches allow.
        if (!form->YesCheck->isEnabled()) continue;
        const int column = pick(2) ? kVsegoCol : kPosCol, row = someRow();
        action = "number in " + std::to_string(column) + "," + std::to_string(row);
        SetSwitch(form->YesCheck, true);
        SetSwitch(column == kVsegoCol ? form->VsegoCheck : form->PosCheck, true);
        if (!form->State().Rec(row).Yes) ClickCell(*form, kYesCol, row);
        ClickCell(*form, column, row);
        chooseWithKeys(column == kVsegoCol ? form->VsegoBox : form->PosBox);
        break;
      }
      case 6: {
        if (!form->LastOkno->isEnabled()) continue;
        action = "type";
        Type(form->LastOkno, QString(letters[pick(static_cast<int>(letters.size()))]));
        break;
      }
    }
    ASSERT_TRUE(Invariants(*form)) << "step " << step << ": " << action;
  }
}

}  // namespace
}  // namespace lexivor
