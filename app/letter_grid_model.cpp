// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of the condition state as model data.
#include "letter_grid_model.h"

#include "cp1251_text.h"

namespace lexivor {

LetterGridModel::LetterGridModel(const ConditionState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state) {}

int LetterGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLetterCount; }

int LetterGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant LetterGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return FromCp1251(state_.Cell(index.column(), index.row()));
}

Qt::ItemFlags LetterGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void LetterGridModel::RowChanged(int row) { emit dataChanged(index(row, 0), index(row, kGridColumns - 1)); }

void LetterGridModel::AllChanged() { emit dataChanged(index(0, 0), index(kLetterCount - 1, kGridColumns - 1)); }

}  // namespace lexivor
