// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a path down to its short name.
#include "short_file_name.h"

namespace lexivor {

QString PathSeparators() {
#ifdef _WIN32
  return QStringLiteral("\\:/");
#else
  return QStringLiteral("/");
#endif
}

QString ShortFileName(const QString& path, const QString& separators) {
  qsizetype lastSeparator = -1;
  for (QChar separator : separators) lastSeparator = std::max(lastSeparator, path.lastIndexOf(separator));
  QString name = path.mid(lastSeparator + 1);
  const qsizetype dot = name.lastIndexOf('.');
  if (dot >= 0) name.truncate(dot);
  return name;
}

}  // namespace lexivor
