// SPDX-License-Identifier: GPL-3.0-or-later
// The scores of the commonness file beside the built-in dictionaries, and the opening book
// beside them, read on a thread of their own the first time they are asked for: the file
// holds a score for each of a million words and takes a tenth of a second to read, which the
// games dialog must not spend on its own thread. Until they are read, and for good when the
// file is missing or unreadable, there are none: a list stays in dictionary order. A ranking
// of guesses waits for them on its own thread, and without them ranks as if every word were
// as likely, as lexivor-cli does without the file.
#pragma once

#include <QObject>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "commonness.h"
#include "opening_book.h"

namespace lexivor {

/// What the read gives: the scores and the book beside them, either or both null.
struct CommonnessRead {
  std::shared_ptr<const Commonness> scores;
  std::shared_ptr<const OpeningBook> book;
};

class CommonnessAside : public QObject {
  Q_OBJECT
 public:
  /// The scores of the file at `path` (the system's encoding), not read yet.
  explicit CommonnessAside(std::string path, QObject* parent = nullptr);
  /// Waits for a read under way: it touches this object when it ends.
  ~CommonnessAside() override;

  /// The scores once read, else null; the first call starts the read.
  const Commonness* Scores();
  /// The scores and the book as a ranking thread waits for them (a tenth of a second at
  /// most, the first time); the first call starts the read.
  std::shared_future<CommonnessRead> Read();

 signals:
  /// The scores were read: a list shown meanwhile may be ordered by them now.
  void ready();

 private:
  std::string path_;
  std::thread thread_;
  bool started_ = false;
  std::promise<CommonnessRead> promise_;
  std::shared_future<CommonnessRead> read_ = promise_.get_future().share();
  std::shared_ptr<const Commonness> scores_;
};

}  // namespace lexivor
