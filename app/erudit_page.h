// SPDX-License-Identifier: GPL-3.0-or-later
// The "Эрудит" page of the games dialog: the board typed in, a choice of the built-in rules,
// the rack, and the best moves of the rack listed with their scores; a move chosen shows on
// the board, "Поставить" plays it. The words that count are the built-in nouns unless the
// player asks for the window's list. The word graph is built once a list and board size, and
// the moves found, off the window's thread; an edit while a search runs replaces it. The page
// shows moves, not words: it takes no part in the window's search.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "erudit_moves.h"
#include "erudit_rules.h"
#include "game_words.h"
#include "latest_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lexivor {

class EruditBoardView;
class GameResultList;

class EruditPage : public QWidget {
  Q_OBJECT
 public:
  /// The moves listed at most, best first: a rack with blanks has thousands.
  static constexpr size_t kListed = 200;

  explicit EruditPage(QWidget* parent = nullptr);

  EruditBoardView* Board = nullptr;
  QComboBox* RulesBox = nullptr;  ///< Эрудит or Scrabble, the built-in rules
  QLineEdit* RackOkno = nullptr;
  QCheckBox* WindowListCheck = nullptr;
  QLabel* StatusLabel = nullptr;
  GameResultList* Moves = nullptr;
  QPushButton* PlaceKnopka = nullptr;

  /// Where the window's list comes from, for "Искать в словаре окна".
  void SetWindowList(WindowList list) { windowList_ = std::move(list); }
  /// The moves listed, best first.
  const std::vector<EruditMove>& Listed() const { return listed_; }
  /// Whether a search of the moves is under way.
  bool Searching() const { return job_.Busy(); }
  /// Looks for the moves of the rack on the board as they stand.
  void FindMoves();
  /// Empties the board and the rack.
  void Clear();

 private:
  struct Graphs;
  void ChangeRules(int index);
  void ShowMoves(std::vector<EruditMove> moves);
  void ShowRefusal(const QString& text);
  void ChooseMove(int row);
  void PlaceChosen();

  std::array<EruditRules, 2> rules_{};
  bool rulesRead_ = false;
  WindowList windowList_;
  std::shared_ptr<Graphs> graphs_;
  std::vector<EruditMove> listed_;
  LatestJob job_{this};
};

}  // namespace lexivor
