// SPDX-License-Identifier: GPL-3.0-or-later
// One table of causes; everything else keeps the system's own words.
#include "russian_reasons.h"

#include <cerrno>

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
    {EEXIST, "Файл уже существует"},
    {EINVAL, "Недопустимый аргумент"},
    {EOPNOTSUPP, "Операция не поддерживается"},
    {EPIPE, "Обрыв канала"},
    {ESTALE, "Файл на сетевом диске больше не доступен"},
};
#endif

}  // namespace

std::string RussianReason(int error) {
#ifndef _WIN32
  for (const Cause& cause : kCauses)
    if (cause.error == error) return cause.text;
#else
  (void)error;
#endif
  return {};
}

std::string InRussianWords(const FileError& error) {
  // Only where no Windows is: elsewhere the system's narrow encoding is UTF-8, as the table is.
  const std::string reason = error.SystemError() != 0 ? RussianReason(error.SystemError()) : std::string();
  return reason.empty() ? std::string(error.what()) : error.Frame() + reason;
}

}  // namespace lexivor
