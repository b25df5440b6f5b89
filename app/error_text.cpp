// SPDX-License-Identifier: GPL-3.0-or-later
// The engine words a file's failure (russian_reasons.h); the window only converts it.
#include "error_text.h"

#include "dictionary_encoding.h"
#include "file_error.h"
#include "russian_reasons.h"

namespace lexivor {

QString RussianSystemErrorText(int error) { return QString::fromUtf8(RussianReason(error).c_str()); }

QString ErrorBoxText(const std::exception& error) {
  if (const auto* file = dynamic_cast<const FileError*>(&error))
    return QString::fromLocal8Bit(InRussianWords(*file).c_str());
  if (const auto* encoding = dynamic_cast<const EncodingError*>(&error))
    return QStringLiteral("Словарь в кодировке UTF-8 содержит в строке %1 знак, которого нет в кодировке Windows-1251")
        .arg(encoding->Line());
  return QString::fromLocal8Bit(error.what());
}

}  // namespace lexivor
