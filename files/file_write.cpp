// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes through QSaveFile, with the system's own description of a failure.
// QSaveFile words its errors itself and about its temporary file, and it gives the target
// its name even when the last flush of its buffer failed, so every step is checked here:
// each write, an explicit flush and sync, then the commit; the error number is taken from
// the system right after the failed step.
#include "file_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdint>

#include "file_error.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace lexivor {
namespace {

#ifdef _WIN32
constexpr int kIsFolder = ERROR_ACCESS_DENIED;
constexpr int kNotWritable = ERROR_ACCESS_DENIED;
constexpr int kUnknown = ERROR_CANNOT_MAKE;
constexpr int kUnknownWrite = ERROR_WRITE_FAULT;
void ClearSystemError() { SetLastError(0); }
int SystemError() { return static_cast<int>(GetLastError()); }
#else
constexpr int kIsFolder = EISDIR;
constexpr int kNotWritable = EACCES;
constexpr int kUnknown = EIO;
constexpr int kUnknownWrite = EIO;
void ClearSystemError() { errno = 0; }
int SystemError() { return errno; }
#endif

std::string Local(const QString& target) { return QFile::encodeName(target).toStdString(); }

FileError CreateError(const QString& target, int error) {
  return FileError("Cannot create file \"" + FullPath(Local(target)) + "\". ", error != 0 ? error : kUnknown);
}

// Bytes that did not reach the disk after the file was created: the target's name (never
// the temporary file's) and the reason, as the create error frames it.
FileError WriteError(const QString& target, int error) {
  return FileError("Cannot write file \"" + FullPath(Local(target)) + "\". ", error != 0 ? error : kUnknownWrite);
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
  throw CreateError(target, error);
}

// Asks the system to put the written bytes on the disk. A file system that stores them only
// now (a network share, a quota counted late) reports a full disk here; QSaveFile's own
// sync does not look at the answer. A file that cannot be synced at all is no failure.
bool SyncToDisk(QSaveFile& file) {
  const int fd = file.handle();
  if (fd < 0) return true;
#ifdef _WIN32
  // Qt lends the file's Windows handle as a C runtime descriptor, and keeps owning it.
  const intptr_t handle = _get_osfhandle(fd);
  if (handle == -1) return true;
  if (FlushFileBuffers(reinterpret_cast<HANDLE>(handle))) return true;
  const DWORD error = GetLastError();
  return error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION;
#else
  if (fsync(fd) == 0) return true;
  return errno == EINVAL || errno == ENOTSUP;
#endif
}

// Hands the bytes to `file` in pieces, since one call takes at most qint64 and may write
// less. Small pieces only fill Qt's buffer, so success here is not yet success on disk.
void WriteAll(QSaveFile& file, const QString& target, std::string_view bytes) {
  const char* data = bytes.data();
  qint64 left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    ClearSystemError();
    const qint64 written = file.write(data, left);
    if (written <= 0 || file.error() != QFileDevice::NoError) throw WriteError(target, SystemError());
    data += written;
    left -= written;
  }
}

// Empties Qt's buffer into the file and the file onto the disk.
void FlushAll(QSaveFile& file, const QString& target) {
  ClearSystemError();
  if (!file.flush() || file.error() != QFileDevice::NoError) throw WriteError(target, SystemError());
  ClearSystemError();
  if (!SyncToDisk(file)) throw WriteError(target, SystemError());
}

}  // namespace

void WriteFileBytes(const QString& target, std::string_view bytes) {
  QSaveFile file(target);
  OpenForWriting(file, target);
  try {
    WriteAll(file, target, bytes);
    FlushAll(file, target);
  } catch (const FileError&) {
    // Without a commit the temporary file goes with `file`, and the target is untouched.
    file.cancelWriting();
    throw;
  }
  // commit() gives the file its name; on failure it removes the temporary file. The name
  // may be refused only now (Linux creates the file unnamed and links it at the end), and
  // that is a failure to create, not to write.
  ClearSystemError();
  if (file.commit()) return;
  const int error = SystemError();
  if (file.error() == QFileDevice::RenameError) throw CreateError(target, error);
  throw WriteError(target, error);
}

}  // namespace lexivor
