// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu: how the window shows a search's words. "Длинные слова первыми" orders them
// longest first (dictionary order within a length) from the next search on; the report is
// the same either way. "Искать сразу" searches on every change of a condition (see
// sort_form_live.cpp). Nothing is stored between runs: both start unchecked every time.
#include <QAction>
#include <QMenu>

#include "sort_form.h"

namespace lexivor {

void TSortForm::BuildViewMenu() {
  N9 = new QMenu(QStringLiteral("&Вид"), this);
  N9->setObjectName("N9");
  MenuLongFirst = N9->addAction(QStringLiteral("&Длинные слова первыми"));
  MenuLongFirst->setCheckable(true);
  MenuLiveSearch = N9->addAction(QStringLiteral("&Искать сразу"));
  MenuLiveSearch->setCheckable(true);
}

void TSortForm::MenuLongFirstClick() {
  engine_.SetOrder(MenuLongFirst->isChecked() ? ResultOrder::LongestFirst : ResultOrder::Dictionary);
}

}  // namespace lexivor
