// SPDX-License-Identifier: GPL-3.0-or-later
// The input filters: the ending box lets only а..я through, at most five, on every road
// (typing, pasting, dropping); the number boxes change only by choosing from their lists;
// and the boxes that carry the empty context menu show none.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "ending_box.h"
#include "grid_helpers.h"

namespace lexivor {
namespace {

using namespace test;

// Loads the small word list and turns LastCheck on, so that each ending test starts from the same
// window. The caller owns the window, and it goes when the test ends.
std::unique_ptr<TSortForm> FormWithEndingBox() {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  SetSwitch(form->LastCheck, true);
  return form;
}

TEST(EndingBox, TypingLetsOnlySmallRussianLettersThroughUpToFive) {
  struct Case {
    const char* name;
    std::function<void(EndingBox*)> keys;
    const char* expected;
  };
  // Makes a step that types one literal. The closure keeps only the pointer, which is enough for
  // string literals because they live as long as the program.
  auto type = [](const char* text) { return [text](EndingBox* box) { Type(box, QString::fromUtf8(text)); }; };
  // Text is compared after all keys of a case. In "Жёж" only the last letter passes: the capital
  // is refused, and ё is too, since Unicode puts it after я and so outside а..я.
  const Case cases[] = {
      {"capital Ж, ё, ж", type("Жёж"), "ж"},
      {"Latin letters, digits, space", type("abcXYZ 0129"), ""},
      {"a sixth letter", type("абвгде"), "абвгд"},
      {"the ends of the alphabet", type("аяЯА"), "ая"},
      {"Backspace removes nothing",
       [](EndingBox* box) {
         Type(box, "аб");
         QTest::keyClick(box, Qt::Key_Backspace);
       },
       "аб"},
      {"Delete deletes",
       [](EndingBox* box) {
         // Delete works forwards, so the cursor must first go in front of а; from the end of the
         // text there would be nothing to delete.
         Type(box, "аб");
         QTest::keyClick(box, Qt::Key_Home);
         QTest::keyClick(box, Qt::Key_Delete);
       },
       "б"},
      {"a letter replaces the selection",
       [](EndingBox* box) {
         // The box is full here, so я can enter only if the selected letters no longer count
         // towards the five.
         Type(box, "абвгд");
         QTest::keyClick(box, Qt::Key_Home);
         QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
         Type(box, "я");
       },
       "я"},
      {"cut and select-all keys do nothing",
       [](EndingBox* box) {
         // If both keys acted, аб would be selected and cut, and the box would end empty.
         Type(box, "аб");
         QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
       },
       "аб"},
  };
  auto form = FormWithEndingBox();
  for (const Case& c : cases) {
    // One window serves all the cases; letters left from the case before would use up part of the
    // five.
    form->LastOkno->clear();
    c.keys(form->LastOkno);
    EXPECT_EQ(form->LastOkno->text(), QString::fromUtf8(c.expected)) << c.name;
  }
}

TEST(EndingBox, PastedTextIsFilteredBeforeTheLimit) {
  struct Case {
    const char* clipboard;
    const char* before;  // the cursor at its end
    QKeyCombination keys;
    const char* expected;
  };
  // The order of filter and limit shows in the results. With "аб" in the box there is room for
  // three: "ВГД вгдеж" filters to "вгдеж", of which "вгд" fits. Cutting to three first would leave
  // "ВГД", and then nothing.
  const Case cases[] = {
      {"Кот1ок", "", Qt::ControlModifier | Qt::Key_V, "оток"},
      {"Кот1ок", "", Qt::ShiftModifier | Qt::Key_Insert, "оток"},
      {"абвгдеж", "", Qt::ControlModifier | Qt::Key_V, "абвгд"},
      {"ВГД вгдеж", "аб", Qt::ControlModifier | Qt::Key_V, "абвгд"},
      {"ёЁ12", "а", Qt::ControlModifier | Qt::Key_V, "а"},
  };
  auto form = FormWithEndingBox();
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    // Setting the text leaves the cursor at its end, so the paste adds to these letters.
    form->LastOkno->setText(QString::fromUtf8(c.before));
    QTest::keyClick(form->LastOkno, c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_EQ(form->LastOkno->text(), QString::fromUtf8(c.expected)) << c.clipboard;
  }
}

TEST(EndingBox, DroppedTextIsFiltered) {
  auto form = FormWithEndingBox();
  // A drag from elsewhere: it enters the box, moves over it and is dropped.
  QMimeData data;
  // Ten characters hold only four that pass, м, а, м, а. A limit applied before the filter would
  // keep "ЖЖёём" and give just "м".
  data.setText("ЖЖёёма1ма!");
  // The drag events hold a pointer to the data without owning it, so the data must outlive all
  // three.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->LastOkno, &enter);
  QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->LastOkno, &move);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->LastOkno, &drop);
  EXPECT_EQ(form->LastOkno->text(), "мама");
}

TEST(EndingBox, MiddleButtonPastesTheSelectionFiltered) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Middle-button pasting reads the selection clipboard, which is separate from the ordinary one
  // and exists only on some platforms, such as X11.
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no selection clipboard";
  auto form = FormWithEndingBox();
  // Dropping the capital, the comma and the space leaves к and окно, exactly five letters.
  clipboard->setText("Ок, окно", QClipboard::Selection);
  Click(form->LastOkno, Qt::MiddleButton);
  EXPECT_EQ(form->LastOkno->text(), "кокно");
}

TEST(ContextMenus, EditorsAndEndingBoxShowNone) {
  auto form = FormWithEndingBox();
  SetSwitch(form->LastCheck, false);
  SetSwitch(form->YesCheck, true);
  SetSwitch(form->VsegoCheck, true);
  // The count cell gets its editor only for a letter marked present, so the mark has to come
  // before the click on the count column.
  ClickCell(*form, kYesCol, kO);
  ClickCell(*form, kVsegoCol, kO);
  ASSERT_TRUE(form->VsegoBox->isVisible());
  SetSwitch(form->YesCheck, false);
  SetSwitch(form->LastCheck, true);
  for (QWidget* box : {static_cast<QWidget*>(form->LastOkno), static_cast<QWidget*>(form->VsegoBox),
                       static_cast<QWidget*>(form->PosBox)}) {
    // The event is handed straight to the box, so no real right click is needed. It carries the
    // same point twice, in the box's own coordinates and in the screen's.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &event);
    // Lets pending events run, so that a menu opened with a delay would be found too.
    QApplication::processEvents();
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu, nullptr) << box->objectName().toStdString();
    // A menu left open would still be the active popup when the next box is checked, and would be
    // blamed on that box.
    if (menu) menu->close();
  }
}

TEST(NumberBoxes, TypingAndDeleteChangeNothingAndArrowsStep) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  SetSwitch(form->DlinaCheck, true);
  SetSwitch(form->YesCheck, true);
  SetSwitch(form->PosCheck, true);
  // Marks the letter present; without that the click on its position cell brings up no editor.
  ClickCell(*form, kYesCol, kT);
  ClickCell(*form, kPosCol, kT);
  ASSERT_TRUE(form->PosBox->isVisible());
  for (NumberBox* box : {form->DlinaBox, form->PosBox}) {
    const std::string name = box->objectName().toStdString();
    // The starting number is read from the box, so the same checks fit both boxes whatever each
    // one holds.
    const QString before = box->currentText();
    box->setFocus();
    Type(box, "719");
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), before) << name;
    EXPECT_FALSE(box->view()->isVisible()) << name << ": Space opened the list";
    // With the list closed, Down moves straight to the next item, one number higher.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), QString::number(before.toInt() + 1)) << name;
  }
  // The length box started at 5 and took one step. Unlike the position editor, its step with the
  // list closed does reach the settings.
  EXPECT_EQ(form->ReadSettings().Dlina, 6);
  EXPECT_EQ(form->State().Rec(kT).Pos, 0) << "a step of the closed editor stores nothing";
}

}  // namespace
}  // namespace lexivor
