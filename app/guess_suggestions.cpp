// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's thread: it copies nothing it shares with the window but the search's result
// (whose list it keeps alive), the rules for a guess and the scores and book it weights by
// (read only, and kept alive by it too), and hands its answer back as
// a queued call, which the window takes only from the job it still waits for.
#include "guess_suggestions.h"

#include <chrono>

#include "cp1251_text.h"

namespace lexivor {

struct GuessSuggestions::Job {
  Job(const GuessRules& rules, const SearchResult& found, bool hard, std::shared_future<CommonnessRead> weighting)
      : rules(rules), found(found), hard(hard), weighting(std::move(weighting)) {}
  GuessRules rules;
  SearchResult found;
  bool hard;
  std::shared_future<CommonnessRead> weighting;
  std::atomic<bool> cancel{false};
};

namespace {

// The scores the job weights by, waited for a millisecond at a time so that a cancel stops
// the wait too; nothing when cancelled.
std::optional<CommonnessRead> AwaitScores(const std::shared_future<CommonnessRead>& read, const std::atomic<bool>& cancel) {
  if (!read.valid()) return CommonnessRead{};
  while (read.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
    if (cancel) return std::nullopt;
  return read.get();
}

}  // namespace

GuessSuggestions::GuessSuggestions(QObject* parent) : QObject(parent) {}

GuessSuggestions::~GuessSuggestions() { Cancel(); }

void GuessSuggestions::Start(const GuessRules& rules, const SearchResult& found, bool hard,
                             std::shared_future<CommonnessRead> weighting) {
  Cancel();
  auto job = std::make_shared<Job>(rules, found, hard, std::move(weighting));
  job_ = job;
  running_ = true;
  thread_ = std::thread([this, job] {
    const std::optional<CommonnessRead> weighting = AwaitScores(job->weighting, job->cancel);
    if (!weighting) return;
    const std::optional<NextGuesses> next =
        SuggestGuesses(job->rules, job->found,
                       {.best = kShown,
                        .hard = job->hard,
                        .cancel = &job->cancel,
                        .commonness = weighting->scores,
                        .book = weighting->book});
    if (!next || job->cancel) return;
    std::vector<Suggestion> best;
    for (const SuggestedGuess& guess : next->best)
      best.push_back({FromCp1251(guess.word), QString::fromStdString(guess.expectedLeft), guess.candidate});
    QMetaObject::invokeMethod(
        this,
        [this, job, best = std::move(best), refusal = next->refusal]() mutable { Finish(job, std::move(best), refusal); },
        Qt::QueuedConnection);
  });
}

void GuessSuggestions::Finish(const std::shared_ptr<Job>& job, std::vector<Suggestion> best,
                              NextGuesses::Refusal refusal) {
  if (job != job_) return;  // a later start or a cancel came first
  if (thread_.joinable()) thread_.join();
  running_ = false;
  emit ranked(best, refusal);
}

void GuessSuggestions::Cancel() {
  if (job_) job_->cancel = true;
  if (thread_.joinable()) thread_.join();
  job_.reset();
  running_ = false;
}

}  // namespace lexivor
