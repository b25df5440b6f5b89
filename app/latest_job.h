// SPDX-License-Identifier: GPL-3.0-or-later
// Work for a page, done off the window's thread one job at a time, where only the latest job
// asked for counts: a job asked for while another runs waits in its place, replacing any job
// already waiting, so that a burst of keys runs the first and the last. The move finders take
// no stop flag, so a job under way is left to end and its answer dropped, never waited for.
// The thread is detached and shares only this state, so that a page closed meanwhile is
// neither held nor touched.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

namespace lexivor {

class LatestJob {
 public:
  /// What a job gives back: what the page does with its answer, on the page's thread.
  using Answer = std::function<void()>;
  using Work = std::function<Answer()>;

  /// Answers go to `receiver`'s thread, and stop when this is destroyed.
  explicit LatestJob(QObject* receiver) : state_(std::make_shared<State>()) { state_->receiver = receiver; }
  ~LatestJob() {
    const std::lock_guard lock(state_->mutex);
    state_->receiver = nullptr;
  }
  LatestJob(const LatestJob&) = delete;
  LatestJob& operator=(const LatestJob&) = delete;

  /// Runs `work` once the job under way, if any, has ended; the answer of every job asked
  /// for before it is dropped.
  void Run(Work work) {
    const std::lock_guard lock(state_->mutex);
    const unsigned number = ++state_->latest;
    if (state_->running) {
      state_->waiting.emplace(number, std::move(work));
      return;
    }
    state_->running = true;
    std::thread(Loop, state_, number, std::move(work)).detach();
  }
  /// Drops the answer of every job asked for so far.
  void Drop() {
    const std::lock_guard lock(state_->mutex);
    ++state_->latest;
    state_->waiting.reset();
  }
  /// Whether a job is under way or waiting.
  bool Busy() const {
    const std::lock_guard lock(state_->mutex);
    return state_->running;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    QObject* receiver = nullptr;
    unsigned latest = 0;
    bool running = false;
    std::optional<std::pair<unsigned, Work>> waiting;
  };

  static void Loop(std::shared_ptr<State> state, unsigned number, Work work) {
    for (;;) {
      Answer answer;
      try {
        answer = work();
      } catch (...) {  // a job tells its own faults in its answer; anything else ends no program
      }
      std::unique_lock lock(state->mutex);
      if (answer && state->receiver && number == state->latest)
        // Checked again on arrival: a later job may have been asked for after this was sent.
        QMetaObject::invokeMethod(
            state->receiver,
            [state, number, answer = std::move(answer)] {
              std::unique_lock arrived(state->mutex);
              if (number != state->latest) return;
              arrived.unlock();
              answer();
            },
            Qt::QueuedConnection);
      if (!state->waiting) {
        state->running = false;
        return;
      }
      std::tie(number, work) = std::move(*state->waiting);
      state->waiting.reset();
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace lexivor
