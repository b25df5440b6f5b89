// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of the condition state as model data.
#include "letter_grid_model.h"

#include "cp1251_text.h"

namespace lexivor {
namespace {

// What each column holds, in the order of GridColumn, and the switch that puts it to use.
const char* const kColumnTips[kGridColumns] = {
    "Буквы алфавита: условия строки относятся к её букве",
    "Первая буква: отмеченные буквы, с которых может начинаться слово "
    "(«Указать первую букву слова»)",
    "Наличие: отмеченные буквы должны быть в слове («Указать наличие букв в слове»)",
    "Отсутствие: отмеченных букв не должно быть в слове («Указать отсутствие букв в слове»)",
    "Количество: сколько раз буква, отмеченная в столбце наличия, встречается в слове "
    "(«Указать количество повторений букв в слове»)",
    "Позиция: на каком месте от начала слова стоит буква, отмеченная в столбце наличия "
    "(«Указать позицию букв в слове»)",
};

}  // namespace

LetterGridModel::LetterGridModel(const ConditionState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state) {}

int LetterGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLetterCount; }

int LetterGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant LetterGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::ToolTipRole) return QString::fromUtf8(kColumnTips[index.column()]);
  if (role != Qt::DisplayRole) return {};
  return FromCp1251(state_.Cell(index.column(), index.row()));
}

Qt::ItemFlags LetterGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void LetterGridModel::RowChanged(int row) { emit dataChanged(index(row, 0), index(row, kGridColumns - 1)); }

void LetterGridModel::AllChanged() { emit dataChanged(index(0, 0), index(kLetterCount - 1, kGridColumns - 1)); }

}  // namespace lexivor
