// SPDX-License-Identifier: GPL-3.0-or-later
// The search from the window: "Найти" and the release of Enter run it, the result pane gets
// the words and then the report, the boxes of failed checks, and an error in the middle of
// a search. Keys go through the window system, as the window's key preview sees real keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "cp1251_text.h"
#include "ending_box.h"
#include "gui_test_support.h"
#include "letter_grid.h"
#include "message_boxes.h"
#include "number_box.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using test::BoxAnswerer;
using test::DataFile;
using test::ShowForm;

const std::string kWords = "small_russian_words.txt";
const QString kGuardMessage = "Задайте условие сортировки !!!";

// The words of the sample dictionary, in the order of the file.
QStringList SampleWords() {
  std::ifstream in(DataFile(kWords), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromCp1251(bytes).split("\r\n", Qt::SkipEmptyParts);
}

// The ending "ок" with the length 5: of the sample words "коток" and "замок".
void SetEndingAndLength(TSortForm& form) {
  test::Click(form.LastCheck);
  test::Type(form.LastOkno, "ок");
  test::Click(form.DlinaCheck);
  ASSERT_EQ(form.LastOkno->text(), "ок");
}

TEST(EnterKey, EnterThatClosesTheGuardBoxDoesNotStartAnotherSearch) {
  auto form = ShowForm();
  // The box is closed by a press of Enter in it; the release then reaches the window.
  BoxAnswerer answerer(form.get(), BoxAnswerer::PressEnterInBox);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  test::KeyReleaseThroughWindow(form.get(), Qt::Key_Return);
  QTest::qWait(50);
  ASSERT_EQ(answerer.Seen().size(), 1u) << "the release of the closing Enter started a second search";

  const test::SeenBox& box = answerer.Seen()[0];
  EXPECT_EQ(box.text, kGuardMessage);
  EXPECT_EQ(box.title, ApplicationTitle());
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons.size(), 1);
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty());

  // A whole new Enter in the window does search again, although "Найти" is disabled.
  test::KeyClickThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_EQ(answerer.Seen().size(), 2u);
}

TEST(EnterKey, ReleaseWithoutItsPressStartsNothing) {
  auto form = ShowForm();
  BoxAnswerer answerer(form.get());
  test::KeyReleaseThroughWindow(form.get(), Qt::Key_Return);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Space);
  QTest::qWait(30);
  EXPECT_TRUE(answerer.Seen().empty());
}

TEST(EnterKey, BothEnterKeysWithAnyModifiersSearchWhereverTheFocusIs) {
  auto form = ShowForm({DataFile(kWords)});
  SetEndingAndLength(*form);
  struct Case {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {form->LastOkno, Qt::Key_Return, Qt::NoModifier},
      {form->OknoSort, Qt::Key_Return, Qt::NoModifier},
      {form->MyTable, Qt::Key_Enter, Qt::KeypadModifier},
      {form->DlinaBox, Qt::Key_Return, Qt::ShiftModifier},
      {form->OpenKnopka, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
  };
  BoxAnswerer answerer(form.get());
  for (const Case& c : cases) {
    const std::string name = c.focus->objectName().toStdString();
    form->OknoSort->clear();
    form->StatusPanel1->clear();
    c.focus->setFocus();
    test::KeyClickThroughWindow(form.get(), c.key, c.modifiers);
    EXPECT_TRUE(form->OknoSort->toPlainText().startsWith("коток\nзамок\n\nЗатрачено времени на поиск:\n")) << name;
    EXPECT_EQ(form->StatusPanel1->text(), "Результат поиска  - 2") << name;
  }
  EXPECT_TRUE(answerer.Seen().empty());
  EXPECT_EQ(form->LastOkno->text(), "ок") << "Enter typed nothing into the ending box";
}

TEST(EnterKey, EnterThatChoosesInADropDownListStartsASearchWhenReleased) {
  // The lists of the boxes belong to the window: Enter there chooses the item on its
  // press, and its release searches with the length just chosen.
  auto form = ShowForm({DataFile(kWords)});
  test::Click(form->DlinaCheck);
  test::Click(form->DlinaBox);
  ASSERT_TRUE(form->DlinaBox->IsListOpen());
  test::KeyClickThroughWindow(form.get(), Qt::Key_Down);
  test::KeyPressThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_FALSE(form->DlinaBox->IsListOpen());
  EXPECT_EQ(form->DlinaBox->currentText(), "6");
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
  test::KeyReleaseThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_TRUE(form->OknoSort->toPlainText().contains(" => Длина слова - 6\n"));
}

TEST(Search, PaneGetsTheWordsAndThenTheReportInOnePieceEach) {
  auto form = ShowForm({DataFile(kWords)});
  test::Click(form->DlinaCheck);
  form->OknoSort->setPlainText("the previous search");
  int changes = 0;
  QObject::connect(form->OknoSort, &QsciScintilla::textChanged, [&] { ++changes; });
  test::Click(form->PoiskKnopka);

  // The sample's five-letter words in the order of the file, then the report.
  const QStringList lines = form->OknoSort->toPlainText().split('\n');
  QStringList expectedWords;
  for (const QString& word : SampleWords())
    if (word.size() == 5) expectedWords << word;
  const int n = static_cast<int>(expectedWords.size());
  ASSERT_GE(n, 20);
  ASSERT_GE(lines.size(), n + 14);
  EXPECT_EQ(lines.mid(0, n), expectedWords);
  EXPECT_EQ(lines.mid(n, 3), QStringList({"", "Затрачено времени на поиск:", lines[n + 2]}));
  EXPECT_TRUE(QRegularExpression("^ => \\d\\d м\\. \\d\\d с\\. \\d\\d\\d? мс$").match(lines[n + 2]).hasMatch())
      << lines[n + 2].toStdString();
  EXPECT_EQ(lines.mid(n + 3), QStringList({"", "Условие формирования списка:", " => по длине слова", "",
                                           "Заданные условия поиска:", " => Длина слова - 5", "",
                                           QString("Всего соответствует запросу - %1").arg(n),
                                           "Всего слов в словаре - 86", "", ""}));
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 86");
  EXPECT_EQ(form->StatusPanel1->text(), QString("Результат поиска  - %1").arg(n));
  // Emptying, the words, the report: a few changes of the text, not one per word.
  EXPECT_LE(changes, 5);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Search, FailedCheckShowsItsMessagesAndChangesNothing) {
  auto form = ShowForm({DataFile(kWords)});
  test::Click(form->DlinaCheck);
  test::Click(form->FirstCheck);
  test::Click(form->YesCheck);
  form->OknoSort->setPlainText("the previous search");
  BoxAnswerer answerer(form.get());
  test::Click(form->PoiskKnopka);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text,
            "Укажите первую букву слова !!!\r\nУкажите буквы которые должны присутствовать в слове !!!\r\n");
  EXPECT_EQ(answerer.Seen()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(form->OknoSort->toPlainText(), "the previous search");
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty());
}

TEST(Search, ErrorInTheMiddleOfASearchRestoresTheCursorAndLeavesThePaneEmpty) {
  // The ending alone makes the search read the dictionary file again; it has gone.
  test::TempFolder folder;
  const std::string path = folder.File("gone.txt");
  std::filesystem::copy_file(DataFile(kWords), path);
  auto form = ShowForm({path});
  test::Click(form->LastCheck);
  test::Type(form->LastOkno, "ок");
  form->OknoSort->setPlainText("the previous search");
  std::filesystem::remove(path);

  BoxAnswerer answerer(form.get());
  test::Click(form->PoiskKnopka);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const test::SeenBox& box = answerer.Seen()[0];
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.title, ApplicationTitle());
  // The system's reason in the window's language, whatever the system's.
  EXPECT_EQ(box.text, QString::fromStdString("Cannot open file \"" + path + "\". Файл не найден."));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty());

  // The window goes on: the next search, on a dictionary opened again, works.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->PoiskKnopka->isEnabled());
}

}  // namespace
}  // namespace lexivor
