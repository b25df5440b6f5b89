// Reading a whole file in one piece. On Windows the file is opened with reading shared and
// writing denied to others, so a file another program holds open for writing fails to
// open; POSIX has no such mandatory sharing mode and reads the file as it is.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>

#include "file_error.h"
#include "word_list.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexivor {
namespace {

// Words are addressed by 32-bit offsets.
constexpr uint64_t kMaxFileSize = std::numeric_limits<uint32_t>::max();

#ifdef _WIN32
constexpr int kTooLarge = ERROR_FILE_TOO_LARGE;
constexpr int kNoMemory = ERROR_NOT_ENOUGH_MEMORY;

std::string ReadAll(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw OpenError(path, static_cast<int>(GetLastError()));
  struct Closer {
    HANDLE h;
    ~Closer() { CloseHandle(h); }
  } closer{file};
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) throw OpenError(path, static_cast<int>(GetLastError()));
  if (static_cast<uint64_t>(size.QuadPart) > kMaxFileSize) throw OpenError(path, kTooLarge);
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    if (!ReadFile(file, bytes.data() + done, want, &got, nullptr)) throw OpenError(path, static_cast<int>(GetLastError()));
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}
#else
constexpr int kTooLarge = EFBIG;
constexpr int kNoMemory = ENOMEM;

std::string ReadAll(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw OpenError(path, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw OpenError(path, errno);
  if (S_ISDIR(st.st_mode)) throw OpenError(path, EISDIR);
  if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kMaxFileSize) throw OpenError(path, kTooLarge);

  // Regular files are read at their size (one byte more, to see the end without growing);
  // pipes and devices until their end.
  std::string bytes(S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : 1 << 16, '\0');
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() >= kMaxFileSize) throw OpenError(path, kTooLarge);
      bytes.resize(std::min<uint64_t>(bytes.size() * 2 + 4096, kMaxFileSize + 1));
    }
    ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw OpenError(path, errno);
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  if (done > kMaxFileSize) throw OpenError(path, kTooLarge);
  bytes.resize(done);
  return bytes;
}
#endif

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  try {
    return ReadAll(path);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, kNoMemory);
  }
}

}  // namespace lexivor
