// SPDX-License-Identifier: GPL-3.0-or-later
// The letter grid: the toggling of marks by mouse releases on the remembered cell, the
// cells that may become current, the number editors over the focused count and position
// cells, and the painting of the columns.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "colours.h"
#include "grid_helpers.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kWords = "small_russian_words.txt";

std::unique_ptr<TSortForm> LoadedForm() { return ShowForm({DataFile(kWords)}); }

void AllGridSwitchesOn(TSortForm& form) {
  for (QCheckBox* check : {form.FirstCheck, form.YesCheck, form.NoCheck, form.VsegoCheck, form.PosCheck})
    SetSwitch(check, true);
}

// Each row of the toggling rules, reached by clicks from a state set up by clicks.
TEST(LetterGrid, ClickTogglesTheMarkOfTheRememberedCellByTheRules) {
  struct Case {
    const char* name;
    std::function<void(TSortForm&)> arrange;  // all five grid switches are on
    int column;                               // the click on row К
    Marks expected;
  };
  auto present32 = [](TSortForm& f) {  // present, with count 3 and position 2
    ClickCell(f, kYesCol, kK);
    ChooseNumber(f, kVsegoCol, kK, "3");
    ChooseNumber(f, kPosCol, kK, "2");
  };
  const Case cases[] = {
      {"first on a letter marked absent", [](TSortForm& f) { ClickCell(f, kNoCol, kK); }, kFirstCol,
       {true, false, false, 0, 0}},
      {"first off", [](TSortForm& f) { ClickCell(f, kFirstCol, kK); }, kFirstCol, {false, false, false, 0, 0}},
      {"first and present together", [](TSortForm& f) { ClickCell(f, kYesCol, kK); }, kFirstCol,
       {true, true, false, 0, 0}},
      {"present on an absent letter keeps its numbers",
       [&](TSortForm& f) {
         present32(f);
         ClickCell(f, kNoCol, kK);
       },
       kYesCol, {false, true, false, 3, 2}},
      {"present off drops count and position", present32, kYesCol, {false, false, false, 0, 0}},
      {"absent clears first and present, keeps numbers",
       [&](TSortForm& f) {
         ClickCell(f, kFirstCol, kK);
         present32(f);
       },
       kNoCol, {false, false, true, 3, 2}},
      {"absent off", [](TSortForm& f) { ClickCell(f, kNoCol, kK); }, kNoCol, {false, false, false, 0, 0}},
      {"count column toggles nothing", present32, kVsegoCol, {false, true, false, 3, 2}},
      {"position column toggles nothing", present32, kPosCol, {false, true, false, 3, 2}},
      {"letter column toggles nothing", present32, kLetterCol, {false, true, false, 3, 2}},
  };
  for (const Case& c : cases) {
    auto form = LoadedForm();
    AllGridSwitchesOn(*form);
    c.arrange(*form);
    const ConditionState before = form->State();
    ClickCell(*form, c.column, kK);
    EXPECT_EQ(RecordMarks(*form, kK), c.expected) << c.name;
    EXPECT_TRUE(CellsAgree(*form, kK)) << c.name;
    for (int row = 0; row < kLetterCount; ++row) {
      if (row != kK) {
        EXPECT_EQ(form->State().Rec(row), before.Rec(row)) << c.name << ", row " << row;
      }
    }
    EXPECT_EQ(CellText(*form, kLetterCol, kK), "К") << c.name;
  }
}

TEST(LetterGrid, ColumnWhoseSwitchIsOffBecomesCurrentAndTogglesNothing) {
  auto form = LoadedForm();
  SetSwitch(form->YesCheck, true);
  ClickCell(*form, kFirstCol, kK);
  ClickCell(*form, kNoCol, kO);
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kO, kNoCol));
  EXPECT_EQ(RecordMarks(*form, kK), Marks{});
  EXPECT_EQ(RecordMarks(*form, kO), Marks{});
  EXPECT_TRUE(CellsAgree(*form, kK) && CellsAgree(*form, kO));
}

TEST(LetterGrid, LetterColumnIsRefusedButRemembered) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kK);
  ASSERT_TRUE(form->State().Rec(kK).Yes);
  ClickCell(*form, kLetterCol, kO);
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kK, kYesCol)) << "the current cell stays";
  EXPECT_EQ(form->SelCol(), kLetterCol);
  EXPECT_EQ(form->SelRow(), kO);
  // A release now, of any button, acts on the refused cell: nothing to toggle there.
  ClickCell(*form, kYesCol, kT, Qt::RightButton);
  EXPECT_TRUE(form->State().Rec(kK).Yes);
  EXPECT_EQ(RecordMarks(*form, kT), Marks{});
}

TEST(LetterGrid, EveryMouseButtonTogglesTheRememberedCellNotThePointedOne) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kK);
  ASSERT_TRUE(form->State().Rec(kK).Yes);
  // Right and middle buttons choose no cell; their release toggles the cell last chosen.
  ClickCell(*form, kNoCol, kA, Qt::RightButton);
  EXPECT_FALSE(form->State().Rec(kK).Yes);
  EXPECT_EQ(RecordMarks(*form, kA), Marks{});
  ClickCell(*form, kFirstCol, kYa, Qt::MiddleButton);
  EXPECT_TRUE(form->State().Rec(kK).Yes);
  EXPECT_EQ(RecordMarks(*form, kYa), Marks{});
  EXPECT_TRUE(CellsAgree(*form, kK));
}

TEST(LetterGrid, DoubleClickTogglesTwiceAndWhatTheFirstClearedStaysCleared) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kNoCol, kK);
  DoubleClickCell(*form, kFirstCol, kK);
  EXPECT_EQ(RecordMarks(*form, kK), Marks{});
  EXPECT_TRUE(CellsAgree(*form, kK));
}

TEST(LetterGrid, ArrowKeysMoveTheRememberedCellAndToggleNothing) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kFirstCol, kK);
  const ConditionState before = form->State();
  QTest::keyClick(form->MyTable, Qt::Key_Down);
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kK + 1, kFirstCol));
  EXPECT_EQ(form->SelRow(), kK + 1);
  // Left from column 1 offers the letter column, which is refused but remembered.
  QTest::keyClick(form->MyTable, Qt::Key_Left);
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kK + 1, kFirstCol));
  EXPECT_EQ(form->SelCol(), kLetterCol);
  // Letters typed into the grid move the current cell to their rows and mark nothing.
  Type(form->MyTable, "кя");
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kYa, kFirstCol));
  EXPECT_EQ(form->SelRow(), kYa);
  EXPECT_TRUE(form->State() == before);
}

// The grid takes no text, so a letter typed there moves the frame to the letter's row in
// the same column, either case and ё alike; only a Russian letter does, and only without
// Ctrl or Alt (the window's shortcuts).
TEST(LetterGrid, ARussianLetterMovesTheFrameToItsRowAndMarksNothing) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kK);
  const ConditionState before = form->State();
  const std::pair<const char*, int> typed[] = {{"а", kA}, {"ё", kYo}, {"я", kYa}, {"Т", kT}, {"Ё", kYo}, {"К", kK}};
  for (const auto& [letter, row] : typed) {
    Type(form->MyTable, QString::fromUtf8(letter));
    EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(row, kYesCol)) << letter;
    EXPECT_EQ(form->SelRow(), row) << letter;
  }
  for (const char* other : {"a", "K", "1", "-", " "})
    if (*other != ' ') Type(form->MyTable, other);
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kK, kYesCol));
  for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
    QTest::sendKeyEvent(QTest::Click, form->MyTable, Qt::Key_unknown, QString(u'я'), modifier);
    EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kK, kYesCol)) << modifier;
  }
  EXPECT_TRUE(form->State() == before);
}

// The frame starts in the letter column, which never takes it: a letter moves it to the
// first-letter column, as a click there would.
TEST(LetterGrid, ALetterBeforeAnyCellWasChosenFramesTheFirstLetterColumn) {
  auto form = LoadedForm();
  form->MyTable->setFocus();
  ASSERT_EQ(form->MyTable->currentIndex().column(), kLetterCol);
  Type(form->MyTable, "я");
  EXPECT_EQ(form->MyTable->currentIndex(), form->MyTable->model()->index(kYa, kFirstCol));
}

// The grid has no header: each column says what it holds over any of its cells.
TEST(LetterGrid, EachColumnSaysWhatItHoldsInAToolTip) {
  auto form = LoadedForm();
  const std::pair<int, const char*> tips[] = {{kLetterCol, "Буквы алфавита"}, {kFirstCol, "Первая буква"},
                                              {kYesCol, "Наличие"},           {kNoCol, "Отсутствие"},
                                              {kVsegoCol, "Количество"},      {kPosCol, "Позиция"}};
  QWidget* viewport = form->MyTable->viewport();
  for (const auto& [column, tip] : tips) {
    for (int row : {kA, kYa}) {
      const QPoint at = form->MyTable->visualRect(form->MyTable->model()->index(row, column)).center();
      QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &help);
      EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8(tip))) << column << " " << row << ": "
                                                                        << QToolTip::text().toStdString();
      QToolTip::hideText();
    }
  }
}

// From the keyboard no key marked a cell: Space now acts on the current cell as a click does,
// by the same rules; in a column whose switch is off, or in the letter column, it does nothing.
TEST(LetterGrid, SpaceTogglesTheCurrentCellAsAClickDoes) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kFirstCol, kK);  // marks к a first letter
  QTest::keyClick(form->MyTable, Qt::Key_Down);
  QTest::keyClick(form->MyTable, Qt::Key_Space);
  EXPECT_TRUE(form->State().Rec(kK + 1).First);
  QTest::keyClick(form->MyTable, Qt::Key_Right);
  QTest::keyClick(form->MyTable, Qt::Key_Right);
  QTest::keyClick(form->MyTable, Qt::Key_Space);  // absent: takes the first mark away, by the rules
  EXPECT_TRUE(form->State().Rec(kK + 1).No);
  EXPECT_FALSE(form->State().Rec(kK + 1).First);
  EXPECT_TRUE(CellsAgree(*form, kK + 1));
  // After a refused move to the letter column, Space still means the current cell.
  QTest::keyClick(form->MyTable, Qt::Key_Home);
  EXPECT_EQ(form->SelCol(), kLetterCol);
  QTest::keyClick(form->MyTable, Qt::Key_Space);
  EXPECT_EQ(form->MyTable->currentIndex().column(), kNoCol);
  EXPECT_FALSE(form->State().Rec(kK + 1).No);
}

// F2, Alt+Down and Space open the number editor's list over a count or position cell; the
// list's own keys choose, and the choice is stored as a choice with the mouse is.
TEST(LetterGrid, NumberEditorsOpenFromTheKeyboard) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kO);
  for (int key : {int(Qt::Key_F2), int(Qt::Key_Down | Qt::AltModifier), int(Qt::Key_Space)}) {
    // To the count cell by the keyboard: the grid takes the focus back, two steps right.
    QApplication::setActiveWindow(form.get());
    form->MyTable->setFocus(Qt::BacktabFocusReason);
    form->MyTable->setCurrentIndex(form->MyTable->model()->index(kO, kYesCol));
    QTest::keyClick(form->MyTable, Qt::Key_Right);
    QTest::keyClick(form->MyTable, Qt::Key_Right);
    ASSERT_TRUE(form->MyTable->hasFocus());
    ASSERT_TRUE(form->VsegoBox->isVisible()) << "the editor lies over the focused count cell";
    QTest::keyClick(form->MyTable, static_cast<Qt::Key>(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    ASSERT_TRUE(form->VsegoBox->IsListOpen()) << "key " << key;
    QWidget* list = form->VsegoBox->view();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::qWait(20);  // the choice is stored once the list has closed
  }
  EXPECT_EQ(form->State().Rec(kO).Vsego, 3);
  EXPECT_EQ(CellText(*form, kVsegoCol, kO), "3");
  // A count cell of a letter not marked present has no editor; the keys do nothing there.
  ClickCell(*form, kVsegoCol, kK);
  QTest::keyClick(form->MyTable, Qt::Key_F2);
  EXPECT_FALSE(form->VsegoBox->isVisible());
}

TEST(LetterGrid, ReleaseBeforeAnyCellWasOfferedChangesNothing) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  QTest::mouseClick(form->MyTable->viewport(), Qt::RightButton, {},
                    form->MyTable->visualRect(form->MyTable->model()->index(0, kFirstCol)).center());
  EXPECT_EQ(RecordMarks(*form, 0), Marks{});
}

// The editors.

QRect CellInWindow(const TSortForm& form, int column, int row) {
  return form.MyTable->CellRect(form.MyTable->model()->index(row, column), &form);
}

TEST(NumberEditors, LieOverTheFocusedNumberCellOfAPresentLetterWhileTheSwitchIsOn) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kO);
  ClickCell(*form, kVsegoCol, kO);
  ASSERT_TRUE(form->VsegoBox->isVisible());
  EXPECT_EQ(form->VsegoBox->geometry(), CellInWindow(*form, kVsegoCol, kO));
  EXPECT_EQ(form->VsegoBox->geometry().size(), QSize(45, 17));
  // The grid's cells start 2 pixels inside its edge; the editor lies exactly on the cell.
  EXPECT_EQ(form->VsegoBox->geometry().topLeft(),
            form->MyTable->pos() + QPoint(0, 25) + QPoint(2, 2) +
                form->MyTable->visualRect(form->MyTable->model()->index(kO, kVsegoCol)).topLeft());
  EXPECT_EQ(form->VsegoBox->currentText(), "0");
  EXPECT_FALSE(form->PosBox->isVisible());

  ClickCell(*form, kPosCol, kO);
  EXPECT_FALSE(form->VsegoBox->isVisible());
  ASSERT_TRUE(form->PosBox->isVisible());
  EXPECT_EQ(form->PosBox->geometry(), CellInWindow(*form, kPosCol, kO));

  // Letters not marked present get no editor.
  ClickCell(*form, kPosCol, kT);
  EXPECT_FALSE(form->PosBox->isVisible());
  ClickCell(*form, kVsegoCol, kT);
  EXPECT_FALSE(form->VsegoBox->isVisible());
}

TEST(NumberEditors, HideWhenTheirConditionsNoLongerHold) {
  struct Case {
    const char* name;
    std::function<void(TSortForm&)> act;
  };
  const Case cases[] = {
      {"another cell becomes current", [](TSortForm& f) { ClickCell(f, kNoCol, kT); }},
      {"the focus leaves the grid", [](TSortForm& f) { Click(f.OknoSort); }},
      {"the count switch goes off", [](TSortForm& f) { SetSwitch(f.VsegoCheck, false); }},
      {"the presence switch goes off", [](TSortForm& f) { SetSwitch(f.YesCheck, false); }},
      {"the present mark is cleared (right button)",
       [](TSortForm& f) {
         ClickCell(f, kYesCol, kO);  // the remembered cell becomes (2, О), the mark goes
         ClickCell(f, kVsegoCol, kO);
       }},
  };
  for (const Case& c : cases) {
    auto form = LoadedForm();
    AllGridSwitchesOn(*form);
    ClickCell(*form, kYesCol, kO);
    ClickCell(*form, kVsegoCol, kO);
    ASSERT_TRUE(form->VsegoBox->isVisible()) << c.name;
    c.act(*form);
    EXPECT_FALSE(form->VsegoBox->isVisible()) << c.name;
  }
}

TEST(NumberEditors, ChosenNumberIsStoredInRecordAndCell) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kO);
  ChooseNumber(*form, kVsegoCol, kO, "10");
  EXPECT_EQ(form->State().Rec(kO).Vsego, 10);
  EXPECT_EQ(CellText(*form, kVsegoCol, kO), "10");
  EXPECT_TRUE(form->VsegoBox->isVisible()) << "the editor stays while it has the focus";
  ChooseFromList(form->VsegoBox, "0");
  EXPECT_EQ(form->State().Rec(kO).Vsego, 0);
  EXPECT_EQ(CellText(*form, kVsegoCol, kO), "0");

  ChooseNumber(*form, kPosCol, kO, "25");
  EXPECT_EQ(form->State().Rec(kO).Pos, 25);
  EXPECT_TRUE(CellsAgree(*form, kO));
  // Coming back to the cell, the editor holds its text.
  ClickCell(*form, kVsegoCol, kO);
  ClickCell(*form, kPosCol, kO);
  EXPECT_EQ(form->PosBox->currentText(), "25");
}

TEST(NumberEditors, StepsWithArrowKeysWhileClosedChangeOnlyTheEditorsText) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kO);
  ClickCell(*form, kVsegoCol, kO);
  Click(form->VsegoBox);  // opens the list
  QTest::keyClick(form->VsegoBox->view(), Qt::Key_Escape);
  ASSERT_TRUE(form->VsegoBox->isVisible());
  QTest::keyClick(form->VsegoBox, Qt::Key_Down);
  QTest::keyClick(form->VsegoBox, Qt::Key_Down);
  EXPECT_EQ(form->VsegoBox->currentText(), "2");
  EXPECT_EQ(form->State().Rec(kO).Vsego, 0);
  EXPECT_EQ(CellText(*form, kVsegoCol, kO), "0");
}

// The remembered cell moves when any cell is offered, also a refused one, while the editor
// stays where it is; the number belongs to the cell under the editor.
TEST(NumberEditors, NumberGoesToTheCellUnderTheEditorNotToTheRememberedCell) {
  auto form = LoadedForm();
  AllGridSwitchesOn(*form);
  ClickCell(*form, kYesCol, kO);
  ClickCell(*form, kVsegoCol, kO);
  ClickCell(*form, kLetterCol, kT);  // refused: the editor stays over (4, О)
  ASSERT_EQ(form->SelRow(), kT);
  ASSERT_TRUE(form->VsegoBox->isVisible());
  ASSERT_EQ(form->VsegoBox->geometry(), CellInWindow(*form, kVsegoCol, kO));
  ChooseFromList(form->VsegoBox, "3");
  EXPECT_EQ(form->State().Rec(kO).Vsego, 3);
  EXPECT_EQ(CellText(*form, kVsegoCol, kO), "3");
  EXPECT_EQ(RecordMarks(*form, kT), Marks{});
  EXPECT_EQ(CellText(*form, kLetterCol, kT), "Т");
  for (int row = 0; row < kLetterCount; ++row) EXPECT_TRUE(CellsAgree(*form, row)) << row;
}

// Painting: grab the grid and look at the pixels of a cell.

QColor CellBackground(TSortForm& form, int column, int row) {
  const QImage image = form.MyTable->viewport()->grab().toImage();
  const QRect cell = form.MyTable->visualRect(form.MyTable->model()->index(row, column));
  return image.pixelColor(cell.topLeft() + QPoint(1, cell.height() - 2));
}

bool HasColour(TSortForm& form, int column, int row, const QColor& colour) {
  const QImage image = form.MyTable->viewport()->grab().toImage();
  const QRect cell = form.MyTable->visualRect(form.MyTable->model()->index(row, column));
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

TEST(GridPainting, LetterColumnIsRoyalBlueWithChartreuseLettersFromTheStart) {
  auto form = ShowForm();
  for (int row : {0, static_cast<int>(kYo), static_cast<int>(kYa)}) {
    EXPECT_EQ(CellBackground(*form, kLetterCol, row), colours::kRoyalBlue) << row;
    EXPECT_EQ(colours::kRoyalBlue, QColor(0x41, 0x69, 0xE1));
    EXPECT_TRUE(HasColour(*form, kLetterCol, row, QColor(0x7F, 0xFF, 0x00))) << row;
  }
}

TEST(GridPainting, ColumnsTakeTheirColoursOnlyWhileTheirSwitchIsOn) {
  struct Case {
    QCheckBox* TSortForm::*check;
    int column;
    QColor colour;
  };
  const Case cases[] = {
      {&TSortForm::FirstCheck, kFirstCol, QColor(0x64, 0x95, 0xED)},
      {&TSortForm::YesCheck, kYesCol, QColor(0x87, 0xCE, 0xEB)},
      {&TSortForm::NoCheck, kNoCol, QColor(0xAF, 0xEE, 0xEE)},
      {&TSortForm::VsegoCheck, kVsegoCol, QColor(0xE0, 0xFF, 0xFF)},
      {&TSortForm::PosCheck, kPosCol, QColor(0xF0, 0xFF, 0xFF)},
  };
  auto form = LoadedForm();
  Click(form->OknoSort);  // the grid without focus: no cell is drawn as focused
  for (const Case& c : cases) EXPECT_EQ(CellBackground(*form, c.column, kYa), Qt::white) << c.column;
  SetSwitch(form->YesCheck, true);  // the count and position switches need it
  for (const Case& c : cases) {
    SetSwitch(form.get()->*c.check, true);
    Click(form->OknoSort);
    EXPECT_EQ(CellBackground(*form, c.column, kYa), c.colour) << c.column;
  }
  SetSwitch(form->FirstCheck, false);
  EXPECT_EQ(CellBackground(*form, kFirstCol, kYa), Qt::white);
}

// The pixels along the top edge of a cell alternate between the cell's colour and its
// inverse where the dotted focus rectangle lies on it.
bool HasDottedTopEdge(TSortForm& form, int column, int row) {
  const QImage image = form.MyTable->viewport()->grab().toImage();
  const QRect cell = form.MyTable->visualRect(form.MyTable->model()->index(row, column));
  int changes = 0;
  for (int x = cell.left() + 2; x < cell.right() - 2; ++x)
    changes += image.pixelColor(x, cell.top()) != image.pixelColor(x + 1, cell.top());
  return changes >= cell.width() - 6;
}

TEST(GridPainting, FocusedCellShowsADottedFocusRectangleAfterEverySelection) {
  auto form = LoadedForm();
  SetSwitch(form->FirstCheck, true);
  struct Case {
    const char* how;
    std::function<void(TSortForm&)> select;
    int column, row;
  };
  const Case cases[] = {
      {"a click on a white cell", [](TSortForm& f) { ClickCell(f, kNoCol, kK); }, kNoCol, kK},
      {"a click on a coloured cell", [](TSortForm& f) { ClickCell(f, kFirstCol, kO); }, kFirstCol, kO},
      {"the arrow key", [](TSortForm& f) { QTest::keyClick(f.MyTable, Qt::Key_Down); }, kFirstCol, kO + 1},
  };
  for (const Case& c : cases) {
    c.select(*form);
    ASSERT_TRUE(form->MyTable->hasFocus()) << c.how;
    EXPECT_TRUE(HasDottedTopEdge(*form, c.column, c.row)) << c.how;
    EXPECT_FALSE(HasDottedTopEdge(*form, kNoCol, kYa)) << c.how << ": a cell without the focus";
  }
  Click(form->OknoSort);
  EXPECT_FALSE(HasDottedTopEdge(*form, kFirstCol, kO + 1)) << "the grid without the focus";
}

TEST(GridPainting, MarkIsDrawnInChartreuse) {
  auto form = LoadedForm();
  SetSwitch(form->NoCheck, true);
  ClickCell(*form, kNoCol, kK);
  Click(form->OknoSort);
  EXPECT_TRUE(HasColour(*form, kNoCol, kK, QColor(0x7F, 0xFF, 0x00)));
  EXPECT_FALSE(HasColour(*form, kNoCol, kO, QColor(0x7F, 0xFF, 0x00)));
}

}  // namespace
}  // namespace lexivor
