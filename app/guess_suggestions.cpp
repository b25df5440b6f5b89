// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's thread: it copies nothing it shares with the window but the list it keeps
// alive, and hands its answer back as a queued call, which the window takes only from the job
// it still waits for.
#include "guess_suggestions.h"

#include <algorithm>

#include "cp1251_text.h"
#include "guess_ranker.h"

namespace lexivor {

struct GuessSuggestions::Job {
  std::shared_ptr<const WordList> source;
  std::vector<uint32_t> found;
  YoFold fold = YoFold::Apart;
  std::atomic<bool> cancel{false};
};

namespace {

std::vector<std::string_view> Candidates(const WordList& source, const std::vector<uint32_t>& found, YoFold fold) {
  std::vector<std::string_view> words;
  words.reserve(found.size());
  for (uint32_t at : found) words.push_back(source[at]);
  return DistinctWords(words, fold);
}

}  // namespace

GuessSuggestions::GuessSuggestions(QObject* parent) : QObject(parent) {}

GuessSuggestions::~GuessSuggestions() { Cancel(); }

void GuessSuggestions::Start(std::shared_ptr<const WordList> source, std::vector<uint32_t> found, YoFold fold) {
  Cancel();
  auto job = std::make_shared<Job>();
  job->source = std::move(source);
  job->found = std::move(found);
  job->fold = fold;
  job_ = job;
  running_ = true;
  thread_ = std::thread([this, job] {
    const std::vector<std::string_view> candidates = Candidates(*job->source, job->found, job->fold);
    std::vector<Suggestion> best;
    // Words of different lengths (a mask with '*') have no next guess to rank.
    const bool oneLength = std::all_of(candidates.begin(), candidates.end(),
                                       [&](std::string_view w) { return w.size() == candidates.front().size(); });
    if (!candidates.empty() && oneLength && !job->cancel) {
      const std::vector<std::string_view> pool = GuessPool(*job->source, candidates.front().size(), job->fold);
      const auto ranking =
          RankGuesses(pool, candidates, {.fold = job->fold, .best = kShown, .cancel = &job->cancel});
      if (!ranking) return;
      for (const GuessScore& score : ranking->best)
        best.push_back({FromCp1251(std::string(pool[score.guess])), QString::fromStdString(ExpectedLeftText(score, candidates.size())),
                        score.candidate});
    }
    if (job->cancel) return;
    QMetaObject::invokeMethod(
        this, [this, job, best = std::move(best)]() mutable { Finish(job, std::move(best)); },
        Qt::QueuedConnection);
  });
}

void GuessSuggestions::Finish(const std::shared_ptr<Job>& job, std::vector<Suggestion> best) {
  if (job != job_) return;  // a later start or a cancel came first
  if (thread_.joinable()) thread_.join();
  running_ = false;
  emit ranked(best);
}

void GuessSuggestions::Cancel() {
  if (job_) job_->cancel = true;
  if (thread_.joinable()) thread_.join();
  job_.reset();
  running_ = false;
}

}  // namespace lexivor
