// SPDX-License-Identifier: GPL-3.0-or-later
// The note of a dictionary file read again is shown over the panels as the load's notes are,
// for less time: under it are the counts of the search just made.
#include "pane_sink.h"

#include <QLabel>
#include <QStatusBar>

#include "cp1251_text.h"
#include "report.h"
#include "result_pane.h"

namespace lexivor {

void PaneSink::ClearPane() {
  if (words_ == Words::AtOnce) busy_.emplace();
  pane_->Clear();
  // The count of the words just taken away; a run that then fails (a dictionary file that
  // can no longer be read) leaves no count of a result it did not find.
  panel1_->clear();
}

void PaneSink::Present(const SearchResult& result, const std::string& status0, const std::string& status1) {
  if (words_ == Words::AtOnce) pane_->SetUtf8(WordsUtf8(result));
  if (result.slovarReread)
    status_->showMessage(RereadNote(), kRereadNoteShownMs);
  else
    status_->clearMessage();
  panel0_->setText(FromCp1251(status0));
  panel1_->setText(FromCp1251(status1));
}

QString PaneSink::RereadNote() { return QStringLiteral("Файл словаря изменился на диске и прочитан заново"); }

}  // namespace lexivor
