// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of moves of the "Игры" dialog, "Эрудит" and "Балда": each board typed by keys, the
// moves listed for a fixture position against the engine's own finder, a move chosen shown on
// the board (which squares the view marks), a move played, the premium squares' colours, and
// neither page taking part in the window's search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <set>

#include "balda_board_view.h"
#include "balda_move_order.h"
#include "balda_page.h"
#include "commonness.h"
#include "cp1251_text.h"
#include "erudit_board_view.h"
#include "erudit_page.h"
#include "game_result_list.h"
#include "game_words.h"
#include "games_dialog.h"
#include "gui_test_support.h"
#include "word_list.h"

namespace lexivor {
namespace {

using namespace test;

// A small list of the window: a few nouns and words that are none (the nouns never hold them).
std::shared_ptr<const WordList> WindowWords() {
  static const auto list = WordList::Parse(ToCp1251(QStringLiteral(
      "кот\nкит\nток\nсок\nнос\nсон\nтон\nокно\nкотик\nкто\nтик\nон\nоно\nкоса\nсто\nнота\nтоска\nкасса\n"
      "бал\nбалда\nбалл\nлад\nдал\nлада\nбалда\nбадья\nадлб\nдала\nбалдаа\nлак\nбак\nбас\nдаба\n")));
  return list;
}

// Waits for the page's search to end and its answer to be shown.
template <typename Page>
bool MovesShown(Page& page) {
  return QTest::qWaitFor([&] { return !page.Searching() && page.StatusLabel->text() != QStringLiteral("Ходы ищутся…"); },
                         20000);
}

template <typename Page>
void UseWindowList(Page& page) {
  page.SetWindowList([] { return WindowWords(); });
  page.WindowListCheck->setChecked(true);
}

void Keys(QWidget* widget, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(widget, key);
}

// The board's tiles as text, one line a row, '.' for an empty square, a capital for a blank.
QString Row(const EruditBoard& board, int row) {
  QString text;
  for (int col = 0; col < board.Size(); ++col) {
    const EruditTile& t = board.At(row, col);
    text += t.Empty() ? QChar('.')
                      : FromCp1251(std::string(1, (t.blank ? UpAlfavit : LowAlfavit)[static_cast<size_t>(t.letter)]))[0];
  }
  return text;
}

std::vector<EruditMove> EngineMoves(const EruditPage& page, const WordList& list, const QString& rack) {
  return FindEruditMoves(page.Board->Board(), page.Board->Rules(),
                         EruditWords::FromList(list, page.Board->Rules()), *ReadEruditRack(ToCp1251(rack), page.Board->Rules()));
}

void ExpectListedAreTheEngines(const EruditPage& page, const std::vector<EruditMove>& engine) {
  const std::vector<EruditMove>& listed = page.Listed();
  ASSERT_EQ(listed.size(), std::min(engine.size(), EruditPage::kListed));
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].word, engine[i].word) << i;
    EXPECT_EQ(listed[i].score, engine[i].score) << i;
    EXPECT_EQ(listed[i].row, engine[i].row) << i;
    EXPECT_EQ(listed[i].col, engine[i].col) << i;
    EXPECT_EQ(listed[i].down, engine[i].down) << i;
  }
  // The rows say what the moves are: the score, the word, the square from 1, the direction.
  const QAbstractItemModel* rows = page.Moves->View->model();
  ASSERT_EQ(rows->rowCount(), static_cast<int>(listed.size()));
  ASSERT_EQ(rows->columnCount(), 4);
  if (engine.empty()) return;
  const EruditMove& best = engine.front();
  EXPECT_EQ(rows->index(0, 0).data().toString(), QString::number(best.score));
  // The word as the engine gives it, but the letters a star stands for in capitals: moves alike
  // but for what the star is never read as one.
  std::set<QStringList> shown;
  for (int i = 0; i < rows->rowCount(); ++i) {
    QStringList row;
    for (int column = 0; column < 4; ++column) row << rows->index(i, column).data().toString();
    EXPECT_EQ(row[1].toLower(), FromCp1251(listed[static_cast<size_t>(i)].word)) << i;
    EXPECT_TRUE(shown.insert(row).second) << "two rows read " << row.join(' ').toStdString();
  }
  EXPECT_EQ(rows->index(0, 2).data().toString(), QStringLiteral("%1,%2").arg(best.row + 1).arg(best.col + 1));
  EXPECT_EQ(rows->index(0, 3).data().toString(), best.down ? QStringLiteral("вниз") : QStringLiteral("вправо"));
}

// "кот" across the centre, typed from where the cursor starts.
void TypeKot(EruditPage& page) {
  page.Board->setFocus();
  Type(page.Board, QStringLiteral("кот"));
}

TEST(EruditPage, TypingPlacesTilesArrowsMoveSpaceTurnsAndTheKeysClear) {
  EruditPage page;
  page.show();
  EruditBoardView* board = page.Board;
  ASSERT_EQ(board->Board().Size(), 15);
  EXPECT_EQ(board->CursorRow(), 7);
  EXPECT_EQ(board->CursorColumn(), 7) << "the cursor starts on the centre";
  TypeKot(page);
  EXPECT_EQ(Row(board->Board(), 7), QStringLiteral(".......кот....."));
  EXPECT_EQ(board->CursorColumn(), 10) << "typing steps across";
  // Space: typing goes down; a capital is a blank.
  Keys(board, {Qt::Key_Space, Qt::Key_Left, Qt::Key_Up});
  EXPECT_TRUE(board->Down());
  Type(board, QStringLiteral("сОк"));
  EXPECT_EQ(Row(board->Board(), 6), QStringLiteral(".........с....."));
  EXPECT_EQ(Row(board->Board(), 7), QStringLiteral(".......коО....."));
  EXPECT_TRUE(board->Board().At(7, 9).blank);
  EXPECT_EQ(Row(board->Board(), 8), QStringLiteral(".........к....."));
  EXPECT_EQ(board->CursorRow(), 9);
  // Backspace clears the square before the cursor, Delete the cursor's own.
  Keys(board, {Qt::Key_Backspace});
  EXPECT_EQ(Row(board->Board(), 8), QStringLiteral("..............."));
  EXPECT_EQ(board->CursorRow(), 8);
  Keys(board, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Delete});
  EXPECT_EQ(Row(board->Board(), 6), QStringLiteral("..............."));
  // The arrows stop at the edge.
  for (int i = 0; i < 20; ++i) Keys(board, {Qt::Key_Up, Qt::Key_Right});
  EXPECT_EQ(board->CursorRow(), 0);
  EXPECT_EQ(board->CursorColumn(), 14);
}

TEST(EruditPage, PremiumSquaresAreColouredAsOnThePhysicalBoard) {
  EruditPage page;
  page.resize(900, 600);
  page.show();
  EruditBoardView* board = page.Board;
  const QImage image = board->grab().toImage();
  const int cell = std::min(board->width(), board->height()) / 15;
  const auto painted = [&](int row, int col) { return image.pixelColor(col * cell + 2, row * cell + 2); };
  struct Case {
    int row, col;
    Premium premium;
    QColor colour;
  };
  const Case cases[] = {
      {0, 0, Premium::Word3, QColor(0xd9, 0x3a, 0x2e)},     // red
      {1, 1, Premium::Word2, QColor(0xf6, 0xb6, 0xc6)},     // pink
      {7, 7, Premium::Word2, QColor(0xf6, 0xb6, 0xc6)},     // the centre, pink under its star
      {1, 5, Premium::Letter3, QColor(0x2e, 0x6d, 0xc4)},   // dark blue
      {0, 3, Premium::Letter2, QColor(0xa8, 0xd8, 0xf0)},   // light blue
      {0, 1, Premium::None, QColor(0xf2, 0xec, 0xd6)},      // plain
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board->Rules().At(c.row, c.col), c.premium) << c.row << ',' << c.col;
    EXPECT_EQ(board->SquareColour(c.row, c.col), c.colour) << c.row << ',' << c.col;
    EXPECT_EQ(painted(c.row, c.col), c.colour) << c.row << ',' << c.col;
  }
  // A tile covers its square's colour.
  TypeKot(page);
  EXPECT_NE(board->SquareColour(7, 7), QColor(0xf6, 0xb6, 0xc6));
  EXPECT_NE(board->grab().toImage().pixelColor(7 * cell + 2, 7 * cell + 2), QColor(0xf6, 0xb6, 0xc6));
}

TEST(EruditPage, MovesOfTheWindowsListAreTheEnginesOwn) {
  EruditPage page;
  UseWindowList(page);
  page.show();
  TypeKot(page);
  page.RackOkno->setText(QStringLiteral("оснк*"));
  ASSERT_TRUE(MovesShown(page)) << page.StatusLabel->text().toStdString();
  const std::vector<EruditMove> engine = EngineMoves(page, *WindowWords(), QStringLiteral("оснк*"));
  ASSERT_FALSE(engine.empty());
  ExpectListedAreTheEngines(page, engine);
  EXPECT_EQ(page.Moves->CountLabel->text(),
            QStringLiteral("Найдено ходов — %1.").arg(engine.size()) +
                (engine.size() > EruditPage::kListed ? QStringLiteral(" Показаны лучшие %1.").arg(EruditPage::kListed)
                                                     : QString()));
  // Scrabble's rules value the letters otherwise: the moves are found again by them.
  page.RulesBox->setCurrentIndex(1);
  ASSERT_TRUE(MovesShown(page));
  ExpectListedAreTheEngines(page, EngineMoves(page, *WindowWords(), QStringLiteral("оснк*")));
}

TEST(EruditPage, TheNounsCountUnlessTheWindowsListIsAskedFor) {
  EruditPage page;
  page.SetWindowList([] { return WindowWords(); });
  page.show();
  TypeKot(page);
  page.RackOkno->setText(QStringLiteral("аре"));
  ASSERT_TRUE(MovesShown(page)) << page.StatusLabel->text().toStdString();
  const std::vector<EruditMove> nouns = EngineMoves(page, *BuiltInNouns(), QStringLiteral("аре"));
  ASSERT_FALSE(nouns.empty());
  ExpectListedAreTheEngines(page, nouns);
  page.WindowListCheck->setChecked(true);
  ASSERT_TRUE(MovesShown(page));
  EXPECT_EQ(page.Listed().size(), EngineMoves(page, *WindowWords(), QStringLiteral("аре")).size());
  EXPECT_NE(page.Listed().size(), nouns.size());
}

TEST(EruditPage, AChosenMoveShowsApartAndPlaceItPlaysIt) {
  EruditPage page;
  UseWindowList(page);
  page.show();
  TypeKot(page);
  page.RackOkno->setText(QStringLiteral("оснк*"));
  ASSERT_TRUE(MovesShown(page));
  ASSERT_GE(page.Listed().size(), 2u);
  // The best move is chosen as it comes; the second one chosen replaces it on the board.
  EXPECT_EQ(page.Board->Shown().size(), page.Listed()[0].placed.size());
  page.Moves->View->setCurrentIndex(page.Moves->View->model()->index(1, 0));
  const EruditMove chosen = page.Listed()[1];
  ASSERT_EQ(page.Board->Shown().size(), chosen.placed.size());
  for (const EruditPlaced& p : chosen.placed) {
    EXPECT_TRUE(page.Board->Board().At(p.row, p.col).Empty()) << "shown, not placed";
    EXPECT_EQ(page.Board->SquareColour(p.row, p.col), QColor(0xa6, 0xe0, 0x8a)) << p.row << ',' << p.col;
  }
  ASSERT_TRUE(page.PlaceKnopka->isEnabled());
  QTest::mouseClick(page.PlaceKnopka, Qt::LeftButton);
  for (const EruditPlaced& p : chosen.placed) {
    EXPECT_EQ(page.Board->Board().At(p.row, p.col).letter, p.tile.letter);
    EXPECT_EQ(page.Board->Board().At(p.row, p.col).blank, p.tile.blank);
  }
  EXPECT_EQ(page.RackOkno->text().size(), 5 - static_cast<qsizetype>(chosen.placed.size()));
  QString rack = QStringLiteral("оснк*");
  for (const EruditPlaced& p : chosen.placed)
    rack.remove(rack.indexOf(p.tile.blank ? QChar('*')
                                          : FromCp1251(std::string(1, LowAlfavit[static_cast<size_t>(p.tile.letter)]))[0]),
                1);
  EXPECT_EQ(page.RackOkno->text(), rack);
  // The new position's moves, for what is left of the rack.
  ASSERT_TRUE(MovesShown(page));
  if (!rack.isEmpty()) ExpectListedAreTheEngines(page, EngineMoves(page, *WindowWords(), rack));
}

TEST(EruditPage, AnEditWhileASearchRunsReplacesItsAnswer) {
  EruditPage page;
  UseWindowList(page);
  page.show();
  TypeKot(page);
  // Every list of moves shown, as it is shown.
  std::vector<std::string> shown;
  QObject::connect(page.Moves->View->model(), &QAbstractItemModel::modelReset, &page, [&] {
    if (!page.Listed().empty()) shown.push_back(page.Listed().front().word);
  });
  page.RackOkno->setText(QStringLiteral("оснк*"));
  // At once, before the first answer: the board changes and the rack again.
  Type(page.Board, QStringLiteral("с"));
  page.RackOkno->setText(QStringLiteral("аоит"));
  ASSERT_TRUE(MovesShown(page));
  QTest::qWait(50);  // a dropped answer, were it shown, would come by now
  EXPECT_EQ(shown.size(), 1u) << "only the last position's moves are shown";
  EXPECT_EQ(Row(page.Board->Board(), 7), QStringLiteral(".......котс...."));
  ASSERT_FALSE(page.Listed().empty());
  ExpectListedAreTheEngines(page, EngineMoves(page, *WindowWords(), QStringLiteral("аоит")));
}

TEST(EruditPage, TilesApartFromTheCentreHaveNoMoves) {
  EruditPage page;
  UseWindowList(page);
  page.show();
  page.Board->setFocus();
  Keys(page.Board, {Qt::Key_Up, Qt::Key_Up});
  Type(page.Board, QStringLiteral("кот"));
  page.RackOkno->setText(QStringLiteral("оснк"));
  EXPECT_FALSE(page.Searching());
  EXPECT_TRUE(page.Listed().empty());
  EXPECT_EQ(page.StatusLabel->text(), QStringLiteral("Фишки на доске не связаны с центральной клеткой: ходов нет."));
}

TEST(EruditPage, TheRackTakesLettersAndBlanksAndSaysWhatItRefuses) {
  EruditPage page;
  page.show();
  auto* note = page.findChild<QLabel*>("EruditRackNote");
  ASSERT_TRUE(note);
  page.RackOkno->setFocus();
  Type(page.RackOkno, QStringLiteral("а1"));
  EXPECT_EQ(page.RackOkno->text(), QStringLiteral("а"));
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith(QStringLiteral("«1» не принимается"))) << note->text().toStdString();
  Type(page.RackOkno, QStringLiteral("*Бвгдеж"));
  EXPECT_TRUE(note->isHidden()) << "the next character taken clears the note";
  EXPECT_EQ(page.RackOkno->text(), QStringLiteral("а*Бвгде")) << "seven tiles at most";
}

// "балда" typed where the cursor starts, the middle row's first square.
void TypeBalda(BaldaPage& page) {
  page.Board->setFocus();
  Type(page.Board, QStringLiteral("балда"));
}

std::vector<BaldaMove> EngineBalda(const BaldaPage& page, BaldaNeighbours neighbours) {
  const BaldaBoard board = *BaldaBoard::Read(page.Board->Text()).board;
  return BaldaFinder(*WindowWords(), BuiltInCommonness().get()).Moves(board, neighbours, page.Used());
}

void ExpectListedAreTheEngines(const BaldaPage& page, const std::vector<BaldaMove>& engine) {
  ASSERT_EQ(page.Listed(), engine);
  const QAbstractItemModel* rows = page.Moves->View->model();
  ASSERT_EQ(rows->rowCount(), static_cast<int>(engine.size()));
  for (int i = 0; i < rows->rowCount(); ++i) {
    const BaldaMove& move = engine[static_cast<size_t>(i)];
    EXPECT_EQ(rows->index(i, 0).data().toString(), FromCp1251(move.word));
    EXPECT_EQ(rows->index(i, 1).data().toString(), FromCp1251(std::string(1, static_cast<char>(move.letter))));
    EXPECT_EQ(rows->index(i, 2).data().toString(), QStringLiteral("%1,%2").arg(move.square.row + 1).arg(move.square.col + 1));
  }
}

TEST(BaldaPage, TypingArrowsAndClearingKeys) {
  BaldaPage page;
  page.show();
  EXPECT_EQ(page.Board->CursorRow(), 2) << "the starting word's row";
  TypeBalda(page);
  EXPECT_EQ(page.Board->Text(), "...../...../" + ToCp1251(QStringLiteral("балда")) + "/...../.....");
  Keys(page.Board, {Qt::Key_Up, Qt::Key_Backspace});
  EXPECT_EQ(page.Board->CursorRow(), 1);
  EXPECT_EQ(page.Board->CursorColumn(), 3);
  Type(page.Board, QStringLiteral("Я"));  // either case, kept small
  Keys(page.Board, {Qt::Key_Down, Qt::Key_Left, Qt::Key_Delete});
  EXPECT_EQ(page.Board->Text(), ToCp1251(QStringLiteral("...../...я./бал.а/...../.....")));
  // Another size: an empty board, the cursor on its first middle row.
  page.SizeBox->setCurrentIndex(2);
  EXPECT_EQ(page.Board->Size(), 7);
  EXPECT_EQ(page.Board->Text(), "......./......./......./......./......./......./.......");
  EXPECT_EQ(page.Board->CursorRow(), 3);
  EXPECT_EQ(page.StatusLabel->text(), QStringLiteral("Наберите на доске начальное слово: здесь появятся ходы."));
}

TEST(BaldaPage, TheNounsCountUnlessTheWindowsListIsAskedFor) {
  BaldaPage page;
  page.SetWindowList([] { return WindowWords(); });
  page.show();
  TypeBalda(page);
  ASSERT_TRUE(MovesShown(page)) << page.StatusLabel->text().toStdString();
  const BaldaBoard board = *BaldaBoard::Read(page.Board->Text()).board;
  const std::vector<BaldaMove> nouns =
      BaldaFinder(*BuiltInNouns(), BuiltInCommonness().get()).Moves(board, BaldaNeighbours::Across, {});
  ASSERT_FALSE(nouns.empty());
  EXPECT_EQ(page.Listed().size(), std::min(nouns.size(), BaldaPage::kListed));
  EXPECT_TRUE(std::equal(page.Listed().begin(), page.Listed().end(), nouns.begin()));
  page.WindowListCheck->setChecked(true);
  ASSERT_TRUE(MovesShown(page));
  ExpectListedAreTheEngines(page, EngineBalda(page, BaldaNeighbours::Across));
}

TEST(BaldaPage, MovesAreTheEnginesOwnAcrossAndWithDiagonals) {
  BaldaPage page;
  UseWindowList(page);
  page.show();
  TypeBalda(page);
  ASSERT_TRUE(MovesShown(page)) << page.StatusLabel->text().toStdString();
  const std::vector<BaldaMove> across = EngineBalda(page, BaldaNeighbours::Across);
  ASSERT_FALSE(across.empty());
  ExpectListedAreTheEngines(page, across);
  page.DiagonalCheck->setChecked(true);
  ASSERT_TRUE(MovesShown(page));
  const std::vector<BaldaMove> diagonal = EngineBalda(page, BaldaNeighbours::Diagonal);
  EXPECT_GT(diagonal.size(), across.size());
  ExpectListedAreTheEngines(page, diagonal);
}

TEST(BaldaPage, TheChosenMovesPathIsNumberedAndPlayingItAddsItsLetterAndWord) {
  BaldaPage page;
  UseWindowList(page);
  page.show();
  TypeBalda(page);
  ASSERT_TRUE(MovesShown(page));
  ASSERT_GE(page.Listed().size(), 2u);
  page.Moves->View->setCurrentIndex(page.Moves->View->model()->index(1, 0));
  const BaldaMove chosen = page.Listed()[1];
  int marked = 0;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      const BaldaSquare square{row, col};
      const auto at = std::find(chosen.path.begin(), chosen.path.end(), square);
      const int number = at == chosen.path.end() ? 0 : static_cast<int>(at - chosen.path.begin()) + 1;
      EXPECT_EQ(page.Board->PathNumber(square), number) << row << ',' << col;
      EXPECT_EQ(page.Board->NewSquare(square), square == chosen.square) << row << ',' << col;
      marked += number > 0;
    }
  EXPECT_EQ(marked, static_cast<int>(chosen.word.size()));
  EXPECT_EQ(page.Board->At(chosen.square), 0) << "drawn, not played";

  page.UsedOkno->setText(QStringLiteral("лак"));
  ASSERT_TRUE(MovesShown(page));
  const int row = static_cast<int>(std::find(page.Listed().begin(), page.Listed().end(), chosen) - page.Listed().begin());
  ASSERT_LT(row, static_cast<int>(page.Listed().size()));
  page.Moves->View->setCurrentIndex(page.Moves->View->model()->index(row, 0));
  QTest::mouseClick(page.PlayKnopka, Qt::LeftButton);
  EXPECT_EQ(page.Board->At(chosen.square), chosen.letter);
  EXPECT_EQ(page.UsedOkno->text(), QStringLiteral("лак, ") + FromCp1251(chosen.word));
  EXPECT_EQ(page.Board->PathNumber(chosen.path.front()), 0) << "the path goes with the move played";
  ASSERT_TRUE(MovesShown(page));
  ExpectListedAreTheEngines(page, EngineBalda(page, BaldaNeighbours::Across));
  for (const BaldaMove& move : page.Listed()) EXPECT_NE(move.word, chosen.word) << "a word played is played no more";
}

TEST(GamesDialog, PagesOfMovesTakeNoPartInTheSearch) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  KeyClickThroughWindow(form.get(), Qt::Key_G, Qt::ControlModifier);
  GamesDialog* games = form->Games;
  ASSERT_TRUE(games && games->isVisible());
  const QString none = QStringLiteral("В поиске участвуют только условия окна.");
  for (int page : {GamesDialog::kEruditPage, GamesDialog::kBaldaPage}) {
    games->Pages->setCurrentIndex(page);
    EXPECT_EQ(games->focusWidget(),
              page == GamesDialog::kEruditPage ? static_cast<QWidget*>(games->Erudit->Board)
                                               : static_cast<QWidget*>(games->Balda->Board))
        << "the page's board takes the keys";
  }
  games->Pages->setCurrentIndex(GamesDialog::kEruditPage);
  Type(games->Erudit->Board, QStringLiteral("кот"));
  games->Erudit->RackOkno->setText(QStringLiteral("оснк"));
  games->Pages->setCurrentIndex(GamesDialog::kBaldaPage);
  Type(games->Balda->Board, QStringLiteral("балда"));
  EXPECT_EQ(games->InUseLabel->text(), none);
  QString refusal;
  const std::optional<GameConditions> conditions = games->Conditions(refusal);
  ASSERT_TRUE(conditions);
  EXPECT_TRUE(conditions->Empty());
  // "Найти" on a page of moves asks for no condition: it finds the page's moves again.
  QTest::mouseClick(games->PoiskKnopka, Qt::LeftButton);
  EXPECT_TRUE(QApplication::activeModalWidget() == nullptr) << "no box asking for a condition";
  EXPECT_TRUE(MovesShown(*games->Balda));
  EXPECT_TRUE(MovesShown(*games->Erudit));
  // "Очистить" empties them too.
  QTest::mouseClick(games->ClearKnopka, Qt::LeftButton);
  EXPECT_TRUE(games->Erudit->Board->Board().Empty());
  EXPECT_TRUE(games->Erudit->RackOkno->text().isEmpty());
  EXPECT_EQ(games->Balda->Board->Text(), "...../...../...../...../.....");
}

}  // namespace
}  // namespace lexivor
