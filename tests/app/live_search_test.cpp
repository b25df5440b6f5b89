// SPDX-License-Identifier: GPL-3.0-or-later
// "Искать сразу" in the "Вид" menu: off at the start, so that a change searches nothing; on,
// the changes of one turn of the event loop make one search, the pane ends as "Найти" leaves
// it for the same conditions, conditions only half set are told in the status bar with no
// box and the pane keeping its result, and a change during the fill of a large result
// either drops that fill (a new search) or lets it end (a refusal).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <functional>

#include "cp1251.h"
#include "games_dialog.h"
#include "grid_helpers.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kWords = DataFile("small_russian_words.txt");

QStringList UseLiveSearch(TSortForm& form) { return UseToolBarMenu(form, "Вид", form.MenuLiveSearch); }

// Counts the searches run and the results shown from its making on.
struct Searches {
  explicit Searches(TSortForm& form) : run(&form, &TSortForm::searchRun), shown(&form, &TSortForm::resultShown) {}
  QSignalSpy run, shown;
  // Waits for the next result shown, unless one has been shown already.
  bool WaitShown() { return !shown.isEmpty() || shown.wait(10000); }
};

// What "Найти" shows for the conditions as they are, and what the pane showed before it.
struct Compared {
  QString live, found;
};
Compared AgainstFind(TSortForm& form) {
  Compared compared;
  compared.live = WithoutTime(form.OknoSort->toPlainText());
  Click(form.PoiskKnopka);
  compared.found = WithoutTime(form.OknoSort->toPlainText());
  return compared;
}

TEST(LiveSearch, OffAtTheStartSoAChangeSearchesNothing) {
  auto form = ShowForm({kWords});
  Searches searches(*form);
  EXPECT_FALSE(form->MenuLiveSearch->isChecked());
  Click(form->FirstCheck);
  ClickCell(*form, kFirstCol, kK);
  QTest::qWait(50);
  EXPECT_EQ(searches.run.count(), 0);
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
}

TEST(LiveSearch, ClicksOfOneTurnMakeOneSearchAndThePaneIsWhatFindGives) {
  auto form = ShowForm({kWords});
  Searches searches(*form);
  EXPECT_EQ(UseLiveSearch(*form), QStringList({"Длинные слова первыми", "Частые слова первыми", "Искать сразу"}));
  ASSERT_TRUE(form->MenuLiveSearch->isChecked());
  Click(form->FirstCheck);

  // Three marks and one taken back before the event loop turns: one search, on к and о.
  for (int row : {kK, kO, kT, kT}) ClickCell(*form, kFirstCol, row);
  ASSERT_TRUE(searches.WaitShown());
  QTest::qWait(50);
  EXPECT_EQ(searches.run.count(), 1);
  Compared compared = AgainstFind(*form);
  EXPECT_TRUE(compared.live.startsWith("кот\n")) << compared.live.toStdString();
  EXPECT_EQ(compared.live, compared.found);

  // A change a turn: a search each, the last on к, т and the length.
  searches.run.clear();
  ClickCell(*form, kFirstCol, kO);
  ASSERT_TRUE(searches.run.wait(5000));
  ClickCell(*form, kFirstCol, kT);
  ASSERT_TRUE(searches.run.wait(5000));
  searches.shown.clear();
  Click(form->DlinaCheck);
  ASSERT_TRUE(searches.WaitShown());
  QTest::qWait(50);
  EXPECT_EQ(searches.run.count(), 3);
  compared = AgainstFind(*form);
  EXPECT_TRUE(compared.live.contains(" => Длина слова - 5\n")) << compared.live.toStdString();
  EXPECT_EQ(compared.live, compared.found);
}

TEST(LiveSearch, GamesDialogFieldsSearchWhileItIsOpen) {
  auto form = ShowForm({kWords});
  UseLiveSearch(*form);
  {
    Searches length(*form);
    Click(form->DlinaCheck);
    ASSERT_TRUE(length.WaitShown());
  }
  Searches searches(*form);
  form->MenuGamesClick();
  Type(form->Games->MaskOkno, "ко*");
  ASSERT_TRUE(searches.WaitShown());
  QTest::qWait(50);
  EXPECT_EQ(searches.run.count(), 1);
  EXPECT_TRUE(form->OknoSort->toPlainText().contains(" => Маска - ко*\n"));
  Compared compared = AgainstFind(*form);
  EXPECT_EQ(compared.live, compared.found);

  // Closed, the dialog's conditions take no part: the length alone.
  searches.run.clear();
  searches.shown.clear();
  form->Games->close();
  ASSERT_TRUE(searches.WaitShown());
  EXPECT_EQ(searches.run.count(), 1);
  EXPECT_FALSE(form->OknoSort->toPlainText().contains(" => Маска"));
  compared = AgainstFind(*form);
  EXPECT_EQ(compared.live, compared.found);
}

TEST(LiveSearch, HalfSetConditionsAreToldInTheStatusBarWithNoBox) {
  struct Case {
    const char* name;
    std::function<void(TSortForm&)> change;
    QString told;
  };
  const Case cases[] = {
      {"a switch on with nothing set", [](TSortForm& f) { Click(f.NoCheck); },
       "Укажите буквы которые должны отсутствовать в слове !!!"},
      {"two switches on with nothing set, both told on one line",
       [](TSortForm& f) {
         Click(f.YesCheck);
         Click(f.NoCheck);
       },
       "Укажите буквы которые должны присутствовать в слове !!!  Укажите буквы которые должны отсутствовать в слове !!!"},
      {"the ending switch on, the ending not typed yet", [](TSortForm& f) { Click(f.LastCheck); },
       "Укажите окончание слова до 5 букв !!!"},
      {"a mask of the games dialog against the window's length",
       [](TSortForm& f) {
         f.MenuGamesClick();
         Type(f.Games->MaskOkno, "к??т?а");
       },
       "Длина слова не согласуется с маской или набором букв !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = ShowForm({kWords});
    UseLiveSearch(*form);
    Searches searches(*form);
    Click(form->FirstCheck);
    ClickCell(*form, kFirstCol, kK);
    Click(form->DlinaCheck);
    ASSERT_TRUE(searches.WaitShown());
    const QString shown = form->OknoSort->toPlainText();
    const QString counts = form->StatusPanel1->text();
    searches.run.clear();

    BoxAnswerer answerer(form.get());
    c.change(*form);
    QTest::qWait(100);
    EXPECT_TRUE(answerer.Seen().empty()) << answerer.Seen()[0].text.toStdString();
    EXPECT_EQ(searches.run.count(), 0);
    EXPECT_EQ(form->StatusInfo->currentMessage(), c.told);
    EXPECT_EQ(form->OknoSort->toPlainText(), shown);
    EXPECT_EQ(form->StatusPanel1->text(), counts);
  }
}

TEST(LiveSearch, FindStillShowsTheBoxAndTheNextWholeSetSearchesAgain) {
  auto form = ShowForm({kWords});
  UseLiveSearch(*form);
  Click(form->FirstCheck);
  ClickCell(*form, kFirstCol, kK);
  Click(form->NoCheck);
  QTest::qWait(50);
  {
    BoxAnswerer answerer(form.get());
    Click(form->PoiskKnopka);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "Укажите буквы которые должны отсутствовать в слове !!!\r\n");
  }
  Searches searches(*form);
  ClickCell(*form, kFirstCol, kO);  // still half set: told, not searched
  QTest::qWait(50);
  EXPECT_EQ(searches.run.count(), 0);
  ClickCell(*form, kNoCol, kT);
  ASSERT_TRUE(searches.WaitShown());
  EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty());
  const QString pane = form->OknoSort->toPlainText();
  EXPECT_TRUE(pane.contains(" => Отсутствие букв в слове - Т; \n")) << pane.toStdString();
  const QString found = form->StatusPanel1->text().section("- ", 1);
  EXPECT_TRUE(pane.contains("Всего соответствует запросу - " + found + "\n")) << found.toStdString();
}

TEST(LiveSearch, TurnedOffItLeavesTheStatusBarToTheCounts) {
  auto form = ShowForm({kWords});
  UseLiveSearch(*form);
  QTest::qWait(50);
  EXPECT_EQ(form->StatusInfo->currentMessage(), "Задайте условие сортировки !!!");
  UseLiveSearch(*form);
  EXPECT_FALSE(form->MenuLiveSearch->isChecked());
  EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty());
}

// A list large enough that its words take several slices of the pane's fill: а and four of
// twenty letters (160,000 words), then б and three (8,000 words).
class LiveSearchLarge : public ::testing::Test {
 protected:
  static constexpr const char* kLetters = "бвгдежзиклмнопрстуфх";
  void SetUp() override {
    const std::string letters = cp1251::Literal(kLetters);
    std::string bytes;
    const std::function<void(std::string, int)> add = [&](std::string word, int more) {
      if (more == 0) {
        bytes += word + "\r\n";
        return;
      }
      for (char c : letters) add(word + c, more - 1);
    };
    add(cp1251::Literal("а"), 4);
    add(cp1251::Literal("б"), 3);
    WriteFile(folder_.File("large.txt"), bytes);
    form_ = ShowForm({folder_.File("large.txt")});
    UseLiveSearch(*form_);
    Click(form_->FirstCheck);
  }

  // Makes `change` once the next search's words have begun to go into the pane (after the
  // first slice), and keeps how many lines the pane held then.
  void ChangeDuringTheNextFill(std::function<void()> change) {
    auto searched = std::make_shared<QMetaObject::Connection>();
    auto sliced = std::make_shared<QMetaObject::Connection>();
    *searched = QObject::connect(form_.get(), &TSortForm::searchRun, form_.get(), [this, searched, sliced, change] {
      QObject::disconnect(*searched);
      *sliced = QObject::connect(form_->OknoSort, &ResultPane::textChanged, form_.get(), [this, sliced, change] {
        QObject::disconnect(*sliced);
        linesAtChange_ = form_->OknoSort->lines();
        change();
      });
    });
  }

  QStringList PaneWords() const {
    const QStringList lines = form_->OknoSort->toPlainText().split('\n');
    return lines.mid(0, lines.indexOf(QString()));
  }

  TempFolder folder_;
  std::unique_ptr<TSortForm> form_;
  int linesAtChange_ = 0;
};

TEST_F(LiveSearchLarge, NewSearchDropsTheFillUnderWay) {
  Searches searches(*form_);
  ChangeDuringTheNextFill([this] {
    ClickCell(*form_, kFirstCol, kA);  // taken back
    ClickCell(*form_, kFirstCol, 1);   // б
  });
  ClickCell(*form_, kFirstCol, kA);
  ASSERT_TRUE(searches.WaitShown());
  QTest::qWait(100);
  EXPECT_EQ(searches.run.count(), 2);
  EXPECT_EQ(searches.shown.count(), 1) << "the dropped fill was reported as shown";
  EXPECT_GT(linesAtChange_, 1);
  EXPECT_LT(linesAtChange_, 160000);
  const QStringList words = PaneWords();
  EXPECT_EQ(words.size(), 8000);
  EXPECT_TRUE(words.filter(QRegularExpression("^а")).isEmpty()) << "words of the dropped fill went on into the pane";
  const Compared compared = AgainstFind(*form_);
  EXPECT_EQ(compared.live, compared.found);
}

TEST_F(LiveSearchLarge, RefusalDuringTheFillLetsItEnd) {
  Searches searches(*form_);
  ChangeDuringTheNextFill([this] { Click(form_->NoCheck); });
  ClickCell(*form_, kFirstCol, kA);
  ASSERT_TRUE(searches.WaitShown());
  QTest::qWait(100);
  EXPECT_EQ(searches.run.count(), 1);
  EXPECT_GT(linesAtChange_, 1);
  EXPECT_LT(linesAtChange_, 160000);
  EXPECT_EQ(form_->StatusInfo->currentMessage(), "Укажите буквы которые должны отсутствовать в слове !!!");
  const QStringList words = PaneWords();
  ASSERT_EQ(words.size(), 160000);
  EXPECT_EQ(words.front(), "абббб");
  EXPECT_EQ(words.back(), "ахххх");
  EXPECT_TRUE(form_->OknoSort->toPlainText().endsWith("Всего соответствует запросу - 160000\nВсего слов в словаре - 168000\n\n"));
}

}  // namespace
}  // namespace lexivor
