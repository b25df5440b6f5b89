// SPDX-License-Identifier: GPL-3.0-or-later
// The size and date columns of Qt's own file dialog in the program's language. Qt writes them
// in the system's locale (an English "2 Jan 2027" under LANG=C), whatever the default locale
// the program sets for every other text; a proxy between the dialog and its file model
// writes them in the default locale instead.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace lexivor {

class FileDialogColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

/// Puts the proxy between `dialog` and its file model (the platform's own dialog, where one is
/// used, writes its columns itself).
void WriteColumnsInDefaultLocale(QFileDialog* dialog);

}  // namespace lexivor
