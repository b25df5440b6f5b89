// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu: "Длинные слова первыми", checked from the tool bar as a user does, puts the
// next search's words longest first (dictionary order within a length) and leaves the report
// as it was; unchecked, the words are in dictionary order again. "Частые слова первыми" puts
// them most common first by a scores file, one of the two orders at a time; without the file
// it is greyed out and says why, and a file that scores nothing is refused.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "gui_test_support.h"
#include "result_pane.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::BoxAnswerer;
using test::DataFile;
using test::ShowForm;

QStringList ClickLongFirst(TSortForm& form) { return test::UseToolBarMenu(form, "Вид", form.MenuLongFirst); }
QStringList ClickCommonFirst(TSortForm& form) { return test::UseToolBarMenu(form, "Вид", form.MenuCommonFirst); }

const std::string kCommonness = LEXIVOR_DATA_DIR "/commonness/russian-commonness.txt";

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

  EXPECT_EQ(ClickLongFirst(*form), QStringList({"Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  EXPECT_TRUE(form->MenuLongFirst->isChecked());
  const Shown longFirst = Search(*form);
  EXPECT_EQ(longFirst.words,
            QStringList({"колокол", "короток", "котёнок", "колобок", "кошка", "котик", "котов", "Котом", "коток", "колос",
                         "КОЛОС", "книга", "клок", "кино", "кот"}));
  EXPECT_EQ(longFirst.report, inDictionaryOrder.report);

  EXPECT_EQ(ClickLongFirst(*form), QStringList({"✔ Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  EXPECT_FALSE(form->MenuLongFirst->isChecked());
  EXPECT_EQ(Search(*form).words, inDictionaryOrder.words);
}

// The first letter к of the small list, by the scores fixture: equal scores and the words it
// lacks (коток, клок, короток) in dictionary order, Котом and котёнок found whatever their case
// and ё. Checking one order unchecks the other; unchecking leaves dictionary order.
TEST(ViewMenu, CommonWordsFirstIsOneOrderAtATimeAndKeepsTheReport) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  form->SetCommonnessFile(kCommonness);
  test::Click(form->FirstCheck);
  test::ClickCell(*form, kFirstCol, 11);  // к
  const Shown inDictionaryOrder = Search(*form);

  EXPECT_EQ(ClickCommonFirst(*form), QStringList({"Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  EXPECT_TRUE(form->MenuCommonFirst->isChecked());
  const QStringList commonFirst({"кот", "кошка", "книга", "кино", "котёнок", "котик", "колос", "КОЛОС", "котов", "Котом",
                                 "колокол", "колобок", "коток", "клок", "короток"});
  const Shown common = Search(*form);
  EXPECT_EQ(common.words, commonFirst);
  EXPECT_EQ(common.report, inDictionaryOrder.report);

  EXPECT_EQ(ClickLongFirst(*form), QStringList({"Длинные слова первыми", "✔ Частые слова первыми", "Искать сразу"}));
  EXPECT_TRUE(form->MenuLongFirst->isChecked());
  EXPECT_FALSE(form->MenuCommonFirst->isChecked());
  EXPECT_EQ(Search(*form).words.front(), "колокол");

  EXPECT_EQ(ClickCommonFirst(*form), QStringList({"✔ Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  EXPECT_FALSE(form->MenuLongFirst->isChecked());
  EXPECT_EQ(Search(*form).words, commonFirst);
  ClickCommonFirst(*form);
  EXPECT_FALSE(form->MenuCommonFirst->isChecked());
  EXPECT_EQ(Search(*form).words, inDictionaryOrder.words);
}

TEST(ViewMenu, CommonWordsFirstWithoutItsScoresIsGreyedOutAndSaysWhy) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  form->SetCommonnessFile("/nonexistent/russian-commonness.txt");
  EXPECT_FALSE(form->MenuCommonFirst->isEnabled());
  EXPECT_EQ(form->MenuCommonFirst->toolTip(),
            "Нет файла частотности слов russian-commonness.txt: порядок по частоте недоступен");
  EXPECT_TRUE(form->N9->toolTipsVisible());
  EXPECT_EQ(test::UseToolBarMenu(*form, "Вид", nullptr),
            QStringList({"Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  EXPECT_FALSE(form->MenuCommonFirst->isChecked());
  EXPECT_EQ(form->Engine().Order(), ResultOrder::Dictionary);

  // The file put in place: offered again.
  form->SetCommonnessFile(kCommonness);
  EXPECT_TRUE(form->MenuCommonFirst->isEnabled());
  EXPECT_FALSE(form->MenuCommonFirst->toolTip().startsWith("Нет файла"));
}

TEST(ViewMenu, AScoresFileThatScoresNothingIsRefusedAndTheOrderStays) {
  BoxAnswerer answerer;
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  form->SetCommonnessFile(DataFile("small_russian_words.txt"));
  ClickCommonFirst(*form);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text,
            "Файл «" + QString::fromStdString(DataFile("small_russian_words.txt")) + "» не является списком частотности слов.");
  EXPECT_FALSE(form->MenuCommonFirst->isChecked());
  EXPECT_EQ(form->Engine().Order(), ResultOrder::Dictionary);
}

}  // namespace
}  // namespace lexivor
