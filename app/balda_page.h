// SPDX-License-Identifier: GPL-3.0-or-later
// The "Балда" page of the games dialog: a board of 5, 6 or 7 squares a side typed in, whether
// diagonal neighbours count, the words played so far, and every move listed, longest first;
// the chosen move's path is drawn on the board and "Сыграть" plays it. The words are the
// built-in nouns unless the player asks for the window's list; the finder's tree is built once
// a list, and the moves found, off the window's thread. The page shows moves, not words: it
// takes no part in the window's search.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "balda_moves.h"
#include "game_words.h"
#include "latest_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lexivor {

class BaldaBoardView;
class GameResultList;

class BaldaPage : public QWidget {
  Q_OBJECT
 public:
  /// The moves listed at most: an open board has thousands.
  static constexpr size_t kListed = 500;

  explicit BaldaPage(QWidget* parent = nullptr);

  BaldaBoardView* Board = nullptr;
  QComboBox* SizeBox = nullptr;  ///< 5, 6 or 7 squares a side
  QCheckBox* DiagonalCheck = nullptr;
  QLineEdit* UsedOkno = nullptr;  ///< the words played, separated by commas
  QCheckBox* WindowListCheck = nullptr;
  QLabel* StatusLabel = nullptr;
  GameResultList* Moves = nullptr;
  QPushButton* PlayKnopka = nullptr;

  void SetWindowList(WindowList list) { windowList_ = std::move(list); }
  const std::vector<BaldaMove>& Listed() const { return listed_; }
  bool Searching() const { return job_.Busy(); }
  /// The words of the used-words field, lower case, Windows-1251.
  std::vector<std::string> Used() const;
  /// Looks for the moves on the board as it stands.
  void FindMoves();
  /// An empty board of the size chosen, and no words played.
  void Clear();

 private:
  struct Finders;
  void ShowMoves(std::vector<BaldaMove> moves);
  void ChooseMove(int row);
  void PlayChosen();

  WindowList windowList_;
  std::shared_ptr<Finders> finders_;
  std::vector<BaldaMove> listed_;
  LatestJob job_{this};
};

}  // namespace lexivor
