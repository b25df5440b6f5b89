// SPDX-License-Identifier: GPL-3.0-or-later
// A search's words put into the result pane a slice at a time, the window's event loop turning
// between the slices: a million words take a few hundred milliseconds to set, which the window
// must not spend in one piece while the user goes on changing conditions. Each slice is sized
// from the time the last one took, so that it stays near kSliceMs whatever the machine's load;
// the first, which goes in with the search that found the words, is a few pages. A new start
// or Cancel drops the rest of a fill under way.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <memory>

#include "search_engine.h"

namespace lexivor {

class ResultPane;

class PaneFill : public QObject {
  Q_OBJECT
 public:
  /// The time a slice aims at, in milliseconds.
  static constexpr double kSliceMs = 8;
  /// The words of a fill's first slice at most: about 50 KB of text, well under a millisecond.
  static constexpr size_t kFirstSliceWords = 4 * 1024;

  explicit PaneFill(ResultPane* pane, QObject* parent = nullptr);

  /// Replaces the pane's text by the accepted words of `result`, each followed by a line end:
  /// the first slice at once, the others each time the event loop turns. A result with no
  /// word empties the pane and is filled at once.
  void Start(std::shared_ptr<const SearchResult> result);
  /// Drops the rest of the fill under way; the pane keeps the words it has been given.
  void Cancel();
  /// Whether a fill is under way.
  bool Running() const { return result_ != nullptr; }
  /// While `timer` is active, a slice waits for the next turn: what the timer starts (a
  /// search) goes first, and no turn of the event loop holds both.
  void GiveWayTo(const QTimer* timer) { givesWayTo_ = timer; }

 signals:
  /// Every word of the result started last is in the pane.
  void filled();

 private:
  void NextSlice();
  /// The words of the next slice, scaled from the `words` that took `ms`.
  static size_t NextSliceWords(size_t words, double ms);

  ResultPane* pane_;
  std::shared_ptr<const SearchResult> result_;
  size_t next_ = 0;  ///< the first accepted word not yet in the pane
  size_t sliceWords_ = 4 * kFirstSliceWords;  ///< learnt from the slices' times, fill after fill
  QTimer turn_;
  const QTimer* givesWayTo_ = nullptr;
};

}  // namespace lexivor
