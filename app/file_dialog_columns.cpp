// SPDX-License-Identifier: GPL-3.0-or-later
// The columns are QFileSystemModel's: 0 the name, 1 the size, 2 the kind, 3 the date.
#include "file_dialog_columns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace lexivor {
namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  const QLocale locale;
  if (index.column() == kSizeColumn && !files->isDir(source)) return locale.formattedDataSize(files->size(source));
  if (index.column() == kDateColumn) return locale.toString(files->lastModified(source), QLocale::ShortFormat);
  return QIdentityProxyModel::data(index, role);
}

void WriteColumnsInDefaultLocale(QFileDialog* dialog) { dialog->setProxyModel(new FileDialogColumns(dialog)); }

}  // namespace lexivor
