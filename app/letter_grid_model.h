// SPDX-License-Identifier: GPL-3.0-or-later
// The letter grid's model: a read-only view of the condition state's cell texts, 6 columns
// by 33 rows. The window writes the state only through its own operations and then tells
// the model which cells changed. The grid has no header, so each column says what it holds
// in the tool tip of its cells.
#pragma once

#include <QAbstractTableModel>

#include "condition_state.h"

namespace lexivor {

class LetterGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  LetterGridModel(const ConditionState& state, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  /// The cell text (Qt::DisplayRole), the mark as the character it is stored as; the
  /// column's tool tip (Qt::ToolTipRole).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  /// The cells of `row` have changed.
  void RowChanged(int row);
  /// Every cell has changed (or is to be painted again).
  void AllChanged();

 private:
  const ConditionState& state_;
};

}  // namespace lexivor
