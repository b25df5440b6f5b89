// SPDX-License-Identifier: GPL-3.0-or-later
// The best next guesses of "5 букв" for the words a search found, ranked off the window's
// thread: the ranking takes a good part of a second on a large list, and the window must
// answer meanwhile. A new start, or Cancel, stops the ranking under way (it looks at its flag
// between chunks well under a millisecond), so the window never waits on it; the answer of a
// ranking that was stopped is never shown.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "commonness_aside.h"
#include "next_guesses.h"

namespace lexivor {

class GuessSuggestions : public QObject {
  Q_OBJECT
 public:
  /// One guess worth making: the word, the expected number of candidates left after it with
  /// two decimals, and whether it may itself be the answer.
  struct Suggestion {
    QString word;
    QString expectedLeft;
    bool candidate = false;
  };
  static constexpr size_t kShown = 5;

  explicit GuessSuggestions(QObject* parent = nullptr);
  ~GuessSuggestions() override;

  /// Ranks the next guesses for the words `found` under `rules` (SuggestGuesses: the guesses
  /// are the words of the list searched); in hard mode only those that keep what the rules
  /// reveal. The candidates are weighted as lexivor-cli weights them by default, by the
  /// scores `weighting` gives once read, with the book beside them; without it, or without
  /// scores, every candidate alike.
  void Start(const GuessRules& rules, const SearchResult& found, bool hard = false,
             std::shared_future<CommonnessRead> weighting = {});
  /// Stops the ranking under way; nothing of it is shown.
  void Cancel();
  /// Whether a ranking is under way.
  bool Running() const { return running_; }

 signals:
  /// The ranking ended: the best guesses, best first, or none and why (the engine's refusal).
  void ranked(const std::vector<Suggestion>& best, NextGuesses::Refusal refusal);

 private:
  struct Job;
  void Finish(const std::shared_ptr<Job>& job, std::vector<Suggestion> best, NextGuesses::Refusal refusal);

  std::shared_ptr<Job> job_;
  std::thread thread_;
  bool running_ = false;
};

}  // namespace lexivor
