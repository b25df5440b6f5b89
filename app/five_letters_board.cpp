// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board and its keys.
#include "five_letters_board.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "alphabet.h"
#include "cp1251_text.h"
#include "fonts.h"

namespace lexivor {
namespace {

// The game's own colours: grey, yellow and green cells with white letters.
QColor MarkColour(ClueColour mark) {
  switch (mark) {
    case kGreen: return QColor(0x6a, 0xaa, 0x64);
    case kYellow: return QColor(0xc9, 0xb4, 0x58);
    case kGrey: break;
  }
  return QColor(0x78, 0x7c, 0x7e);
}

ClueColour NextMark(ClueColour mark) { return mark == kGrey ? kYellow : mark == kYellow ? kGreen : kGrey; }

// The Russian letter on the same key of the ЙЦУКЕН layout as a Latin character of QWERTY,
// so that a player on an English layout types by the keys' places.
QChar RussianOnTheSameKey(QChar latin) {
  static const QString kLatin = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,.`");
  static const QString kRussian = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбюё");
  const qsizetype at = kLatin.indexOf(latin.toLower());
  return at < 0 ? latin : kRussian[at];
}

// The lower-case letter a typed text stands for, or 0 when it is not one Russian letter (a
// Latin key counts as the Russian letter on it).
char LetterOf(const QString& text) {
  if (text.size() != 1) return 0;
  const std::string byte = ToCp1251(QString(RussianOnTheSameKey(text[0])));
  const int index = LetterIndex(static_cast<unsigned char>(byte[0]));
  return index < 0 ? 0 : LowAlfavit[index];
}

}  // namespace

FiveLettersBoard::FiveLettersBoard(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
  setAccessibleName(QStringLiteral("5 букв"));
}

QSize FiveLettersBoard::sizeHint() const {
  return {length_ * kCell + (length_ + 1) * kGap, kRows * kCell + (kRows + 1) * kGap};
}

void FiveLettersBoard::SetLength(int length) {
  length_ = std::clamp(length, kShortest, kLongest);
  setFixedSize(sizeHint());
  Clear();
}

Guess FiveLettersBoard::Row(int row) const { return {cells_[row].begin(), cells_[row].begin() + length_}; }

std::vector<Guess> FiveLettersBoard::Guesses() const {
  std::vector<Guess> guesses;
  for (int row = 0; row < kRows; ++row)
    if (Guess guess = Row(row); std::any_of(guess.begin(), guess.end(), [](const GuessCell& c) { return c.Bukva != 0; }))
      guesses.push_back(std::move(guess));
  return guesses;
}

std::vector<GuessClue> FiveLettersBoard::Clues() const {
  std::vector<GuessClue> clues;
  for (int row = 0; row < kRows; ++row) {
    const Guess guess = Row(row);
    if (std::any_of(guess.begin(), guess.end(), [](const GuessCell& c) { return c.Bukva == 0; })) continue;
    GuessClue clue;
    std::vector<ClueColour> colours;
    for (const GuessCell& cell : guess) {
      clue.guess += cell.Bukva;
      colours.push_back(cell.Mark);
    }
    clue.colours = PatternOf(colours);
    clues.push_back(std::move(clue));
  }
  return clues;
}

void FiveLettersBoard::TypeGuess(const std::string& word) {
  int row = 0;
  while (row < kRows - 1 && std::any_of(cells_[row].begin(), cells_[row].end(), [](const GuessCell& c) { return c.Bukva != 0; }))
    ++row;
  for (int i = 0; i < length_; ++i) cells_[row][i] = {i < static_cast<int>(word.size()) ? word[i] : '\0', kGrey};
  MoveTo(row, 0);
  setFocus(Qt::OtherFocusReason);
  emit changed();
}

void FiveLettersBoard::Clear() {
  cells_ = {};
  MoveTo(0, 0);
  emit changed();
}

QRect FiveLettersBoard::CellRect(int row, int column) const {
  return {kGap + column * (kCell + kGap), kGap + row * (kCell + kGap), kCell, kCell};
}

void FiveLettersBoard::MoveTo(int row, int column) {
  rowTyped_ = false;
  row_ = std::clamp(row, 0, kRows - 1);
  column_ = std::clamp(column, 0, length_ - 1);
  update();
}

void FiveLettersBoard::Advance() {
  if (column_ + 1 < length_)
    MoveTo(row_, column_ + 1);
  else if (row_ + 1 < kRows)
    MoveTo(row_ + 1, 0);
}

void FiveLettersBoard::SetMark(ClueColour mark) {
  if (!Current().Bukva) return;
  Current().Mark = mark;
  update();
  emit changed();
}

void FiveLettersBoard::ClearCurrent() {
  Current() = {};
  update();
  emit changed();
}

void FiveLettersBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(fonts::Tahoma(22, true));
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < length_; ++column) {
      const GuessCell& cell = cells_[row][column];
      const QRect rect = CellRect(row, column);
      painter.save();
      if (cell.Bukva) {
        painter.fillRect(rect, MarkColour(cell.Mark));
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, FromCp1251(std::string(1, cell.Bukva)).toUpper());
      } else {
        painter.fillRect(rect, Qt::white);
        painter.setPen(QPen(QColor(0xd3, 0xd6, 0xda), 2));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
      }
      if (row == row_ && column == column_) {
        painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0x87, 0x8a, 0x8c), 3));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
      }
      painter.restore();
    }
}

void FiveLettersBoard::keyPressEvent(QKeyEvent* event) {
  const bool rowTyped = std::exchange(rowTyped_, false);
  switch (event->key()) {
    case Qt::Key_Left: MoveTo(row_, column_ - 1); return;
    case Qt::Key_Right: MoveTo(row_, column_ + 1); return;
    case Qt::Key_Up: MoveTo(row_ - 1, column_); return;
    case Qt::Key_Down: MoveTo(row_ + 1, column_); return;
    case Qt::Key_Home: MoveTo(row_, 0); return;
    case Qt::Key_End: MoveTo(row_, length_ - 1); return;
    case Qt::Key_Space: SetMark(NextMark(Current().Mark)); return;
    case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: {
      if (!Current().Bukva) return;
      SetMark(*ColourOfKey(static_cast<char>(event->key())));  // Qt's keys of the digits are their characters
      Advance();
      return;
    }
    case Qt::Key_Delete: ClearCurrent(); return;
    case Qt::Key_Backspace:
      if (!Current().Bukva && column_ > 0) MoveTo(row_, column_ - 1);
      ClearCurrent();
      return;
    default: break;
  }
  if (const char letter = LetterOf(event->text()); letter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // A letter after a row typed to its end starts the next guess.
    if (rowTyped && row_ + 1 < kRows) MoveTo(row_ + 1, 0);
    Current() = {letter, kGrey};
    emit changed();
    // The row's last letter keeps the cursor, so Home then leads to the marks of this guess.
    const bool last = column_ == length_ - 1;
    MoveTo(row_, column_ + 1);
    rowTyped_ = last;
    return;
  }
  QWidget::keyPressEvent(event);  // Enter, Tab, Escape: the dialog's
}

void FiveLettersBoard::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < length_; ++column)
      if (CellRect(row, column).contains(event->position().toPoint())) {
        MoveTo(row, column);
        SetMark(NextMark(Current().Mark));
        return;
      }
}

}  // namespace lexivor
