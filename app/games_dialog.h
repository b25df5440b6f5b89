// The dialog of the "Игры" menu: three pages, a mask for crosswords, the "5 букв" board and
// a rack of letters (Эрудит, Балда), each turned into game conditions. It only collects
// them: Enter or "Найти" hands them to the window, which runs its own search with them, so
// the result and its report land in the result pane as any search's do.
#pragma once

#include <QDialog>
#include <optional>

#include "game_conditions.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lexivor {

class FiveLettersBoard;

class GamesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamesDialog(QWidget* parent = nullptr);

  QTabWidget* Pages = nullptr;
  QLineEdit* MaskOkno = nullptr;
  FiveLettersBoard* Board = nullptr;
  QLineEdit* RackOkno = nullptr;
  QCheckBox* AnagramCheck = nullptr;
  QPushButton* PoiskKnopka = nullptr;
  QPushButton* ClearKnopka = nullptr;

  enum Page { kMaskPage = 0, kBoardPage = 1, kRackPage = 2 };

  /// The conditions of the page shown, or nothing (after a message box saying what to fill
  /// in) when its box is empty.
  std::optional<GameConditions> Conditions();

 signals:
  /// "Найти" or Enter with the conditions of the page shown.
  void searchRequested(const GameConditions& game);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* MaskPage();
  QWidget* BoardPage();
  QWidget* RackPage();
  void PoiskKnopkaClick();
  void ClearKnopkaClick();
  /// The page's own box takes the keys whenever a page is shown.
  void FocusPage();
};

}  // namespace lexivor
