// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_path.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lexivor {

// On Windows the path passes through QString, and characters the 8-bit encoding lacks are lost;
// elsewhere the native bytes pass unchanged both ways, whatever their encoding.
std::string LocalPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QFile::encodeName(QString::fromStdWString(path.wstring())).toStdString();
#else
  return path.native();
#endif
}

std::filesystem::path FromLocalPath(const std::string& path) {
#ifdef _WIN32
  return QFile::decodeName(QByteArray::fromStdString(path)).toStdWString();
#else
  return path;
#endif
}

}  // namespace lexivor
