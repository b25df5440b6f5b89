// SPDX-License-Identifier: GPL-3.0-or-later
// One table of causes; everything else falls back to the system's own words.
#include "error_text.h"

#include <cerrno>

#include "dictionary_encoding.h"
#include "file_error.h"

namespace lexivor {
namespace {

struct Cause {
  int error;
  const char* text;  // UTF-8
};

#ifndef _WIN32
constexpr Cause kCauses[] = {
    {ENOENT, "Файл не найден"},
    {ENOTDIR, "Путь к файлу не найден"},
    {EACCES, "Нет доступа к файлу"},
    {EPERM, "Нет доступа к файлу"},
    {EISDIR, "Это папка, а не файл"},
    {EFBIG, "Файл слишком велик"},
    {EOVERFLOW, "Файл слишком велик"},
    {EIO, "Ошибка ввода-вывода"},
    {ENOMEM, "Недостаточно памяти"},
    {ENOSPC, "На диске нет места"},
    {EDQUOT, "Превышена дисковая квота"},
    {EROFS, "Диск доступен только для чтения"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много уровней символических ссылок"},
    {ENXIO, "Нет такого устройства или адреса"},  // a socket, a device not there
    {ENODEV, "Нет такого устройства"},
    {ETXTBSY, "Файл занят"},
    {EBUSY, "Устройство или ресурс заняты"},
    {EAGAIN, "Ресурс временно недоступен"},
    {EMFILE, "Слишком много открытых файлов"},
    {ENFILE, "Слишком много открытых файлов в системе"},
    {EDQUOT, "Превышена дисковая квота"},
    {EEXIST, "Файл уже существует"},
    {EINVAL, "Недопустимый аргумент"},
    {EOPNOTSUPP, "Операция не поддерживается"},
    {EPIPE, "Обрыв канала"},
    {ESTALE, "Файл на сетевом диске больше не доступен"},
};
#endif

}  // namespace

QString RussianSystemErrorText(int error) {
#ifndef _WIN32
  for (const Cause& cause : kCauses)
    if (cause.error == error) return QString::fromUtf8(cause.text);
#else
  (void)error;
#endif
  return {};
}

QString ErrorBoxText(const std::exception& error) {
  if (const auto* file = dynamic_cast<const FileError*>(&error); file && file->SystemError() != 0) {
    const QString russian = RussianSystemErrorText(file->SystemError());
    if (!russian.isEmpty()) return QString::fromLocal8Bit(file->Frame().c_str()) + russian;
  }
  if (const auto* encoding = dynamic_cast<const EncodingError*>(&error))
    return QStringLiteral("Словарь в кодировке UTF-8 содержит в строке %1 знак, которого нет в кодировке Windows-1251")
        .arg(encoding->Line());
  return QString::fromLocal8Bit(error.what());
}

}  // namespace lexivor
