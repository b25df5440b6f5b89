// SPDX-License-Identifier: GPL-3.0-or-later
// The page's fields, its search of moves off the window's thread, and a move played: its
// letter goes on the board and its word among the words played.
#include "balda_page.h"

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
#include <mutex>

#include "balda_board_view.h"
#include "character_filter.h"
#include "commonness.h"
#include "cp1251_text.h"
#include "error_text.h"
#include "field_note.h"
#include "game_result_list.h"
#include "move_page_parts.h"

namespace lexivor {

struct BaldaPage::Finders {
  std::mutex mutex;
  std::shared_ptr<const WordList> list;
  std::shared_ptr<const BaldaFinder> finder;

  std::shared_ptr<const BaldaFinder> For(const std::shared_ptr<const WordList>& of) {
    const std::lock_guard lock(mutex);
    if (of != list) {
      finder = std::make_shared<const BaldaFinder>(*of, BuiltInCommonness().get());
      list = of;
    }
    return finder;
  }
};

namespace {

bool IsUsedCharacter(QChar c) {
  return (c >= QChar(0x410) && c <= QChar(0x44F)) || c == QChar(0x401) || c == QChar(0x451) || c == ',' || c == ' ';
}

QStringList Titles() { return {QStringLiteral("Слово"), QStringLiteral("Буква"), QStringLiteral("Клетка")}; }

QString Square(BaldaSquare square) { return QStringLiteral("%1,%2").arg(square.row + 1).arg(square.col + 1); }

// Why the board is no position to move from, or empty when it is one.
QString BoardFault(const BaldaBoard::Reading& reading) {
  if (reading.board) return QString();
  if (reading.fault && reading.fault->kind == BaldaBoardFault::Kind::NoLetters)
    return QStringLiteral("Наберите на доске начальное слово: здесь появятся ходы.");
  return QStringLiteral("Доска не читается.");  // the view types only letters and a size the reader takes
}

}  // namespace

BaldaPage::BaldaPage(QWidget* parent) : QWidget(parent), finders_(std::make_shared<Finders>()) {
  Board = new BaldaBoardView;
  Board->setObjectName("BaldaBoard");
  SizeBox = new QComboBox;
  SizeBox->setObjectName("BaldaSizeBox");
  for (int size = BaldaBoard::kMinSize; size <= BaldaBoard::kMaxSize; ++size)
    SizeBox->addItem(QStringLiteral("%1 × %1").arg(size), size);
  DiagonalCheck = new QCheckBox(QStringLiteral("&Диагонали тоже соседи"));
  DiagonalCheck->setObjectName("BaldaDiagonalCheck");
  UsedOkno = new QLineEdit;
  UsedOkno->setObjectName("BaldaUsedOkno");
  auto* filter = new CharacterFilter(IsUsedCharacter, QStringLiteral("русские буквы и запятые"), UsedOkno);
  FieldNote* usedNote = FilterWithNote(UsedOkno, filter, QStringLiteral("BaldaUsedNote"));
  const MovePageParts parts = MakeMovePageParts(QStringLiteral("Balda"), QStringLiteral("Сыграть"), QStringLiteral("PlayKnopka"));
  WindowListCheck = parts.windowList;
  StatusLabel = parts.status;
  Moves = parts.moves;
  PlayKnopka = parts.play;

  auto* optionsRow = new QHBoxLayout;
  auto* sizeLabel = new QLabel(QStringLiteral("&Размер:"));
  sizeLabel->setBuddy(SizeBox);
  optionsRow->addWidget(sizeLabel);
  optionsRow->addWidget(SizeBox);
  optionsRow->addWidget(DiagonalCheck);
  optionsRow->addStretch();
  auto* usedRow = new QHBoxLayout;
  auto* usedLabel = new QLabel(QStringLiteral("Сыгранные &слова:"));
  usedLabel->setBuddy(UsedOkno);
  usedRow->addWidget(usedLabel);
  usedRow->addWidget(UsedOkno, 1);

  auto* side = new QVBoxLayout;
  side->addLayout(optionsRow);
  side->addLayout(usedRow);
  side->addWidget(usedNote);
  side->addWidget(WindowListCheck);
  side->addWidget(Moves, 1);
  side->addWidget(PlayKnopka, 0, Qt::AlignLeft);
  auto* boardRow = new QHBoxLayout;
  boardRow->addWidget(Board, 1);
  boardRow->addLayout(side, 1);

  auto* hint = new QLabel(QStringLiteral(
      "Наберите буквы на доске (начальное слово — в средней строке), стрелки — другая клетка, "
      "Delete и Backspace — убрать букву. Путь выбранного хода нарисован на доске, новая буква — зелёная. "
      "Здесь ищутся ходы, а не слова: в поиске окна страница не участвует."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(boardRow, 1);
  layout->addWidget(StatusLabel);

  connect(Board, &BaldaBoardView::changed, this, &BaldaPage::FindMoves);
  connect(UsedOkno, &QLineEdit::textChanged, this, &BaldaPage::FindMoves);
  connect(DiagonalCheck, &QCheckBox::toggled, this, &BaldaPage::FindMoves);
  connect(WindowListCheck, &QCheckBox::toggled, this, &BaldaPage::FindMoves);
  connect(SizeBox, &QComboBox::currentIndexChanged, this, [this] { Board->Reset(SizeBox->currentData().toInt()); });
  connect(Moves->View->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ChooseMove(current.row()); });
  connect(Moves, &GameResultList::rowChosen, this, &BaldaPage::ChooseMove);
  connect(PlayKnopka, &QPushButton::clicked, this, &BaldaPage::PlayChosen);
  FindMoves();
}

std::vector<std::string> BaldaPage::Used() const {
  std::vector<std::string> used;
  for (const QString& word : UsedOkno->text().split(',', Qt::SkipEmptyParts)) {
    const QString trimmed = word.trimmed().toLower();
    if (!trimmed.isEmpty()) used.push_back(ToCp1251(trimmed));
  }
  return used;
}

void BaldaPage::FindMoves() {
  listed_.clear();
  Moves->ShowRows(Titles(), {}, QString());
  Board->ShowMove(std::nullopt);
  PlayKnopka->setEnabled(false);
  BaldaBoard::Reading reading = BaldaBoard::Read(Board->Text());
  if (const QString fault = BoardFault(reading); !fault.isEmpty()) {
    job_.Drop();
    return StatusLabel->setText(fault);
  }
  StatusLabel->setText(QStringLiteral("Ходы ищутся…"));
  const bool nouns = !WindowListCheck->isChecked();
  std::shared_ptr<const WordList> windowList = !nouns && windowList_ ? windowList_() : std::shared_ptr<const WordList>();
  const BaldaNeighbours neighbours = DiagonalCheck->isChecked() ? BaldaNeighbours::Diagonal : BaldaNeighbours::Across;
  job_.Run([this, finders = finders_, board = std::move(*reading.board), neighbours, used = Used(), nouns,
            windowList = std::move(windowList)]() -> LatestJob::Answer {
    try {
      const std::shared_ptr<const WordList> list = nouns ? BuiltInNouns() : windowList;
      if (!list) return [this] { StatusLabel->setText(QStringLiteral("В окне нет словаря.")); };
      std::vector<BaldaMove> moves = finders->For(list)->Moves(board, neighbours, used);
      return [this, moves = std::move(moves)]() mutable { ShowMoves(std::move(moves)); };
    } catch (const std::exception& error) {
      return [this, text = ErrorBoxText(error)] { StatusLabel->setText(text); };
    }
  });
}

void BaldaPage::ShowMoves(std::vector<BaldaMove> moves) {
  const QString count = MovesCountLine(moves.size(), kListed, QStringLiteral("первые"));
  if (moves.size() > kListed) moves.resize(kListed);
  std::vector<QStringList> rows;
  for (const BaldaMove& move : moves)
    rows.push_back({FromCp1251(move.word), FromCp1251(std::string(1, static_cast<char>(move.letter))),
                    Square(move.square)});
  StatusLabel->setText(moves.empty() ? QStringLiteral("Ходов нет.")
                                     : QStringLiteral("Клетка — ряд и столбец новой буквы; «Сыграть» — сделать ход."));
  listed_ = std::move(moves);
  Moves->ShowRows(Titles(), std::move(rows), count);
  if (listed_.empty()) ChooseMove(-1);
}

void BaldaPage::ChooseMove(int row) {
  const bool chosen = row >= 0 && static_cast<size_t>(row) < listed_.size();
  Board->ShowMove(chosen ? std::optional<BaldaMove>(listed_[static_cast<size_t>(row)]) : std::nullopt);
  PlayKnopka->setEnabled(chosen);
}

void BaldaPage::PlayChosen() {
  const int row = Moves->View->currentIndex().row();
  if (row < 0 || static_cast<size_t>(row) >= listed_.size()) return;
  const BaldaMove move = listed_[static_cast<size_t>(row)];
  {
    const QSignalBlocker quiet(UsedOkno);  // one search for the new position, not two
    const QString used = UsedOkno->text().trimmed();
    UsedOkno->setText(used.isEmpty() ? FromCp1251(move.word) : used + QStringLiteral(", ") + FromCp1251(move.word));
  }
  Board->Play(move);
}

void BaldaPage::Clear() {
  {
    const QSignalBlocker quiet(UsedOkno);
    UsedOkno->clear();
  }
  Board->Reset(SizeBox->currentData().toInt());
}

}  // namespace lexivor
