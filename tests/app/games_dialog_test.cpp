// SPDX-License-Identifier: GPL-3.0-or-later
// The "Игры" dialog driven by keys alone: opened by its shortcut, pages chosen from the
// keyboard, a "5 букв" position typed and marked on the board, a mask and a rack typed, each
// search started by Enter; the result pane holds what lexivor-cli finds with the equivalent
// options, and a later search of the window is the grid's alone again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "cp1251.h"
#include "cp1251_text.h"
#include "possible_answers.h"
#include "dialog_place.h"
#include "five_letters_board.h"
#include "game_result_list.h"
#include "games_dialog.h"
#include "games_helpers.h"
#include "meaning_page.h"
#include "gui_test_support.h"
#include "result_pane.h"
#include "run_cli.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kDictionary = DataFile("small_russian_words.txt");

std::string Cli(std::vector<std::string> options, int status = 0) {
  std::vector<std::string> argv = {LEXIVOR_CLI};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(kDictionary);
  const ProgramResult r = RunCli(argv);
  EXPECT_EQ(r.status, status) << r.err;
  return r.out;
}

// The cells are painted in the colour of their marks, an empty one white.
void ExpectMarksPainted(FiveLettersBoard& board) {
  const QImage image = board.grab().toImage();
  const auto at = [&](int row, int column) {
    const int step = FiveLettersBoard::kCell + FiveLettersBoard::kGap;
    return image.pixelColor(FiveLettersBoard::kGap + column * step + 6, FiveLettersBoard::kGap + row * step + 6);
  };
  EXPECT_EQ(at(0, 0), QColor(0xc9, 0xb4, 0x58)) << "yellow с";
  EXPECT_EQ(at(0, 3), QColor(0x78, 0x7c, 0x7e)) << "grey в";
  EXPECT_EQ(at(1, 0), QColor(0x6a, 0xaa, 0x64)) << "green к";
  EXPECT_EQ(at(4, 2), QColor(Qt::white)) << "an empty cell";
}

TEST(GamesDialog, FiveLettersPositionByKeysFindsWhatTheToolFinds) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games) << "Ctrl+G did not open the dialog";
  KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  ASSERT_EQ(games->Pages->currentIndex(), GamesDialog::kBoardPage);
  ASSERT_EQ(QApplication::focusWidget(), games->Board);

  // Three guesses, each typed, then Home and its five marks: 1 grey, 2 yellow, 3 green.
  Keys(games, QStringLiteral("словоH22212"));
  Keys(games, QStringLiteral("котикH33111"));
  Keys(games, QStringLiteral("городH13131"));
  EXPECT_EQ(games->Board->CursorRow(), 3);
  ExpectMarksPainted(*games->Board);

  // The board searches the window's list when asked to: the words the tool finds for the
  // same guesses, and the guesses in the report.
  games->WindowListCheck->setChecked(true);
  games->Board->setFocus();
  KeyClickThroughWindow(games, Qt::Key_Return);
  const std::vector<std::string> guesses = {"--guess", "слово=22212", "--guess", "котик=33111", "--guess", "город=13131"};
  EXPECT_EQ(PaneWords(*form), QString::fromStdString(Cli(guesses)).split('\n', Qt::SkipEmptyParts));
  EXPECT_EQ(PaneWords(*form), QStringList({"колос", "КОЛОС"}));
  const QString pane = form->OknoSort->toPlainText();
  EXPECT_TRUE(pane.contains(" => Попытки «5 букв» - слово 22212; котик 33111; город 13131; \n")) << pane.toStdString();
  EXPECT_TRUE(games->RemainingLabel->text().startsWith("Поиск в списке «small_russian_words»: осталось слов — 2."))
      << games->RemainingLabel->text().toStdString();

  // While the dialog is open, the window's own search takes its conditions too (the window's
  // "Найти" ignored them); once it is closed, the window's grid alone, which holds nothing
  // here, meets the start guard.
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  form->OknoSort->Clear();
  KeyClickThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_EQ(PaneWords(*form), QStringList({"колос", "КОЛОС"}));
  games->close();
  BoxAnswerer answerer(form.get());
  KeyClickThroughWindow(form.get(), Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text, "Задайте условие сортировки !!!");
}

// After a row the search refuses (о yellow after о grey), the line under the board still said
// how many words the search before had left: by "Найти" with its box, and by "Искать сразу"
// with the status bar.
TEST(GamesDialog, ARefusedRowNoLongerLeavesTheLastCountUnderTheBoard) {
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live ? "Искать сразу" : "Найти");
    auto form = ShowForm({kDictionary});
    GamesDialog* games = OpenGames(*form);
    ASSERT_TRUE(games) << "Ctrl+G did not open the dialog";
    KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
    games->WindowListCheck->setChecked(true);
    games->Board->setFocus();
    Keys(games, QStringLiteral("словоH22212"));
    KeyClickThroughWindow(games, Qt::Key_Return);
    ASSERT_TRUE(games->RemainingLabel->text().startsWith("Поиск в списке «small_russian_words»: осталось слов — "))
        << games->RemainingLabel->text().toStdString();
    ASSERT_GT(games->Results[GamesDialog::kBoardPage]->Count(), 0u);

    BoxAnswerer answerer(games);
    form->MenuLiveSearch->setChecked(live);
    Keys(games, QStringLiteral("словоH11112"));
    if (!live) KeyClickThroughWindow(games, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(answerer.Seen().size(), live ? 0u : 1u);
    if (live) EXPECT_FALSE(form->StatusInfo->currentMessage().isEmpty()) << "the refusal is told in the status bar";
    EXPECT_TRUE(games->RemainingLabel->text().isEmpty()) << games->RemainingLabel->text().toStdString();
    EXPECT_TRUE(games->SuggestionsTitle->isHidden());
    EXPECT_EQ(games->Results[GamesDialog::kBoardPage]->Count(), 0u) << "the list of the search before stayed";
    form->MenuLiveSearch->setChecked(false);
  }
}

// By default the board searches the nouns, whatever list the window holds, and says so; the
// best next guesses follow, and a click on one types it into the next row for its marks.
TEST(GamesDialog, BoardSearchesTheNounsAndSuggestsTheNextGuess) {
  const std::string nouns = LEXIVOR_DICT_DIR "/russian-nouns.txt";
  if (!QFile::exists(QString::fromStdString(nouns))) GTEST_SKIP() << "no generated list of nouns at " << nouns;
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  Keys(games, QStringLiteral("словоH11121"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  const ProgramResult cli = RunCli({LEXIVOR_CLI, "--guess", "слово=11121", nouns});
  EXPECT_EQ(PaneWords(*form), QString::fromStdString(cli.out).split('\n', Qt::SkipEmptyParts));
  EXPECT_EQ(PaneWords(*form).size(), 112);
  EXPECT_TRUE(form->OknoSort->toPlainText().contains("Всего слов в словаре - 43571"));
  EXPECT_TRUE(games->RemainingLabel->text().startsWith("Поиск в списке «Существительные»: осталось слов — 112."));

  // The ranking runs off the window's thread; its five guesses are those of the tool, weighted
  // as it weights them by default, a guess that may be the answer (the tool's +) starred.
  ASSERT_TRUE(QTest::qWaitFor([&] { return games->SuggestionKnopki[0]->isVisible(); }, 10000));
  const ProgramResult suggested = RunCli({LEXIVOR_CLI, "--guess", "слово=11121", "--suggest", "5", nouns});
  QStringList expected;
  for (const QString& line : QString::fromStdString(suggested.out).split('\n', Qt::SkipEmptyParts).mid(0, 5))
    expected << line.section('\t', 0, 0) + "  " + line.section('\t', 1, 1) + (line.section('\t', 2, 2) == "+" ? "  ★" : "");
  QStringList shown;
  for (QPushButton* knopka : games->SuggestionKnopki) shown << knopka->text();
  EXPECT_EQ(shown, expected);
  QApplication::processEvents();  // the layout settles before the picture is taken
  QDir().mkpath(LEXIVOR_SCREENSHOT_DIR);
  EXPECT_TRUE(games->grab().save(LEXIVOR_SCREENSHOT_DIR "/games-dialog.png"));

  Click(games->SuggestionKnopki[0]);
  const std::vector<Guess> rows = games->Board->Guesses();
  ASSERT_EQ(rows.size(), 2u);
  QString typed;
  for (const GuessCell& cell : rows[1]) typed += FromCp1251(std::string(1, cell.Bukva));
  EXPECT_EQ(typed, expected[0].section(' ', 0, 0));
  EXPECT_EQ(games->Board->CursorRow(), 1);
  EXPECT_EQ(games->Board->CursorColumn(), 0);
  EXPECT_FALSE(games->SuggestionKnopki[0]->isVisible()) << "new input drops the guesses shown";
}

// The engine's refusal to rank words of different lengths is told under the board, in place
// of the guesses (the board's own searches always give words of one length).
TEST(GamesDialog, WordsOfDifferentLengthsSayWhyNoGuessIsShown) {
  GamesDialog games;
  SearchResult found;
  found.outcome = SearchResult::Outcome::Done;
  found.source = WordList::Parse(cp1251::Literal("кот\r\nкость\r\n"));
  found.accepted = {0, 1};
  GameConditions game;
  game.Mask = cp1251::Literal("к*");
  games.ShowSearched(QStringLiteral("список"), SearchPlan({}, {}, game), found);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !games.Suggestions->Running(); }, 10000));
  EXPECT_EQ(games.RemainingLabel->text(), "Поиск в списке «список»: осталось слов — 2. Слова разной длины: лучших попыток нет.");
  EXPECT_TRUE(games.SuggestionsTitle->isHidden());
}

// The words the board lists are exactly those that would colour its guesses so, on the word
// forms: а yellow once and grey once (the answer арбат) leaves words with one а alone, two
// yellow а (the answer алмаз) words with two а at least. Guesses no answer could colour so
// are refused, naming the letter.
TEST(GamesDialog, BoardListsEqualTheBruteForceSets) {
  const std::string forms = LEXIVOR_DICT_DIR "/russian-forms.txt";
  if (!QFile::exists(QString::fromStdString(forms))) GTEST_SKIP() << "no generated word forms at " << forms;
  auto form = ShowForm({forms});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  games->WindowListCheck->setChecked(true);
  const struct {
    const char* keys;
    const char* guess;
    const char* marks;
    int words;
  } cases[] = {{"арбатH22111", "арбат", "22111", 751}, {"картаH12112", "карта", "12112", 46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guess);
    games->ClearKnopka->click();
    Keys(games, QString::fromUtf8(c.keys));
    KeyClickThroughWindow(games, Qt::Key_Return);
    const std::vector<GuessClue> clues = {{cp1251::Literal(c.guess), *ParseMarks(c.marks)}};
    QStringList brute;
    const WordList& list = *form->Engine().Slovar;
    for (uint32_t at : PossibleAnswers(list, clues)) brute << FromCp1251(list[at]);
    EXPECT_EQ(PaneWords(*form), brute);
    EXPECT_EQ(brute.size(), c.words);
  }

  // The ranking of the next guesses among the word forms is under way after a search (its
  // answer comes through the event loop); a letter typed stops it, and nothing of it is shown.
  games->PoiskKnopka->click();
  ASSERT_TRUE(games->Suggestions->Running());
  Keys(games, QStringLiteral("к"));
  EXPECT_FALSE(games->Suggestions->Running());
  QTest::qWait(300);
  EXPECT_FALSE(games->SuggestionKnopki[0]->isVisible());

  games->ClearKnopka->click();
  Keys(games, QStringLiteral("картаH11111веснаH11113"));
  BoxAnswerer answerer(form.get());
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_TRUE(answerer.Seen()[0].text.startsWith("Цвета буквы «а» в попытках «5 букв» противоречат друг другу !!!"))
      << answerer.Seen()[0].text.toStdString();
}

// The mask page and the rack page give the very pane the tool prints, report included; the
// pages did not combine (a mask and a rack searched as the rack alone): every page that holds
// something takes part, and the dialog says which.
TEST(GamesDialog, MaskAndRackByKeysGiveTheToolsPane) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  ASSERT_EQ(QApplication::focusWidget(), games->MaskOkno);
  Type(games->MaskOkno, QStringLiteral("КО*"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), WithoutTime(QString::fromStdString(Cli({"--report", "--mask", "ко*"}))));

  KeyClickThroughWindow(games, Qt::Key_Tab, Qt::ControlModifier);
  KeyClickThroughWindow(games, Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(games->Pages->currentIndex(), GamesDialog::kRackPage);
  ASSERT_EQ(QApplication::focusWidget(), games->RackOkno);
  Type(games->RackOkno, QStringLiteral("локост"));
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: маска, набор букв.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()),
            WithoutTime(QString::fromStdString(Cli({"--report", "--mask", "ко*", "--from", "локост"}))));

  KeyClickThroughWindow(games, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), games->AnagramCheck);
  KeyClickThroughWindow(games, Qt::Key_Space);
  ASSERT_TRUE(games->AnagramCheck->isChecked());
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()),
            WithoutTime(QString::fromStdString(Cli({"--report", "--mask", "ко*", "--anagram", "локост"}, 1))));
  EXPECT_TRUE(form->OknoSort->toPlainText().contains("Всего соответствует запросу - 0"));

  // The mask emptied, the rack alone takes part.
  games->MaskOkno->clear();
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: набор букв.");
  games->AnagramCheck->setChecked(false);
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), WithoutTime(QString::fromStdString(Cli({"--report", "--from", "локост"}))));
}

// The pane's words longest first, ties in the pane's order: what the rack's list shows.
QStringList LongestFirst(QStringList words) {
  std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return words;
}

// The dialog covered the pane with no words of its own. Each page lists the words of the
// search its conditions took part in — the pane's words, in the window's order ("Длинные слова
// первыми" on for the mask here), the rack's longest first, the board's most common first —
// with their count; a page that took no part lists none.
TEST(GamesDialog, EachPageListsTheWordsThePaneGets) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  const struct {
    GamesDialog::Page page;
    const char* name;
    std::function<void()> fill;
    bool longestFirst;
  } cases[] = {
      {GamesDialog::kMaskPage, "mask", [&] { Type(games->MaskOkno, QStringLiteral("ко*")); }, false},
      {GamesDialog::kBoardPage, "board",
       [&] {
         games->WindowListCheck->setChecked(true);
         games->Board->setFocus();
         Keys(games, QStringLiteral("словоH11111"));
       },
       false},
      {GamesDialog::kRackPage, "rack", [&] { Type(games->RackOkno, QStringLiteral("локост")); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    games->ClearKnopka->click();
    form->MenuLongFirst->setChecked(c.page == GamesDialog::kMaskPage);
    games->Pages->setCurrentIndex(c.page);
    c.fill();
    KeyClickThroughWindow(games, Qt::Key_Return);
    const QStringList pane = PaneWords(*form);
    ASSERT_FALSE(pane.isEmpty()) << form->OknoSort->toPlainText().toStdString();
    if (c.page == GamesDialog::kBoardPage && QFile::exists(LEXIVOR_DICT_DIR "/russian-commonness.txt")) {
      // The board lists the words left most likely first, as the tool orders them, whatever
      // the pane's order (once the scores are read, aside).
      const QStringList common = QString::fromStdString(Cli({"--guess", "слово=11111", "--sort", "common",
                                                             "--commonness", LEXIVOR_DICT_DIR "/russian-commonness.txt"}))
                                     .split('\n', Qt::SkipEmptyParts);
      ASSERT_NE(common, pane) << "the board's order is seen only if it differs";
      QTest::qWaitFor([&] { return ListWords(*games, c.page) == common; }, 5000);
      EXPECT_EQ(ListWords(*games, c.page), common);
    } else {
      EXPECT_EQ(ListWords(*games, c.page), c.longestFirst ? LongestFirst(pane) : pane);
    }
    EXPECT_EQ(games->Results[c.page]->CountLabel->text(), QStringLiteral("Найдено слов — %1.").arg(pane.size()));
    for (int other = 0; other < GamesDialog::kPageCount; ++other) {
      if (other == c.page) continue;
      EXPECT_EQ(games->Results[other]->Count(), 0u) << "page " << other << " took no part";
    }
  }
  // Both the mask and the rack in use: both pages list the search they made together.
  form->MenuLongFirst->setChecked(false);
  games->MaskOkno->setText(QStringLiteral("к*"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  const QStringList pane = PaneWords(*form);
  ASSERT_GT(pane.size(), 1);
  EXPECT_EQ(ListWords(*games, GamesDialog::kMaskPage), pane);
  EXPECT_EQ(ListWords(*games, GamesDialog::kRackPage), LongestFirst(pane));
  EXPECT_NE(LongestFirst(pane), pane) << "the rack's order is seen only if it differs";

  // "Искать сразу": the lists follow each search as the pane does (ко* found what к* did
  // among the rack's words, so the wait for a new list timed out unseen; кол* finds fewer).
  form->MenuLiveSearch->setChecked(true);
  games->MaskOkno->setText(QStringLiteral("кол*"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ListWords(*games, GamesDialog::kMaskPage) != pane; }, 5000));
  EXPECT_EQ(ListWords(*games, GamesDialog::kMaskPage), PaneWords(*form));
  EXPECT_EQ(ListWords(*games, GamesDialog::kRackPage), LongestFirst(PaneWords(*form)));
  form->MenuLiveSearch->setChecked(false);
}

// "Частые слова первыми" on: the rack's list puts its common finds first, as the pane does,
// instead of its longest first; off again, the longest first.
TEST(GamesDialog, TheRacksListMostCommonFirstWhenThePaneIs) {
  auto form = ShowForm({kDictionary});
  form->SetCommonnessFile(LEXIVOR_DATA_DIR "/commonness/russian-commonness.txt");
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  games->Pages->setCurrentIndex(GamesDialog::kRackPage);
  Type(games->RackOkno, QStringLiteral("олкот"));
  form->MenuCommonFirst->setChecked(true);
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(PaneWords(*form), QStringList({"ток", "кот", "лото"}));
  EXPECT_EQ(ListWords(*games, GamesDialog::kRackPage), QStringList({"ток", "кот", "лото"}));
  form->MenuCommonFirst->setChecked(false);
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(ListWords(*games, GamesDialog::kRackPage), QStringList({"лото", "кот", "ток"}));
}

// A word chosen in a list by Enter or a double click: the board types it as its next row,
// ready for its marks (a word in capitals in small letters); another page copies it and says
// so. Enter on the list chooses and searches nothing; Ctrl+C copies the word under the cursor.
TEST(GamesDialog, AWordChosenInAListGoesWhereThePlayerNeedsIt) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  Type(games->MaskOkno, QStringLiteral("?о?о?"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  GameResultList* masks = games->Results[GamesDialog::kMaskPage];
  ASSERT_GE(masks->Count(), 2u);
  const QString pane = form->OknoSort->toPlainText();
  masks->View->setFocus();
  KeyClickThroughWindow(games, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), ListWords(*games, GamesDialog::kMaskPage)[0]) << "Ctrl+C copies the first";
  KeyClickThroughWindow(games, Qt::Key_Down);
  const QString second = masks->View->currentIndex().data().toString();
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(QApplication::clipboard()->text(), second);
  EXPECT_TRUE(masks->CountLabel->text().endsWith(QStringLiteral("«%1» скопировано.").arg(second)))
      << masks->CountLabel->text().toStdString();
  EXPECT_EQ(form->OknoSort->toPlainText(), pane) << "Enter on the list searched";

  games->MaskOkno->clear();
  KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  games->WindowListCheck->setChecked(true);
  games->Board->setFocus();
  Keys(games, QStringLiteral("словоH22212"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  GameResultList* board = games->Results[GamesDialog::kBoardPage];
  const QStringList left = ListWords(*games, GamesDialog::kBoardPage);
  const qsizetype capitals = left.indexOf(QStringLiteral("КОЛОС"));
  ASSERT_GE(capitals, 0) << left.join(' ').toStdString();
  const QModelIndex at = board->View->model()->index(static_cast<int>(capitals), 0);
  board->View->scrollTo(at);
  const QPoint centre = board->View->visualRect(at).center();
  // Through the window system, which makes the second press of the pair a double click.
  QTest::mouseDClick(games->windowHandle(), Qt::LeftButton, {}, board->View->viewport()->mapTo(games, centre));
  const std::vector<Guess> rows = games->Board->Guesses();
  ASSERT_EQ(rows.size(), 2u);
  QString typed;
  for (const GuessCell& cell : rows[1]) typed += FromCp1251(std::string(1, cell.Bukva));
  EXPECT_EQ(typed, "колос");
  EXPECT_EQ(games->Board->CursorRow(), 1);
  EXPECT_EQ(games->Board->CursorColumn(), 0);
  EXPECT_EQ(QApplication::focusWidget(), games->Board) << "the marks are typed next";
}

// The dialog's size was fixed: the player could make no room for the words. It now takes a
// size grip, and the room it is given goes to the list.
TEST(GamesDialog, ResizedTheListTakesTheRoom) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  EXPECT_TRUE(games->isSizeGripEnabled());
  QTableView* list = games->Results[GamesDialog::kMaskPage]->View;
  QApplication::processEvents();
  const QSize before = list->size();
  games->resize(games->size() + QSize(150, 200));
  QApplication::processEvents();
  // The page's hints take fewer lines when wider: the list may gain more height than the dialog.
  EXPECT_EQ(list->width(), before.width() + 150);
  EXPECT_GE(list->height(), before.height() + 200);
}

// The board and the mask page together: one mask where they agree, refused where a place would
// hold two letters.
TEST(GamesDialog, BoardAndMaskTakePartTogether) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  Type(games->MaskOkno, QStringLiteral("?о???"));
  KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  Keys(games, QStringLiteral("кисетH31111"));
  games->WindowListCheck->setChecked(true);
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: маска, 5 букв.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(PaneWords(*form),
            QString::fromStdString(Cli({"--mask", "ко???", "--not", "исет"})).split('\n', Qt::SkipEmptyParts));
  EXPECT_EQ(PaneWords(*form),
            QString::fromStdString(Cli({"--mask", "?о???", "--guess", "кисет=31111"})).split('\n', Qt::SkipEmptyParts));

  games->MaskOkno->setText(QStringLiteral("а????"));  // а first, where the board has к
  BoxAnswerer answerer(form.get());
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_TRUE(answerer.Seen()[0].text.startsWith("Маска не согласуется с попытками «5 букв» !!!"))
      << answerer.Seen()[0].text.toStdString();
}

// The page "По смыслу" takes the built-in indexes of words by relation and by meaning, combines
// with the mask page as the tool's options do, lists its answers as the tool ranks them, and a
// word the indexes do not know is refused by name, on the page too.
TEST(GamesDialog, MeaningPageCombinesWithTheMaskAsTheToolDoes) {
  const std::string words = LEXIVOR_DICT_DIR "/russian-words.txt";
  if (!QFile::exists(LEXIVOR_DICT_DIR "/russian-thesaurus.idx") ||
      !QFile::exists(LEXIVOR_DICT_DIR "/russian-relations.idx") || !QFile::exists(QString::fromStdString(words)))
    GTEST_SKIP() << "the generated head words and indexes of words by meaning (scripts/make-dictionary)";
  auto form = ShowForm({words});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  KeyClickThroughWindow(games, Qt::Key_G, Qt::AltModifier);  // "&По смыслу": П is G on the Latin layout
  if (games->Pages->currentIndex() != GamesDialog::kMeaningPage) games->Pages->setCurrentIndex(GamesDialog::kMeaningPage);
  ASSERT_EQ(QApplication::focusWidget(), games->MeaningOkno);
  Type(games->MeaningOkno, QStringLiteral("Дом"));
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: по смыслу.");
  games->MaskOkno->setText(QStringLiteral("????"));
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: маска, по смыслу.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  // The tool takes the index of words by relation beside it, as the page does; its report
  // adds a line on the clue, which the pane leaves to the page.
  const ProgramResult tool = RunCli({LEXIVOR_CLI, "--report", "--meaning", "дом", "--mask", "????", words});
  ASSERT_EQ(tool.status, 0) << tool.err;
  QString report = QString::fromStdString(tool.out);
  report.remove(QRegularExpression(QStringLiteral("По смыслу: «[^\\n]*\\n?$")));
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), WithoutTime(report));
  EXPECT_TRUE(PaneWords(*form).contains("изба")) << form->OknoSort->toPlainText().toStdString();
  const ProgramResult ranked = RunCli({LEXIVOR_CLI, "--meaning", "дом", "--mask", "????", words});
  const QStringList toolWords = QString::fromStdString(ranked.out).split('\n', Qt::SkipEmptyParts);
  // Ranked as the tool ranks them once the commonness is read aside.
  QTest::qWaitFor([&] { return ListWords(*games, GamesDialog::kMeaningPage) == toolWords; }, 5000);
  EXPECT_EQ(ListWords(*games, GamesDialog::kMeaningPage), toolWords);

  games->MeaningOkno->setText(QStringLiteral("абырвалг"));
  BoxAnswerer answerer(form.get());
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const QString unknown = QStringLiteral("Слово «абырвалг» не найдено ни в словаре синонимов, ни в указателе связей");
  EXPECT_EQ(answerer.Seen()[0].text.trimmed(), unknown);
  EXPECT_EQ(games->Meaning->NoteLabel->text(), unknown + '.');
}

// An empty mask or rack asks for one, in the window's message style, and searches nothing.
TEST(GamesDialog, EmptyBoxAsksForIt) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  BoxAnswerer answerer(games);
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text, "Укажите маску слова !!!");
  EXPECT_EQ(form->OknoSort->toPlainText(), "");
}

// Editing the board: Backspace steps back over an empty cell, Space turns a mark, a click
// on the current cell turns it too, and a row's last letter keeps the cursor.
TEST(GamesDialog, BoardEditingKeys) {
  FiveLettersBoard board;
  board.show();
  board.setFocus();
  Type(&board, QStringLiteral("котик"));
  EXPECT_EQ(board.CursorColumn(), 4);
  QTest::keyClick(&board, Qt::Key_Space);
  QTest::keyClick(&board, Qt::Key_Space);  // grey, yellow, green
  EXPECT_EQ(board.Guesses()[0][4].Mark, kGreen);
  QTest::keyClick(&board, Qt::Key_Delete);
  QTest::keyClick(&board, Qt::Key_Backspace);  // the cell is empty: back one, and clear it
  EXPECT_EQ(board.CursorColumn(), 3);
  EXPECT_EQ(board.Guesses()[0][3].Bukva, 0);
  EXPECT_EQ(board.Guesses()[0][2].Bukva, cp1251::Literal("т")[0]);
  QTest::keyClick(&board, Qt::Key_Left);
  const QPoint centre = QPoint(FiveLettersBoard::kGap + 2 * (FiveLettersBoard::kCell + FiveLettersBoard::kGap) + 20,
                               FiveLettersBoard::kGap + 20);
  QTest::mouseClick(&board, Qt::LeftButton, {}, centre);
  EXPECT_EQ(board.Guesses()[0][2].Mark, kYellow);
  board.Clear();
  EXPECT_TRUE(board.Guesses().empty());
}

// A click on a lettered cell turned nothing until the cell was current; a sixth letter
// overwrote the fifth; Latin keys typed nothing. One click turns a mark, a letter after a full
// row starts the next, and a Latin key types the Russian letter on the same key.
TEST(GamesDialog, BoardTakesOneClickASixthLetterAndLatinKeys) {
  FiveLettersBoard board;
  board.show();
  board.setFocus();
  Type(&board, QStringLiteral("котикс"));
  ASSERT_EQ(board.Guesses().size(), 2u);
  EXPECT_EQ(board.Guesses()[0][4].Bukva, cp1251::Literal("к")[0]);
  EXPECT_EQ(board.Guesses()[1][0].Bukva, cp1251::Literal("с")[0]);
  EXPECT_EQ(board.CursorRow(), 1);
  EXPECT_EQ(board.CursorColumn(), 1);

  // Backspace on the fifth letter clears it; the next letter goes there, not to a new row.
  board.Clear();
  Type(&board, QStringLiteral("котик"));
  QTest::keyClick(&board, Qt::Key_Backspace);
  Type(&board, QStringLiteral("т"));
  EXPECT_EQ(board.Guesses().size(), 1u);
  EXPECT_EQ(board.Guesses()[0][4].Bukva, cp1251::Literal("т")[0]);

  const QPoint second(FiveLettersBoard::kGap + (FiveLettersBoard::kCell + FiveLettersBoard::kGap) + 20,
                      FiveLettersBoard::kGap + 20);
  QTest::mouseClick(&board, Qt::LeftButton, {}, second);
  EXPECT_EQ(board.Guesses()[0][1].Mark, kYellow);

  // слово typed on an English layout: c k j d j.
  board.Clear();
  Type(&board, QStringLiteral("ckjdj"));
  const auto rowText = [&board](size_t row) {
    const std::vector<Guess> guesses = board.Guesses();
    std::string text;
    for (const GuessCell& cell : guesses.at(row)) text += cell.Bukva;
    return text;
  };
  EXPECT_EQ(rowText(0), cp1251::Literal("слово"));
  Type(&board, QStringLiteral("Ntvf"));  // тема, capitals too
  EXPECT_EQ(rowText(1), cp1251::Literal("тема") + std::string(1, '\0'));
}

// The window with the games dialog open on the mask page: its field and the note under it
// (null when the dialog did not open).
struct MaskPage {
  std::unique_ptr<TSortForm> form = ShowForm({kDictionary});
  GamesDialog* games = OpenGames(*form);
  QLineEdit* mask = games ? games->MaskOkno : nullptr;
  QLabel* note = games ? games->findChild<QLabel*>("MaskOknoNote") : nullptr;
};

// The mask field dropped what it could not take without a word (к[ао]т became каот, k??t?a
// became ???): a refused character is now told under the field at once, and the field holds
// exactly what it shows.
TEST(GamesDialog, MaskFieldTellsWhyACharacterIsRefused) {
  MaskPage page;
  ASSERT_TRUE(page.note);
  QLineEdit* mask = page.mask;
  QLabel* note = page.note;
  EXPECT_TRUE(note->isHidden());
  mask->setFocus();
  Type(mask, QStringLiteral("к."));
  EXPECT_EQ(mask->text(), "к");
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith("«.» не принимается")) << note->text().toStdString();
  EXPECT_EQ(mask->toolTip(), note->text());
  Type(mask, QStringLiteral("ао"));
  EXPECT_EQ(mask->text(), "као");
  EXPECT_TRUE(note->isHidden()) << "the next character taken clears the note";
  Type(mask, QStringLiteral("k"));
  EXPECT_TRUE(note->text().contains("латинская буква")) << note->text().toStdString();
  for (const char* refused : {".", "_", "1"}) {
    Type(mask, QString::fromUtf8(refused));
    EXPECT_EQ(mask->text(), "као") << refused;
    EXPECT_TRUE(note->isVisible()) << refused;
  }
  // A paste with a character the field cannot take is refused whole, visibly.
  mask->clear();
  QApplication::clipboard()->setText("k??t?a");
  QTest::keyClick(mask, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(mask->text(), "");
  EXPECT_TRUE(note->isVisible());
  QApplication::clipboard()->setText("к??т?а");
  QTest::keyClick(mask, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(mask->text(), "к??т?а");
  EXPECT_TRUE(note->isHidden());
}

// A mask of sets searches as the tool does. One that does not read (yet) is told under the
// field as it is typed, naming the place, and its search is refused in the same words.
TEST(GamesDialog, MaskFaultIsToldAtItsPlaceAndRefused) {
  MaskPage page;
  ASSERT_TRUE(page.note);
  TSortForm* form = page.form.get();
  GamesDialog* games = page.games;
  QLineEdit* mask = page.mask;
  QLabel* note = page.note;
  Type(mask, QStringLiteral("К[ао"));
  EXPECT_EQ(mask->text(), "К[ао");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), "Маска, позиция 2: скобка «[» не закрыта.");
  EXPECT_EQ(mask->toolTip(), note->text());
  const QString paneBefore = form->OknoSort->toPlainText();
  {
    BoxAnswerer answerer(form);
    KeyClickThroughWindow(games, Qt::Key_Return);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_TRUE(answerer.Seen()[0].text.startsWith("Маска, позиция 2: скобка «[» не закрыта !!!"))
        << answerer.Seen()[0].text.toStdString();
  }
  EXPECT_EQ(form->OknoSort->toPlainText(), paneBefore);
  EXPECT_TRUE(note->isVisible()) << "Enter in the field asks the filter again; the fault stays told";
  EXPECT_EQ(note->text(), "Маска, позиция 2: скобка «[» не закрыта.");
  Type(mask, QStringLiteral("]*@"));
  EXPECT_TRUE(note->isHidden());
  EXPECT_TRUE(mask->toolTip().isEmpty());
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()),
            WithoutTime(QString::fromStdString(Cli({"--report", "--mask", "к[ао]*@"}))));
  EXPECT_TRUE(PaneWords(*form).contains("кошка")) << form->OknoSort->toPlainText().toStdString();
  // More places than any word needs are told the same way, with the bound.
  mask->setText(QString(65, '?'));
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), "Маска, позиция 65: в маске может быть не больше 64 знаков.");
  {
    BoxAnswerer answerer(form);
    KeyClickThroughWindow(games, Qt::Key_Return);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_TRUE(answerer.Seen()[0].text.startsWith("Маска, позиция 65: в маске может быть не больше 64 знаков !!!"))
        << answerer.Seen()[0].text.toStdString();
  }
  // Emptied from code, the field shows no note of what it held.
  mask->setText(QStringLiteral("[]"));
  EXPECT_TRUE(note->isVisible());
  mask->clear();
  EXPECT_TRUE(note->isHidden());
}

// The dialog opened over the result pane, and over the window where the screen had no room
// beside it. It goes beside the window; where the screen is too narrow for that, the window
// moves aside so that both show; where it is narrower still, the dialog narrows, and at last
// the two stand at opposite edges, the dialog covering the least of the window. The window is
// of the program's size (a 528 × 700 frame), centred as it starts.
TEST(GamesDialog, PlacedBesideTheWindowOrTheWindowMovesAside) {
  const QSize dialog(640, 560), smallest(460, 420);
  struct Case {
    const char* name;
    QRect window, screen;
    QRect windowThen, dialogThen;
  };
  const Case cases[] = {
      {"1920 × 1080, centred: room at the right", {696, 190, 528, 700}, {0, 0, 1920, 1040},
       {696, 190, 528, 700}, {1232, 190, 640, 560}},
      {"1280 × 1024, centred: the window moves left", {376, 162, 528, 700}, {0, 0, 1280, 984},
       {104, 162, 528, 700}, {640, 162, 640, 560}},
      {"1280 × 1024, window at the left: it stays", {20, 50, 528, 700}, {0, 0, 1280, 984},
       {20, 50, 528, 700}, {556, 50, 640, 560}},
      {"1280 × 1024, window at the right: the dialog left of it", {740, 50, 528, 700}, {0, 0, 1280, 984},
       {740, 50, 528, 700}, {92, 50, 640, 560}},
      {"1280 × 1024, window near the right: it moves the shorter way", {600, 50, 528, 700}, {0, 0, 1280, 984},
       {648, 50, 528, 700}, {0, 50, 640, 560}},
      {"1024 × 768: the dialog narrowed, the window at the left", {248, 34, 528, 700}, {0, 0, 1024, 740},
       {0, 34, 528, 700}, {536, 34, 488, 560}},
      {"800 × 600: at opposite edges, overlapping by 188", {136, 0, 528, 700}, {0, 0, 800, 600},
       {0, 0, 528, 700}, {340, 0, 460, 560}},
      {"the dialog's top kept on the screen", {696, 700, 528, 700}, {0, 0, 1920, 1040},
       {696, 700, 528, 700}, {1232, 480, 640, 560}},
      {"a second screen, at the right of the first", {2616, 190, 528, 700}, {1920, 0, 1920, 1040},
       {2616, 190, 528, 700}, {3152, 190, 640, 560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Placement placed = PlaceBesideTheWindow(c.window, dialog, smallest, c.screen);
    EXPECT_EQ(placed.window, c.windowThen);
    EXPECT_EQ(placed.dialog, c.dialogThen);
    EXPECT_TRUE(c.screen.contains(placed.dialog)) << "the dialog is on the screen";
  }
}

}  // namespace
}  // namespace lexivor
