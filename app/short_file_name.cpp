// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a path down to its short name. The path is cut as UTF-8, whose separators are the
// ASCII bytes themselves.
#include "short_file_name.h"

#include <string>

namespace lexivor {

QString ShortFileName(const QString& path, std::string_view separators) {
  const std::string utf8 = path.toStdString();
  const size_t start = FileNameStart(utf8, separators);
  const size_t extension = ExtensionStart(utf8, separators);
  const size_t end = extension == std::string::npos ? utf8.size() : extension;
  return QString::fromStdString(utf8.substr(start, end - start));
}

}  // namespace lexivor
