// SPDX-License-Identifier: GPL-3.0-or-later
// The busy cursor of a search as a scope guard: whatever way the search ends, a thrown
// error included, leaving the scope sets the cursor back.
#pragma once

#include <QApplication>
#include <QCursor>

namespace lexivor {

/// Shows the application-wide hourglass while it lives.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace lexivor
