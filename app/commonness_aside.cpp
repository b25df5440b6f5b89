// SPDX-License-Identifier: GPL-3.0-or-later
// The read hands its scores back as a queued call, so that they are set, and told, on the
// window's thread, and to the rankings through a future; a file that cannot be read leaves no
// scores and tells nothing, and no book is looked for without them (the tool, too, takes the
// book only with the scores it was made for).
#include "commonness_aside.h"

#include <QMetaObject>
#include <exception>
#include <filesystem>

#include "local_path.h"

namespace lexivor {
namespace {

std::shared_ptr<const OpeningBook> BookBeside(const std::string& scoresPath) {
  const std::filesystem::path book = FromLocalPath(scoresPath).parent_path() / kOpeningBookFileName;
  std::error_code error;
  return std::filesystem::exists(book, error) ? OpeningBook::ReadFile(book) : nullptr;
}

}  // namespace

CommonnessAside::CommonnessAside(std::string path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

CommonnessAside::~CommonnessAside() {
  if (thread_.joinable()) thread_.join();
}

std::shared_future<CommonnessRead> CommonnessAside::Read() {
  if (!started_) {
    started_ = true;
    thread_ = std::thread([this] {
      CommonnessRead read;
      try {
        read.scores = Commonness::ReadFile(path_);
        if (read.scores->size() == 0) read.scores.reset();
        if (read.scores) read.book = BookBeside(path_);
      } catch (const std::exception&) {
        read = {};  // no file beside the dictionaries: the lists keep their own order
      }
      promise_.set_value(read);
      if (!read.scores) return;
      QMetaObject::invokeMethod(
          this,
          [this, scores = std::move(read.scores)]() mutable {
            scores_ = std::move(scores);
            emit ready();
          },
          Qt::QueuedConnection);
    });
  }
  return read_;
}

const Commonness* CommonnessAside::Scores() {
  Read();
  return scores_.get();
}

}  // namespace lexivor
