// SPDX-License-Identifier: GPL-3.0-or-later
// A read of a file on a thread of its own, waited for with the event loop turning: a FIFO no
// program writes to, a device or a slow disk may hold an open or a read for as long as they
// like, and the window goes on repainting and taking input meanwhile. The thread is detached
// and shares only this state with the window, so that a read that never ends neither holds
// the program's exit nor touches a window already gone.
#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace lexivor {

template <typename T>
class BackgroundRead {
 public:
  /// Starts `read` on a thread of its own; it may start before the application object exists.
  explicit BackgroundRead(std::function<T()> read) : state_(std::make_shared<State>()) {
    std::thread([state = state_, read = std::move(read)] {
      std::optional<T> value;
      std::exception_ptr error;
      try {
        value.emplace(read());
      } catch (...) {
        error = std::current_exception();
      }
      const std::lock_guard lock(state->mutex);
      state->value = std::move(value);
      state->error = error;
      state->done = true;
      // Queued: the loop quits on its own thread, once it turns.
      if (state->waiting) QMetaObject::invokeMethod(state->waiting, "quit", Qt::QueuedConnection);
    }).detach();
  }

  /// Turns the event loop until the read is done, then gives what it read or throws what it
  /// threw. Nothing when the loop was told to end first (the program closing): the read is
  /// then left to end, or not, on its own.
  std::optional<T> Wait() {
    std::unique_lock lock(state_->mutex);
    if (!state_->done) {
      QEventLoop loop;
      state_->waiting = &loop;
      lock.unlock();
      loop.exec();
      lock.lock();
      state_->waiting = nullptr;
      if (!state_->done) return std::nullopt;
    }
    if (state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
    return std::exchange(state_->value, std::nullopt);
  }

 private:
  struct State {
    std::mutex mutex;
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    QEventLoop* waiting = nullptr;  ///< the loop of a Wait under way
  };
  std::shared_ptr<State> state_;
};

}  // namespace lexivor
