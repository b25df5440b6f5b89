// SPDX-License-Identifier: GPL-3.0-or-later
// The slices go in as the pane's own whole-text and append operations, so wrapping, the
// undo buffer and the view behave as they do for a text set in one piece: the first slice
// replaces the text and shows its beginning, the others are appended without moving the view.
#include "pane_fill.h"

#include <QElapsedTimer>
#include <algorithm>

#include "report.h"
#include "result_pane.h"

namespace lexivor {

PaneFill::PaneFill(ResultPane* pane, QObject* parent) : QObject(parent), pane_(pane) {
  turn_.setSingleShot(true);
  turn_.setInterval(0);
  connect(&turn_, &QTimer::timeout, this, &PaneFill::NextSlice);
}

void PaneFill::Start(std::shared_ptr<const SearchResult> result) {
  Cancel();
  result_ = std::move(result);
  next_ = 0;
  NextSlice();
}

void PaneFill::Cancel() {
  turn_.stop();
  result_.reset();
}

size_t PaneFill::NextSliceWords(size_t words, double ms) {
  // Neither more than twice nor less than a quarter of the last slice: one slice slowed by
  // something else (a paint, another program) does not swing the next far.
  constexpr size_t kFewest = 1024;
  constexpr size_t kMost = 1024 * 1024;
  const double scaled = static_cast<double>(words) * kSliceMs / std::max(ms, 0.01);
  const double bounded = std::clamp(scaled, static_cast<double>(words) / 4, static_cast<double>(words) * 2);
  return std::clamp(static_cast<size_t>(bounded), kFewest, kMost);
}

void PaneFill::NextSlice() {
  if (givesWayTo_ && givesWayTo_->isActive()) {
    turn_.start();
    return;
  }
  const size_t count = result_->AcceptedCount();
  const size_t from = next_;
  const size_t to = std::min(count, from + (from == 0 ? std::min(sliceWords_, kFirstSliceWords) : sliceWords_));
  QElapsedTimer clock;
  clock.start();
  const std::string slice = WordsUtf8(*result_, from, to);
  if (from == 0)
    pane_->SetUtf8(slice);
  else
    pane_->AppendUtf8(slice);
  next_ = to;
  if (next_ == count) {
    result_.reset();
    emit filled();
    return;
  }
  // A first slice is too small for its time to tell the rate: the text set in its place and
  // the view moved to the top weigh as much as its words.
  if (from > 0) sliceWords_ = NextSliceWords(to - from, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  turn_.start();
}

}  // namespace lexivor
