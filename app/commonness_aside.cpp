// SPDX-License-Identifier: GPL-3.0-or-later
// The read hands its scores back as a queued call, so that they are set, and told, on the
// window's thread; a file that cannot be read leaves no scores and tells nothing.
#include "commonness_aside.h"

#include <QMetaObject>
#include <exception>

namespace lexivor {

CommonnessAside::CommonnessAside(std::string path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

CommonnessAside::~CommonnessAside() {
  if (thread_.joinable()) thread_.join();
}

const Commonness* CommonnessAside::Scores() {
  if (!started_) {
    started_ = true;
    thread_ = std::thread([this] {
      std::shared_ptr<const Commonness> scores;
      try {
        scores = Commonness::ReadFile(path_);
      } catch (const std::exception&) {
        return;  // no file beside the dictionaries: the lists keep their own order
      }
      if (scores->size() == 0) return;
      QMetaObject::invokeMethod(
          this,
          [this, scores = std::move(scores)]() mutable {
            scores_ = std::move(scores);
            emit ready();
          },
          Qt::QueuedConnection);
    });
  }
  return scores_.get();
}

}  // namespace lexivor
