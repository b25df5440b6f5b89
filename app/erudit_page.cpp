// SPDX-License-Identifier: GPL-3.0-or-later
// The page's fields, its search of moves off the window's thread, and a move played. The
// graph of the words is kept for the last list and board size asked for: the nouns build it
// quickly, the 1.26 M word forms in a good part of a second, which only a change of list or
// rules costs again.
#include "erudit_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <fstream>
#include <mutex>
#include <sstream>

#include "built_in_dictionaries.h"
#include "character_filter.h"
#include "cp1251_text.h"
#include "erudit_board_view.h"
#include "error_text.h"
#include "field_note.h"
#include "game_result_list.h"
#include "move_page_parts.h"

namespace lexivor {

struct EruditPage::Graphs {
  std::mutex mutex;
  std::shared_ptr<const WordList> list;
  int size = 0;
  bool yoAsYe = false;
  std::shared_ptr<const EruditWords> words;

  // The graph depends on the list, the board's size and whether the set plays ё as е.
  std::shared_ptr<const EruditWords> For(const std::shared_ptr<const WordList>& of, const EruditRules& rules) {
    const std::lock_guard lock(mutex);
    if (of != list || rules.size != size || rules.YoAsYe() != yoAsYe) {
      words = std::make_shared<const EruditWords>(EruditWords::FromList(*of, rules));
      list = of;
      size = rules.size;
      yoAsYe = rules.YoAsYe();
    }
    return words;
  }
};

namespace {

bool IsRackCharacter(QChar c) {
  return (c >= QChar(0x410) && c <= QChar(0x44F)) || c == QChar(0x401) || c == QChar(0x451) || c == '*';
}

EruditRules ReadRules(std::string_view fileName) {
  std::ifstream file(BuiltInRulesPath(fileName), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return ReadEruditRules(text.str());
}

QStringList Titles() {
  return {QStringLiteral("Очки"), QStringLiteral("Слово"), QStringLiteral("Клетка"), QStringLiteral("Направление")};
}

QString Place(int row, int col) { return QStringLiteral("%1,%2").arg(row + 1).arg(col + 1); }

// The move's word with the letters its stars stand for in capitals, as the board is typed: two
// moves of one word, place and score that put a star for different letters read apart.
QString ShownWord(const EruditMove& move) {
  QString word = FromCp1251(move.word);
  for (const EruditPlaced& tile : move.placed) {
    const int at = move.down ? tile.row - move.row : tile.col - move.col;
    if (tile.tile.blank && at >= 0 && at < word.size()) word[at] = word[at].toUpper();
  }
  return word;
}

// Whether the tiles hang together with the centre, as any game leaves them: the finder takes
// any board, but its moves on a broken one would be no game's.
bool Connected(const EruditBoard& board, const EruditRules& rules) {
  try {
    ReadEruditBoard(EruditBoardText(board), rules);  // UTF-8 both ways
    return true;
  } catch (const EruditReadError&) {
    return false;
  }
}

// The rack without the tiles `placed` took from it: a blank for each blank, else the letter.
QString RackAfter(const QString& rack, const std::vector<EruditPlaced>& placed) {
  QString left = rack;
  for (const EruditPlaced& p : placed) {
    const QChar tile = p.tile.blank ? QChar('*') : FromCp1251(std::string(1, LowAlfavit[static_cast<size_t>(p.tile.letter)]))[0];
    const qsizetype at = left.indexOf(tile, 0, Qt::CaseInsensitive);
    if (at >= 0) left.remove(at, 1);
  }
  return left;
}

}  // namespace

EruditPage::EruditPage(QWidget* parent) : QWidget(parent), graphs_(std::make_shared<Graphs>()) {
  Board = new EruditBoardView;
  Board->setObjectName("EruditBoard");
  RulesBox = new QComboBox;
  RulesBox->setObjectName("EruditRulesBox");
  RulesBox->addItems({QStringLiteral("Эрудит"), QStringLiteral("Scrabble (русский)")});
  RackOkno = new QLineEdit;
  RackOkno->setObjectName("EruditRackOkno");
  auto* filter = new CharacterFilter(IsRackCharacter, QStringLiteral("русские буквы и *"), RackOkno);
  FieldNote* rackNote = FilterWithNote(RackOkno, filter, QStringLiteral("EruditRackNote"));
  RackOkno->setMaxLength(EruditRack::kMaxTiles);
  const MovePageParts parts = MakeMovePageParts(QStringLiteral("Erudit"), QStringLiteral("Поставить"), QStringLiteral("PlaceKnopka"));
  WindowListCheck = parts.windowList;
  StatusLabel = parts.status;
  Moves = parts.moves;
  PlaceKnopka = parts.play;

  try {
    rules_ = {ReadRules("erudit.rules"), ReadRules("scrabble.rules")};
    rulesRead_ = true;
  } catch (const std::exception& error) {
    StatusLabel->setText(QStringLiteral("Правила игры не прочитаны: ") + QString::fromLocal8Bit(error.what()));
    setEnabled(false);
  }
  if (rulesRead_) Board->SetRules(rules_[0]);

  auto* rackRow = new QHBoxLayout;
  auto* rackLabel = new QLabel(QStringLiteral("&Фишки:"));
  rackLabel->setBuddy(RackOkno);
  rackRow->addWidget(rackLabel);
  rackRow->addWidget(RackOkno, 1);
  auto* rulesLabel = new QLabel(QStringLiteral("П&равила:"));
  rulesLabel->setBuddy(RulesBox);
  rackRow->addWidget(rulesLabel);
  rackRow->addWidget(RulesBox);

  auto* side = new QVBoxLayout;
  side->addLayout(rackRow);
  side->addWidget(rackNote);
  side->addWidget(WindowListCheck);
  side->addWidget(Moves, 1);
  side->addWidget(PlaceKnopka, 0, Qt::AlignLeft);
  auto* boardRow = new QHBoxLayout;
  boardRow->addWidget(Board, 3);
  boardRow->addLayout(side, 2);

  auto* hint = new QLabel(QStringLiteral(
      "Наберите фишки на доске: буква — фишка, заглавная буква — звёздочка (эта буква), пробел — "
      "набор вниз или вправо, стрелки — другая клетка, Delete и Backspace — убрать фишку. Голубая клетка — "
      "буква ×2, синяя — буква ×3, розовая — слово ×2, красная — слово ×3. В наборе * — звёздочка. "
      "Здесь ищутся ходы, а не слова: в поиске окна страница не участвует."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(boardRow, 1);
  layout->addWidget(StatusLabel);

  setTabOrder(Board, RackOkno);  // the position typed, then the tiles in hand
  connect(Board, &EruditBoardView::changed, this, &EruditPage::FindMoves);
  connect(RackOkno, &QLineEdit::textChanged, this, &EruditPage::FindMoves);
  connect(WindowListCheck, &QCheckBox::toggled, this, &EruditPage::FindMoves);
  connect(RulesBox, &QComboBox::currentIndexChanged, this, &EruditPage::ChangeRules);
  connect(Moves->View->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ChooseMove(current.row()); });
  connect(Moves, &GameResultList::rowChosen, this, &EruditPage::ChooseMove);
  connect(PlaceKnopka, &QPushButton::clicked, this, &EruditPage::PlaceChosen);
  FindMoves();
}

void EruditPage::ChangeRules(int index) {
  if (!rulesRead_ || index < 0) return;
  Board->SetRules(rules_[static_cast<size_t>(index)]);
  FindMoves();
}

void EruditPage::FindMoves() {
  listed_.clear();
  Moves->ShowRows(Titles(), {}, QString());
  Board->ShowMove({});
  PlaceKnopka->setEnabled(false);
  if (!rulesRead_) return;
  const std::optional<EruditRack> rack = ReadEruditRack(ToCp1251(RackOkno->text()), Board->Rules());
  if (!rack || rack->Tiles() == 0) {
    job_.Drop();
    return StatusLabel->setText(QStringLiteral("Наберите фишки набора: здесь появятся лучшие ходы."));
  }
  if (!Connected(Board->Board(), Board->Rules())) {
    job_.Drop();
    return StatusLabel->setText(QStringLiteral("Фишки на доске не связаны с центральной клеткой: ходов нет."));
  }
  StatusLabel->setText(QStringLiteral("Ходы ищутся…"));
  std::shared_ptr<const WordList> windowList =
      WindowListCheck->isChecked() && windowList_ ? windowList_() : std::shared_ptr<const WordList>();
  const bool nouns = !WindowListCheck->isChecked();
  job_.Run([this, graphs = graphs_, board = Board->Board(), rules = Board->Rules(), rack = *rack, nouns,
            windowList = std::move(windowList)]() -> LatestJob::Answer {
    try {
      const std::shared_ptr<const WordList> list = nouns ? BuiltInNouns() : windowList;
      if (!list) return [this] { ShowRefusal(QStringLiteral("В окне нет словаря.")); };
      std::vector<EruditMove> moves = FindEruditMoves(board, rules, *graphs->For(list, rules), rack);
      return [this, moves = std::move(moves)]() mutable { ShowMoves(std::move(moves)); };
    } catch (const std::exception& error) {
      return [this, text = ErrorBoxText(error)] { ShowRefusal(text); };
    }
  });
}

void EruditPage::ShowRefusal(const QString& text) { StatusLabel->setText(text); }

void EruditPage::ShowMoves(std::vector<EruditMove> moves) {
  const QString count = MovesCountLine(moves.size(), kListed, QStringLiteral("лучшие"));
  if (moves.size() > kListed) moves.resize(kListed);
  std::vector<QStringList> rows;
  for (const EruditMove& move : moves)
    rows.push_back({QString::number(move.score), ShownWord(move), Place(move.row, move.col),
                    move.down ? QStringLiteral("вниз") : QStringLiteral("вправо")});
  StatusLabel->setText(moves.empty() ? QStringLiteral("Этими фишками ходов нет.")
                                     : QStringLiteral("Выбранный ход показан на доске зелёным; «Поставить» — сделать его. "
                                                      "Клетка — ряд и столбец первой буквы слова."));
  listed_ = std::move(moves);
  Moves->ShowRows(Titles(), std::move(rows), count);
  if (listed_.empty()) ChooseMove(-1);
}

void EruditPage::ChooseMove(int row) {
  const bool chosen = row >= 0 && static_cast<size_t>(row) < listed_.size();
  Board->ShowMove(chosen ? listed_[static_cast<size_t>(row)].placed : std::vector<EruditPlaced>{});
  PlaceKnopka->setEnabled(chosen);
}

void EruditPage::PlaceChosen() {
  const int row = Moves->View->currentIndex().row();
  if (row < 0 || static_cast<size_t>(row) >= listed_.size()) return;
  const std::vector<EruditPlaced> placed = listed_[static_cast<size_t>(row)].placed;
  const QString rack = RackAfter(RackOkno->text(), placed);
  {
    const QSignalBlocker quiet(RackOkno);  // one search for the new position, not two
    RackOkno->setText(rack);
  }
  Board->Place(placed);
}

void EruditPage::Clear() {
  {
    const QSignalBlocker quiet(RackOkno);
    RackOkno->clear();
  }
  Board->Clear();
}

}  // namespace lexivor
