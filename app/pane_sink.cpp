// SPDX-License-Identifier: GPL-3.0-or-later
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
}

void PaneSink::Present(const SearchResult& result, const std::string& status0, const std::string& status1) {
  if (words_ == Words::AtOnce) pane_->SetUtf8(WordsUtf8(result));
  status_->clearMessage();
  panel0_->setText(FromCp1251(status0));
  panel1_->setText(FromCp1251(status1));
}

}  // namespace lexivor
