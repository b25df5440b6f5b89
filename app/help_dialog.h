// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of "Справка" → "Как пользоваться": the program's own Russian page, an HTML
// file among the program's resources with its pictures beside it, shown in a browser that
// follows the page's own links. It is a window of its own, resizable and not modal, so that
// the page can be read while the main window is used.
#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace lexivor {

class HelpDialog : public QDialog {
  Q_OBJECT
 public:
  /// The page in the resources; its pictures are named relative to it.
  static const QUrl kPage;

  explicit HelpDialog(QWidget* parent = nullptr);

  QTextBrowser* Page = nullptr;
};

}  // namespace lexivor
