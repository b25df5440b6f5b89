// SPDX-License-Identifier: GPL-3.0-or-later
// The result pane as a user meets it: editing its text by keys, copying a large pane whole,
// undo that never brings back a search, a new search that replaces the last and shows its top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "cp1251.h"
#include "gui_test_support.h"
#include "number_box.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using test::DataFile;
using test::ShowForm;

void Keys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(target, key, modifiers);
}

// A dictionary of `fives` five-letter and `sixes` six-letter words, all distinct, in
// Windows-1251 with CR LF; returns the five-letter words as the pane shows them.
QString WriteWords(const std::string& path, int fives, int sixes) {
  const std::string letters = cp1251::Literal("абвгдежзиклмнопрстуфхцчшщыэюя");
  std::ofstream out(path, std::ios::binary);
  std::string shownFives;
  for (int length : {5, 6}) {
    for (int n = 0, count = length == 5 ? fives : sixes; n < count; ++n) {
      std::string word(static_cast<size_t>(length), letters[0]);
      for (int i = length - 1, rest = n; i >= 0 && rest > 0; --i, rest /= static_cast<int>(letters.size()))
        word[static_cast<size_t>(i)] = letters[static_cast<size_t>(rest) % letters.size()];
      out << word << "\r\n";
      if (length == 5) shownFives += cp1251::ToUtf8(word) + "\n";
    }
  }
  return QString::fromStdString(shownFives);
}

void SearchLength(TSortForm& form, const QString& length) {
  if (!form.DlinaCheck->isChecked()) test::Click(form.DlinaCheck);
  if (form.DlinaBox->currentText() != length) test::ChooseFromList(form.DlinaBox, length);
  test::Click(form.PoiskKnopka);
}

TEST(ResultPane, TypingDeletingPastingAndUndoEditOnlyWhatTheUserDid) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  SearchLength(*form, "5");
  ResultPane* pane = form->OknoSort;
  const QString found = pane->toPlainText();
  ASSERT_TRUE(found.startsWith("кошка\n")) << found.toStdString();

  pane->setFocus();
  Keys(pane, Qt::Key_End, Qt::ControlModifier);
  test::Type(pane, "ёжик");
  Keys(pane, Qt::Key_Backspace);
  EXPECT_EQ(pane->toPlainText(), found + "ёжи");

  // The first line copied and pasted at the end.
  Keys(pane, Qt::Key_Home, Qt::ControlModifier);
  Keys(pane, Qt::Key_End, Qt::ShiftModifier);
  Keys(pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "кошка");
  Keys(pane, Qt::Key_End, Qt::ControlModifier);
  Keys(pane, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pane->toPlainText(), found + "ёжикошка");

  // Undo takes back the user's edits, never the search that filled the pane.
  for (int i = 0; i < 20; ++i) Keys(pane, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pane->toPlainText(), found);
}

// Tab with everything selected once indented every line of the pane (a million line edits
// after a large search) and kept the focus for ever; the pane is plain text, and Tab, Shift+Tab
// and Ctrl+Tab move the focus as they do everywhere else in the window.
TEST(ResultPane, TabMovesTheFocusAndNeverIndentsTheSelection) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  SearchLength(*form, "5");
  ResultPane* pane = form->OknoSort;
  const QString found = pane->toPlainText();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Case& c : {Case{Qt::Key_Tab, {}}, Case{Qt::Key_Backtab, Qt::ShiftModifier},
                        Case{Qt::Key_Tab, Qt::ControlModifier}}) {
    pane->setFocus();
    ASSERT_TRUE(pane->hasFocus());
    Keys(pane, Qt::Key_A, Qt::ControlModifier);
    Keys(pane, c.key, c.modifiers);
    EXPECT_EQ(pane->toPlainText(), found) << "key " << c.key << " with modifiers " << c.modifiers;
    EXPECT_FALSE(pane->hasFocus()) << "key " << c.key << " with modifiers " << c.modifiers;
  }
  // Shift+Tab from the control after the pane comes back to it.
  pane->setFocus();
  Keys(pane, Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, nullptr);
  Keys(next, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(pane->hasFocus());
}

// The keys a source editor binds and a plain text edit does not: each left the text as it was
// (duplicate, cut or transpose a line, upper case, overtype, zoom).
TEST(ResultPane, SourceEditorKeysLeaveTheTextAlone) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  SearchLength(*form, "5");
  ResultPane* pane = form->OknoSort;
  const QString found = pane->toPlainText();
  const int zoom = pane->SendScintilla(QsciScintilla::SCI_GETZOOM);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  for (const Case& c : {Case{Qt::Key_D, Qt::ControlModifier}, Case{Qt::Key_L, Qt::ControlModifier},
                        Case{Qt::Key_L, ctrlShift}, Case{Qt::Key_T, Qt::ControlModifier}, Case{Qt::Key_T, ctrlShift},
                        Case{Qt::Key_U, ctrlShift}, Case{Qt::Key_Plus, Qt::ControlModifier}}) {
    pane->setFocus();
    pane->setCursorPosition(1, 0);
    Keys(pane, c.key, c.modifiers);
    Keys(pane, Qt::Key_A, Qt::ControlModifier);
    Keys(pane, c.key, c.modifiers);
    EXPECT_EQ(pane->toPlainText(), found) << "key " << c.key << " with modifiers " << c.modifiers;
  }
  EXPECT_EQ(pane->SendScintilla(QsciScintilla::SCI_GETZOOM), zoom);
  // Insert does not switch to overtyping: a letter typed before the first goes in front of it.
  pane->setCursorPosition(0, 0);
  Keys(pane, Qt::Key_Insert);
  test::Type(pane, "ж");
  EXPECT_EQ(pane->toPlainText(), "ж" + found);
}

TEST(ResultPane, MiddleButtonPastesTheSelection) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no selection clipboard";
  auto form = ShowForm();
  ResultPane* pane = form->OknoSort;
  pane->SetUtf8("до\n");
  clipboard->setText("ёж", QClipboard::Selection);
  QTest::mouseClick(pane->viewport(), Qt::MiddleButton, {}, QPoint(2, 2));
  EXPECT_TRUE(pane->toPlainText().contains("ёж")) << pane->toPlainText().toStdString();
}

// Words wrap at the pane's edge, also after a text set in one piece with wrapping held back,
// down to the last line of a long text; each piece set tells once that the text changed.
TEST(ResultPane, LongLinesWrapOnceTheWindowIsIdleDownToTheLast) {
  auto form = ShowForm();
  ResultPane* pane = form->OknoSort;
  int changes = 0;
  QObject::connect(pane, &QsciScintilla::textChanged, [&] { ++changes; });
  std::string words;
  for (int i = 0; i < 60; ++i) words += "слово ";
  std::string text = words + "\n";
  for (int i = 0; i < 50000; ++i) text += "кот\n";
  pane->SetUtf8(text);
  pane->AppendUtf8(words + "\n");
  EXPECT_EQ(changes, 2);

  // The screen lines the pane gives a line of the text as it stands, wrapped or not yet.
  const auto wrapCount = [pane](long line) {
    return pane->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, line + 1) -
           pane->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, line);
  };
  const long last = pane->lines() - 2;
  ASSERT_EQ(last, 50001);
  EXPECT_EQ(wrapCount(0), 1);  // not yet: the text has just gone in
  EXPECT_TRUE(QTest::qWaitFor([&] { return wrapCount(0) > 1; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return wrapCount(last) > 1; }, 20000));
  EXPECT_EQ(wrapCount(last), wrapCount(0));
  EXPECT_EQ(wrapCount(1), 1);
}

// Lines that fit are never wrapped: wrapping would lay out every line for nothing. A line the
// user makes too wide, by typing or by joining two lines, switches wrapping on.
TEST(ResultPane, WrapsOnlyWhenALineIsTooWide) {
  auto form = ShowForm();
  ResultPane* pane = form->OknoSort;
  std::string text;
  for (int i = 0; i < 50000; ++i) text += "достопримечательность\n";
  pane->SetUtf8(text);
  QTest::qWait(50);
  EXPECT_EQ(pane->wrapMode(), QsciScintilla::WrapNone);

  // Joining line 1 to line 0 makes a line of 42 letters, wider than the pane.
  pane->setFocus();
  pane->setCursorPosition(1, 0);
  Keys(pane, Qt::Key_Backspace);
  EXPECT_EQ(pane->wrapMode(), QsciScintilla::WrapWord);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pane->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, 1L) > 1; }, 5000));

  // A new text of short lines leaves wrapping off again; typing on to one line wraps it.
  pane->SetUtf8("кот\nпёс\n");
  QTest::qWait(50);
  EXPECT_EQ(pane->wrapMode(), QsciScintilla::WrapNone);
  pane->setCursorPosition(0, 3);
  for (int i = 0; i < 12 && pane->wrapMode() == QsciScintilla::WrapNone; ++i) test::Type(pane, "ость");
  EXPECT_EQ(pane->wrapMode(), QsciScintilla::WrapWord);
  EXPECT_TRUE(pane->text(0).startsWith("котость"));
}

TEST(ResultPane, ALargePaneIsCopiedWholeAndANewSearchReplacesItFromTheTop) {
  test::TempFolder folder;
  const std::string path = folder.File("large.txt");
  const QString fives = WriteWords(path, 120000, 3000);
  auto form = ShowForm({path});
  ResultPane* pane = form->OknoSort;

  SearchLength(*form, "5");
  const QString text = pane->toPlainText();
  ASSERT_TRUE(text.startsWith(fives + "\nЗатрачено времени на поиск:\n"));
  EXPECT_TRUE(text.endsWith("Всего соответствует запросу - 120000\nВсего слов в словаре - 123000\n\n"));

  pane->setFocus();
  Keys(pane, Qt::Key_A, Qt::ControlModifier);
  Keys(pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text() == text) << "the copy differs from the pane";

  Keys(pane, Qt::Key_End, Qt::ControlModifier);
  ASSERT_GT(pane->firstVisibleLine(), 1000);
  SearchLength(*form, "6");
  EXPECT_TRUE(pane->toPlainText().contains("Всего соответствует запросу - 3000\n"));
  EXPECT_EQ(pane->lines(), 3000 + 14);  // the words, then the report's 14 lines
  EXPECT_EQ(pane->firstVisibleLine(), 0);
  int line = -1, index = -1;
  pane->getCursorPosition(&line, &index);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace lexivor
