// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu: "Длинные слова первыми", checked from the tool bar as a user does, puts the
// next search's words longest first (dictionary order within a length) and leaves the report
// as it was; unchecked, the words are in dictionary order again.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "gui_test_support.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using test::DataFile;
using test::ShowForm;

QStringList ClickLongFirst(TSortForm& form) { return test::UseToolBarMenu(form, "Вид", form.MenuLongFirst); }

// The pane after a search: its words, and its report with the time line left out.
struct Shown {
  QStringList words;
  QStringList report;
};
Shown Search(TSortForm& form) {
  test::Click(form.PoiskKnopka);
  const QStringList lines = form.OknoSort->toPlainText().split('\n');
  const qsizetype reportAt = lines.indexOf("Затрачено времени на поиск:") - 1;
  Shown shown{lines.mid(0, reportAt), lines.mid(reportAt)};
  shown.report.removeAt(2);
  return shown;
}

TEST(ViewMenu, LongWordsFirstOrdersTheWordsAndKeepsTheReport) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  EXPECT_EQ(test::WithoutAccelerator(form->N9->title()), "Вид");
  EXPECT_FALSE(form->MenuLongFirst->isChecked());
  test::Click(form->FirstCheck);
  test::ClickCell(*form, kFirstCol, 11);  // к
  const Shown inDictionaryOrder = Search(*form);
  ASSERT_EQ(inDictionaryOrder.words,
            QStringList({"кот", "кошка", "котик", "котов", "Котом", "коток", "клок", "колос", "КОЛОС", "колокол", "книга",
                         "кино", "короток", "котёнок", "колобок"}));

  EXPECT_EQ(ClickLongFirst(*form), QStringList({"Длинные слова первыми", "Искать сразу"}));
  EXPECT_TRUE(form->MenuLongFirst->isChecked());
  const Shown longFirst = Search(*form);
  EXPECT_EQ(longFirst.words,
            QStringList({"колокол", "короток", "котёнок", "колобок", "кошка", "котик", "котов", "Котом", "коток", "колос",
                         "КОЛОС", "книга", "клок", "кино", "кот"}));
  EXPECT_EQ(longFirst.report, inDictionaryOrder.report);

  EXPECT_EQ(ClickLongFirst(*form), QStringList({"✔ Длинные слова первыми", "Искать сразу"}));
  EXPECT_FALSE(form->MenuLongFirst->isChecked());
  EXPECT_EQ(Search(*form).words, inDictionaryOrder.words);
}

}  // namespace
}  // namespace lexivor
