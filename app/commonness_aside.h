// SPDX-License-Identifier: GPL-3.0-or-later
// The scores of the commonness file beside the built-in dictionaries, read on a thread of its
// own the first time they are asked for: the file holds a score for each of a million words
// and takes a tenth of a second to read, which the games dialog must not spend on its own
// thread. Until they are read, and for good when the file is missing or unreadable, there are
// none, and a list stays in dictionary order.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <thread>

#include "commonness.h"

namespace lexivor {

class CommonnessAside : public QObject {
  Q_OBJECT
 public:
  /// The scores of the file at `path` (the system's encoding), not read yet.
  explicit CommonnessAside(std::string path, QObject* parent = nullptr);
  /// Waits for a read under way: it touches this object when it ends.
  ~CommonnessAside() override;

  /// The scores once read, else null; the first call starts the read.
  const Commonness* Scores();

 signals:
  /// The scores were read: a list shown meanwhile may be ordered by them now.
  void ready();

 private:
  std::string path_;
  std::thread thread_;
  bool started_ = false;
  std::shared_ptr<const Commonness> scores_;
};

}  // namespace lexivor
