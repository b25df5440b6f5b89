// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes through QSaveFile, with the system's own description of a failure to
// create. QSaveFile words its errors itself and about its temporary file, so the error
// number is taken from the system right after the failed step.
#include "file_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "file_error.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace lexivor {
namespace {

#ifdef _WIN32
constexpr int kIsFolder = ERROR_ACCESS_DENIED;
constexpr int kNotWritable = ERROR_ACCESS_DENIED;
constexpr int kUnknown = ERROR_CANNOT_MAKE;
void ClearSystemError() { SetLastError(0); }
int SystemError() { return static_cast<int>(GetLastError()); }
#else
constexpr int kIsFolder = EISDIR;
constexpr int kNotWritable = EACCES;
constexpr int kUnknown = EIO;
void ClearSystemError() { errno = 0; }
int SystemError() { return errno; }
#endif

FileError CreateError(const QString& target, int error) {
  const std::string path = QFile::encodeName(target).toStdString();
  return FileError("Cannot create file \"" + FullPath(path) + "\". ", error);
}

// Opens `file`; on failure throws the create error with the reason the system gave.
// QSaveFile refuses a folder and an existing read-only file before asking the system.
void OpenForWriting(QSaveFile& file, const QString& target) {
  ClearSystemError();
  if (file.open(QIODevice::WriteOnly)) return;
  const int error = SystemError();
  const QFileInfo info(target);
  if (info.isDir()) throw CreateError(target, kIsFolder);
  if (info.exists() && !info.isWritable()) throw CreateError(target, kNotWritable);
  throw CreateError(target, error != 0 ? error : kUnknown);
}

}  // namespace

void WriteFileBytes(const QString& target, std::string_view bytes) {
  QSaveFile file(target);
  OpenForWriting(file, target);
  // Writes go in pieces, since one call takes at most qint64 and may write less.
  const char* data = bytes.data();
  qint64 left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    const qint64 written = file.write(data, left);
    if (written <= 0) {
      file.cancelWriting();
      throw FileError("Stream write error");
    }
    data += written;
    left -= written;
  }
  // commit() flushes, syncs and gives the file its name; on failure it removes the
  // temporary file. The name may be refused only now (Linux creates the file unnamed and
  // links it at the end), and that is a failure to create, not to write.
  ClearSystemError();
  if (file.commit()) return;
  const int error = SystemError();
  if (file.error() == QFileDevice::RenameError) throw CreateError(target, error != 0 ? error : kUnknown);
  throw FileError("Stream write error");
}

}  // namespace lexivor
