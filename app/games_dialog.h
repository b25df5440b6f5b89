// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the "Игры" menu: four pages, a mask for crosswords, the "5 букв" board, a
// rack of letters (Эрудит, Балда) and a word whose related words are sought (by meaning). Every page that holds something takes part, and their
// conditions make one set, shown under the pages. The dialog only collects them: while it is
// open, every search of the window ("Найти" or Enter, here or in the window) runs with them,
// so the result and its report land in the result pane as any search's do.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "game_conditions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lexivor {

class FiveLettersBoard;
class Thesaurus;

class GamesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamesDialog(QWidget* parent = nullptr);

  QTabWidget* Pages = nullptr;
  QLineEdit* MaskOkno = nullptr;
  FiveLettersBoard* Board = nullptr;
  QLineEdit* RackOkno = nullptr;
  QCheckBox* AnagramCheck = nullptr;
  QLineEdit* MeaningOkno = nullptr;
  QPushButton* PoiskKnopka = nullptr;
  QPushButton* ClearKnopka = nullptr;

  QLabel* InUseLabel = nullptr;  ///< which pages take part

  enum Page { kMaskPage = 0, kBoardPage = 1, kRackPage = 2, kMeaningPage = 3, kPageCount = 4 };

  /// Whether page `page` holds something, and so takes part in the search.
  bool InUse(Page page) const;
  /// The conditions of every page that holds something, as one set (empty when none does);
  /// nothing when two pages contradict each other, with `refusal` saying how.
  std::optional<GameConditions> Conditions(QString& refusal) const;

 signals:
  /// "Найти" or Enter, with at least one page in use (or after the shown page's box was asked
  /// for).
  void searchRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* MaskPage();
  QWidget* BoardPage();
  QWidget* RackPage();
  QWidget* MeaningPage();
  /// The index of words by meaning that comes with the program, read on first use and kept.
  const Thesaurus& BuiltInThesaurus() const;
  void PoiskKnopkaClick();
  void ClearKnopkaClick();
  /// Marks the pages that take part and lists them under the pages.
  void ShowPagesInUse();
  /// The page's own box takes the keys whenever a page is shown.
  void FocusPage();

  mutable std::shared_ptr<const Thesaurus> thesaurus_;
};

}  // namespace lexivor
