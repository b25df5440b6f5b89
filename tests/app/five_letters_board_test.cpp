// SPDX-License-Identifier: GPL-3.0-or-later
// The "5 букв" page as a player meets it over a game: the first guess offered before any row,
// the words left listed beside the board most common first, the guesses that may be the
// answer starred, the answer alone when one word is left, hard mode, and rows of 4 to 7
// letters; what it offers is what lexivor-cli --suggest prints for the same rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "cp1251.h"
#include "cp1251_text.h"
#include "five_letters_board.h"
#include "games_helpers.h"
#include "run_cli.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kDictionary = DataFile("small_russian_words.txt");
const std::string kNouns = LEXIVOR_DICT_DIR "/russian-nouns.txt";
const std::string kCommonness = LEXIVOR_DICT_DIR "/russian-commonness.txt";

QStringList CliLines(std::vector<std::string> options, const std::string& list) {
  std::vector<std::string> argv = {LEXIVOR_CLI};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(list);
  const ProgramResult r = RunCli(argv);
  EXPECT_EQ(r.status, 0) << r.err;
  return QString::fromStdString(r.out).split('\n', Qt::SkipEmptyParts);
}

// The tool's best guesses as the buttons beside the board show them: a guess that may be the
// answer (the tool's +) starred.
QStringList SuggestedByTheTool(std::vector<std::string> options) {
  options.insert(options.end(), {"--suggest", "5"});
  QStringList shown;
  for (const QString& line : CliLines(options, kNouns).mid(0, 5))
    shown << line.section('\t', 0, 0) + "  " + line.section('\t', 1, 1) + (line.section('\t', 2, 2) == "+" ? "  ★" : "");
  return shown;
}

QStringList Shown(const GamesDialog& games) {
  QStringList shown;
  for (QPushButton* knopka : games.SuggestionKnopki)
    if (knopka->isVisible()) shown << knopka->text();
  return shown;
}

// Waits for `ranking` to end with its guesses shown (QTRY_ macros would end a test silently).
bool Ranked(const GamesDialog& games, const GuessSuggestions& ranking) {
  return QTest::qWaitFor([&] { return !ranking.Running() && games.SuggestionKnopki[0]->isVisible(); }, 10000);
}

QString Count(qsizetype n) { return QLocale(QLocale::Russian).toString(static_cast<qlonglong>(n)); }

GamesDialog* OpenBoard(TSortForm& form) {
  GamesDialog* games = OpenGames(form);
  if (games) KeyClickThroughWindow(games, Qt::Key_5, Qt::AltModifier);
  return games;
}

bool HaveNouns() { return QFile::exists(QString::fromStdString(kNouns)); }

// The nouns of `length` letters most common first, as the tool orders them; in dictionary
// order without the scores, as the board then lists them.
QStringList MostCommonFirst(const std::string& length) {
  if (!QFile::exists(QString::fromStdString(kCommonness))) return CliLines({"--length", length}, kNouns);
  return CliLines({"--length", length, "--sort", "common", "--commonness", kCommonness}, kNouns);
}

// The board waited for a first row. It now offers the best first guesses among the nouns as
// its page opens (ranked aside, then kept for the next game), and lists every noun of five
// letters beside it, most common first, with their number.
TEST(FiveLettersBoardPage, OpensWithTheBestFirstGuessesAndEveryWordMostCommonFirst) {
  if (!HaveNouns()) GTEST_SKIP() << "no generated nouns in " LEXIVOR_DICT_DIR;
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenBoard(*form);
  ASSERT_TRUE(games);
  ASSERT_TRUE(games->Board->Clues().empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return games->SuggestionKnopki[0]->isVisible(); }, 10000));
  const QStringList opening = SuggestedByTheTool({"--length", "5"});
  EXPECT_EQ(Shown(*games), opening);
  EXPECT_EQ(games->SuggestionsTitle->text(), "Лучшие попытки:");

  const QStringList common = MostCommonFirst("5");
  ASSERT_GT(common.size(), 2000);
  QTest::qWaitFor([&] { return ListWords(*games, GamesDialog::kBoardPage) == common; }, 5000);
  EXPECT_EQ(ListWords(*games, GamesDialog::kBoardPage), common);
  EXPECT_EQ(games->Results[GamesDialog::kBoardPage]->CountLabel->text(), "Найдено слов — " + Count(common.size()) + ".");
  EXPECT_TRUE(games->RemainingLabel->text().startsWith("Список «Существительные»: слов из 5 букв — " + Count(common.size()) + "."))
      << games->RemainingLabel->text().toStdString();

  // A row begun keeps the opening in sight; a full row searched replaces it; the board
  // cleared shows it again at once, without ranking it again.
  Keys(games, QStringLiteral("сло"));
  EXPECT_EQ(Shown(*games), opening);
  Keys(games, QStringLiteral("воH11121"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !games->Suggestions->Running(); }, 10000));
  EXPECT_EQ(Shown(*games), SuggestedByTheTool({"--guess", "слово=11121"}));
  games->ClearKnopka->click();
  EXPECT_FALSE(games->Openings->Running());
  EXPECT_EQ(Shown(*games), opening);
  EXPECT_EQ(ListWords(*games, GamesDialog::kBoardPage), common);
}

// The suggestions did not say which could be the answer. A guess that may be is starred and
// bold, with a tool tip saying so; one that cannot is plain: after слово (в yellow) the five
// best guesses may none of them be the answer, and in hard mode all five may.
TEST(FiveLettersBoardPage, GuessesThatMayBeTheAnswerAreStarredAndHardModeKeepsTheRules) {
  if (!HaveNouns()) GTEST_SKIP() << "no generated nouns in " LEXIVOR_DICT_DIR;
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenBoard(*form);
  ASSERT_TRUE(games);
  Keys(games, QStringLiteral("словоH11121"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_TRUE(Ranked(*games, *games->Suggestions));
  const QString pane = form->OknoSort->toPlainText();
  const struct {
    bool hard;
    bool candidates;
  } cases[] = {{false, false}, {true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hard ? "hard" : "plain");
    // Switched without a search: the same words left, the guesses ranked again.
    if (games->HardCheck->isChecked() != c.hard) Click(games->HardCheck);
    ASSERT_TRUE(Ranked(*games, *games->Suggestions));
    std::vector<std::string> options = {"--guess", "слово=11121"};
    if (c.hard) options.push_back("--hard");
    EXPECT_EQ(Shown(*games), SuggestedByTheTool(options));
    for (QPushButton* knopka : games->SuggestionKnopki) {
      EXPECT_EQ(knopka->text().endsWith("★"), c.candidates) << knopka->text().toStdString();
      EXPECT_EQ(knopka->styleSheet().contains("bold"), c.candidates);
      EXPECT_EQ(knopka->toolTip().startsWith("★ — может быть ответом"), c.candidates) << knopka->toolTip().toStdString();
    }
    EXPECT_EQ(form->OknoSort->toPlainText(), pane) << "hard mode searched";
  }

  // A row that drops what a row above revealed is told while hard mode is on: карта has no в.
  Click(games->HardCheck);
  games->Board->setFocus();
  Keys(games, QStringLiteral("картаH11111"));
  EXPECT_TRUE(games->HardModeNote->isVisible());
  EXPECT_EQ(games->HardModeNote->text(), "Строка 2 («карта») нарушает сложный режим: зелёные буквы строки 1 должны "
                                         "остаться на своих местах, а жёлтые — в слове.");
  Click(games->HardCheck);
  EXPECT_FALSE(games->HardModeNote->isVisible()) << "hard mode off";
  Click(games->HardCheck);
  EXPECT_TRUE(games->HardModeNote->isVisible());
  // The row made to keep в at another place, the note goes.
  games->Board->setFocus();
  KeyClickThroughWindow(games, Qt::Key_Up);
  Keys(games, QStringLiteral("ветер"));
  EXPECT_FALSE(games->HardModeNote->isVisible()) << games->HardModeNote->text().toStdString();
}

// With one word left the board still ranked guesses (аббат, абвер …); it now says "Ответ: …"
// and offers that word alone. With none left, it says why there may be none.
TEST(FiveLettersBoardPage, OneWordLeftIsTheAnswerOfferedAloneAndNoneIsExplained) {
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenBoard(*form);
  ASSERT_TRUE(games);
  games->WindowListCheck->setChecked(true);
  games->Board->setFocus();
  // колос and КОЛОС: one word as the game sees it.
  Keys(games, QStringLiteral("словоH22212"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(PaneWords(*form), QStringList({"колос", "КОЛОС"}));
  EXPECT_FALSE(games->Suggestions->Running()) << "nothing is ranked for one word";
  EXPECT_TRUE(games->SuggestionsTitle->isVisible());
  EXPECT_EQ(games->SuggestionsTitle->text(), "Ответ: колос");
  EXPECT_EQ(Shown(*games), QStringList({"колос  ★"}));
  Click(games->SuggestionKnopki[0]);
  const std::vector<Guess> rows = games->Board->Guesses();
  ASSERT_EQ(rows.size(), 2u);
  QString typed;
  for (const GuessCell& cell : rows[1]) typed += FromCp1251(std::string(1, cell.Bukva));
  EXPECT_EQ(typed, "колос");

  games->ClearKnopka->click();
  Keys(games, QStringLiteral("ыыыыыH33333"));
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_TRUE(PaneWords(*form).isEmpty());
  EXPECT_EQ(games->RemainingLabel->text(),
            "Поиск в списке «small_russian_words»: осталось слов — 0. Ни одно слово не подходит: строки противоречат "
            "друг другу, или в списке нет загаданного слова.");
  EXPECT_TRUE(games->SuggestionsTitle->isHidden());
  EXPECT_TRUE(Shown(*games).isEmpty());
}

// The opening of a list the window gives: one word of the length is the answer at once, none
// is counted as none; a new length empties the board and asks for the opening again.
TEST(FiveLettersBoardPage, OpeningOfOneWordOrNone) {
  GamesDialog games;
  games.Pages->setCurrentIndex(GamesDialog::kBoardPage);
  const auto list = WordList::Parse(cp1251::Literal("кот\r\nкость\r\nКОСТЬ\r\n"));
  games.ShowOpening(QStringLiteral("список"), list);
  EXPECT_EQ(games.RemainingLabel->text(), "Список «список»: слов из 5 букв — 2.");
  EXPECT_EQ(games.SuggestionsTitle->text(), "Ответ: кость");
  EXPECT_FALSE(games.Openings->Running());

  QSignalSpy wanted(&games, &GamesDialog::openingWanted);
  games.LengthBox->setCurrentIndex(games.LengthBox->findText("4"));
  EXPECT_EQ(games.Board->Length(), 4);
  EXPECT_GE(wanted.count(), 1);
  games.ShowOpening(QStringLiteral("список"), list);
  EXPECT_EQ(games.RemainingLabel->text(), "Список «список»: слов из 4 букв — 0.");
  EXPECT_TRUE(games.SuggestionsTitle->isHidden());
  EXPECT_EQ(games.Results[GamesDialog::kBoardPage]->Count(), 0u);
}

// Rows of 4 to 7 letters, as the other games of this kind have them: the board takes the
// width of its rows, and its opening, the words a row leaves and the next guesses are the
// tool's for that length.
TEST(FiveLettersBoardPage, RowsOfFourToSevenLetters) {
  if (!HaveNouns()) GTEST_SKIP() << "no generated nouns in " LEXIVOR_DICT_DIR;
  auto form = ShowForm({kDictionary});
  GamesDialog* games = OpenBoard(*form);
  ASSERT_TRUE(games);
  EXPECT_EQ(games->LengthBox->currentText(), "5") << "five letters unless asked";
  const struct {
    int length;
    const char* guess;
    const char* marks;
  } cases[] = {{4, "сила", "2111"}, {6, "машина", "311113"}, {7, "человек", "2111111"}, {5, "слово", "11121"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    // Chosen from the keyboard: the box takes its digit (a digit soon after the last one
    // would be read as their pair).
    games->LengthBox->setFocus();
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    KeyClickThroughWindow(games, Qt::Key(Qt::Key_0 + c.length));
    ASSERT_EQ(games->Board->Length(), c.length);
    EXPECT_EQ(games->Board->width(), c.length * FiveLettersBoard::kCell + (c.length + 1) * FiveLettersBoard::kGap);
    const std::string length = std::to_string(c.length);
    ASSERT_TRUE(Ranked(*games, *games->Openings));
    EXPECT_EQ(Shown(*games), SuggestedByTheTool({"--length", length}));
    const QStringList words = MostCommonFirst(length);
    QTest::qWaitFor([&] { return ListWords(*games, GamesDialog::kBoardPage) == words; }, 5000);
    EXPECT_EQ(ListWords(*games, GamesDialog::kBoardPage), words);
    EXPECT_TRUE(games->RemainingLabel->text().startsWith(
        QStringLiteral("Список «Существительные»: слов из %1 букв — %2.").arg(c.length).arg(Count(words.size()))))
        << games->RemainingLabel->text().toStdString();

    games->Board->setFocus();
    Keys(games, QString::fromUtf8(c.guess) + "H" + c.marks);
    ASSERT_EQ(games->Board->Clues().size(), 1u);
    BoxAnswerer answerer(form.get());
    KeyClickThroughWindow(games, Qt::Key_Return);
    ASSERT_TRUE(answerer.Seen().empty()) << answerer.Seen()[0].text.toStdString();
    const std::string guess = std::string(c.guess) + "=" + c.marks;
    EXPECT_EQ(PaneWords(*form), CliLines({"--guess", guess}, kNouns));
    ASSERT_TRUE(Ranked(*games, *games->Suggestions));
    EXPECT_EQ(Shown(*games), SuggestedByTheTool({"--guess", guess}));
  }
}

}  // namespace
}  // namespace lexivor
