// SPDX-License-Identifier: GPL-3.0-or-later
// What a search of the window shows while its time runs: the emptied pane, then the two
// counts in the status bar. A search shown at once also sets the busy cursor from the moment
// the checks have passed and puts the accepted words into the pane in one piece; a search
// shown as the user clicks ("Искать сразу") leaves the words to PaneFill and the cursor alone.
// A search that found the dictionary file changed on disk, and took its new content, says so.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "busy_cursor.h"
#include "search_engine.h"

class QLabel;
class QStatusBar;

namespace lexivor {

class ResultPane;

class PaneSink : public SearchSink {
 public:
  enum class Words { AtOnce, Later };

  PaneSink(Words words, ResultPane* pane, QStatusBar* status, QLabel* panel0, QLabel* panel1)
      : words_(words), pane_(pane), status_(status), panel0_(panel0), panel1_(panel1) {}

  void ClearPane() override;
  void Present(const SearchResult& result, const std::string& status0, const std::string& status1) override;

  /// The status bar's note of a search that read a changed dictionary file again.
  static QString RereadNote();
  static constexpr int kRereadNoteShownMs = 5000;

 private:
  Words words_;
  ResultPane* pane_;
  QStatusBar* status_;
  QLabel* panel0_;
  QLabel* panel1_;
  std::optional<BusyCursor> busy_;  ///< held until the sink goes, after the report
};

}  // namespace lexivor
