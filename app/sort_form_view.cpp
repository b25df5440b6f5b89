// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu: how the window shows a search's words. "Длинные слова первыми" orders them
// longest first (dictionary order within a length), "Частые слова первыми" most common first
// (dictionary order among equal scores), one of them at a time or neither, from the next
// search on; the report is the same whatever the order. The scores are those of the file
// beside the built-in dictionaries: without it the item is greyed out and its tool tip says
// why, rather than a dictionary order passing for the common one; they are read when the
// item is first checked. "Искать сразу" searches on every change of a condition (see
// sort_form_live.cpp). Nothing is stored between runs: all start unchecked every time.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <stdexcept>

#include "built_in_dictionaries.h"
#include "commonness.h"
#include "local_path.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::BuildViewMenu() {
  N9 = new QMenu(QStringLiteral("&Вид"), this);
  N9->setObjectName("N9");
  N9->setToolTipsVisible(true);
  MenuLongFirst = N9->addAction(QStringLiteral("&Длинные слова первыми"));
  MenuLongFirst->setCheckable(true);
  MenuCommonFirst = N9->addAction(QStringLiteral("&Частые слова первыми"));
  MenuCommonFirst->setCheckable(true);
  auto* orders = new QActionGroup(this);
  orders->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  orders->addAction(MenuLongFirst);
  orders->addAction(MenuCommonFirst);
  MenuLiveSearch = N9->addAction(QStringLiteral("&Искать сразу"));
  MenuLiveSearch->setCheckable(true);
  SetCommonnessFile(LocalPath(BuiltInCommonnessPath()));
}

void TSortForm::SetCommonnessFile(const std::string& path) {
  commonnessFile_ = path;
  commonnessRead_ = false;
  const QString name = QFileInfo(QString::fromLocal8Bit(path)).fileName();
  const bool there = QFileInfo::exists(QString::fromLocal8Bit(path));
  if (!there) MenuCommonFirst->setChecked(false);
  MenuCommonFirst->setEnabled(there);
  const QString missing = QStringLiteral("Нет файла частотности слов %1: порядок по частоте недоступен");
  MenuCommonFirst->setToolTip(there ? QString() : missing.arg(name));
}

void TSortForm::MenuOrderClick() {
  if (MenuCommonFirst->isChecked() && !commonnessRead_) {
    try {
      auto commonness = Commonness::ReadFile(commonnessFile_);
      if (commonness->size() == 0)  // in the system's encoding, as the error box reads a message
        throw std::runtime_error(QStringLiteral("Файл «%1» не является списком частотности слов")
                                     .arg(QString::fromLocal8Bit(commonnessFile_))
                                     .toLocal8Bit()
                                     .toStdString());
      engine_.SetCommonness(std::move(commonness));
      commonnessRead_ = true;
    } catch (...) {
      MenuCommonFirst->setChecked(false);  // the order stays the one before
      throw;
    }
  }
  engine_.SetOrder(MenuLongFirst->isChecked()     ? ResultOrder::LongestFirst
                   : MenuCommonFirst->isChecked() ? ResultOrder::CommonFirst
                                                  : ResultOrder::Dictionary);
}

}  // namespace lexivor
