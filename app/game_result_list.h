// SPDX-License-Identifier: GPL-3.0-or-later
// The words a page of the games dialog found, on the page itself: a count line over a
// read-only list. The list reads the search's own word list through the positions it is
// given, so a million words cost their positions and no text until a row is painted. It is a
// table of one column for words; a page that lists moves rather than words gives its rows as
// texts, with a title over each column.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "word_list.h"

class QLabel;
class QTableView;

namespace lexivor {

class GameResultList : public QWidget {
  Q_OBJECT
 public:
  explicit GameResultList(QWidget* parent = nullptr);

  QLabel* CountLabel = nullptr;
  QTableView* View = nullptr;

  /// Shows the words at `positions` of `source`, in that order, and how many there are.
  void ShowWords(std::shared_ptr<const WordList> source, std::vector<uint32_t> positions);
  /// Shows `rows` of texts under the column `titles`, and `count` as the count line.
  void ShowRows(const QStringList& titles, std::vector<QStringList> rows, const QString& count);
  /// No search has run with the page's conditions: no words, and the count line says so.
  void Clear();
  /// Adds `note` after the count (what was done with a word chosen), until the next words.
  void ShowNote(const QString& note);
  /// The number of words (or rows) shown.
  size_t Count() const;

 signals:
  /// A word was chosen by a double click or Enter in the list.
  void chosen(const QString& word);
  /// Row `row` was chosen so (the first column's text is `chosen`'s word).
  void rowChosen(int row);

 private:
  class Words;
  Words* words_ = nullptr;
  QString countText_;
};

}  // namespace lexivor
