// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files in one piece or in pieces. On Windows a file is opened with reading shared
// and writing denied to others, so a file another program holds open for writing fails to
// open; POSIX has no such mandatory sharing mode and reads the file as it is.
#include "file_read.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "file_error.h"
#include "task_pool.h"
#include "word_list.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexivor {
namespace {

// Words are addressed by 32-bit offsets.
constexpr uint64_t kMaxFileSize = std::numeric_limits<uint32_t>::max();
// From this size on, an unchanged file is compared by a task pool.
constexpr size_t kSharedFrom = size_t{1} << 20;

// How long a pipe, FIFO or device may stay silent before its reading is refused: a FIFO no
// program has opened for writing would otherwise hold the reader for good.
constexpr std::chrono::milliseconds kQuietLimit{2000};

#ifdef _WIN32
constexpr int kTooLarge = ERROR_FILE_TOO_LARGE;
constexpr int kNoMemory = ERROR_NOT_ENOUGH_MEMORY;

// A file open for reading; every failure throws the open error naming the file. A pipe
// named by its path is refused when it gives no first bytes within kQuietLimit; its writer
// closing it is its end. Standard input is waited for as long as it takes.
class InputFile {
 public:
  explicit InputFile(const std::string& path) : path_(path) {
    if (path == kStandardInput) {
      // Standard input's handle is read as it is: ReadFile knows no text mode.
      file_ = GetStdHandle(STD_INPUT_HANDLE);
      owned_ = false;
      if (file_ == INVALID_HANDLE_VALUE || file_ == nullptr) throw OpenError(path_, ERROR_INVALID_HANDLE);
    } else {
      file_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
      if (file_ == INVALID_HANDLE_VALUE) Fail();
    }
    type_ = GetFileType(file_);
    if (type_ != FILE_TYPE_DISK) return;  // a pipe or a device has no size
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file_, &size)) Fail();
    size_ = static_cast<uint64_t>(size.QuadPart);
    if (size_ > kMaxFileSize) throw OpenError(path_, kTooLarge);
  }
  ~InputFile() {
    if (owned_ && file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// Room to start reading into: a disk file's size and one byte more, to see its end
  /// without growing; for pipes and devices a first guess.
  size_t FirstCapacity() const { return Regular() ? static_cast<size_t>(size_) + 1 : size_t{1} << 16; }
  /// Reads up to `n` bytes; 0 at the end of the file.
  size_t Read(char* into, size_t n) {
    // Only the first read waits with a bound: once bytes came, a writer is there, and a slow
    // one (a network copy) is waited for as any program reading a pipe would.
    if (type_ == FILE_TYPE_PIPE && owned_ && !started_ && !AwaitPipe()) return 0;
    started_ = true;
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(n, size_t{1} << 30));
    if (!ReadFile(file_, into, want, &got, nullptr)) {
      if (GetLastError() == ERROR_BROKEN_PIPE) return 0;  // the writer closed it
      Fail();
    }
    return got;
  }
  /// The size of a file whose bytes can be read at any place (a disk file), or nothing.
  std::optional<uint64_t> PlacedSize() const { return Regular() ? std::optional<uint64_t>(size_) : std::nullopt; }
  /// Reads up to `n` bytes from place `offset` of a disk file; 0 at its end. Only for a file
  /// that is read this way alone (it moves the position Read goes on from).
  size_t ReadAt(uint64_t offset, char* into, size_t n) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(n, size_t{1} << 30));
    if (!ReadFile(file_, into, want, &got, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) return 0;
      Fail();
    }
    return got;
  }
  /// A disk file, read whole; anything else is read up to its first NUL byte.
  bool Regular() const { return type_ == FILE_TYPE_DISK; }
  /// A disk file opened by its name, which a second reading reads from its start again.
  bool Rereadable() const { return Regular() && owned_; }
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail() const { throw OpenError(path_, static_cast<int>(GetLastError())); }

  // Waits until the pipe holds bytes: true then, false at its end. A pipe has no handle to
  // wait on that tells of bytes, so it is looked into every few milliseconds.
  bool AwaitPipe() {
    const auto until = std::chrono::steady_clock::now() + kQuietLimit;
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(file_, nullptr, 0, nullptr, &available, nullptr)) {
        if (GetLastError() == ERROR_BROKEN_PIPE) return false;
        Fail();
      }
      if (available > 0) return true;
      if (std::chrono::steady_clock::now() >= until) throw NoWriterError(path_);
      Sleep(5);
    }
  }

  std::string path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool owned_ = true;
  bool started_ = false;  // the first read is done
  DWORD type_ = FILE_TYPE_UNKNOWN;
  uint64_t size_ = 0;
};
#else
constexpr int kTooLarge = EFBIG;
constexpr int kNoMemory = ENOMEM;

// A file open for reading; every failure throws the open error naming the file. A FIFO is
// opened without waiting for a writer, and the first read of a pipe, FIFO or device named by
// its path waits for bytes (or the end) for no longer than kQuietLimit.
class InputFile {
 public:
  explicit InputFile(const std::string& path) : path_(path) {
    if (path == kStandardInput) {
      fd_ = STDIN_FILENO;
      owned_ = false;
    } else {
      // Opening a FIFO without O_NONBLOCK waits until some program opens it for writing.
      fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      if (fd_ < 0) throw OpenError(path_, errno);
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno);
    if (S_ISDIR(st.st_mode)) Fail(EISDIR);
    regular_ = S_ISREG(st.st_mode);
    fifo_ = S_ISFIFO(st.st_mode);
    // A regular file reads in blocking mode again (some file systems would honour the flag).
    if (regular_ && owned_) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    size_ = regular_ ? static_cast<uint64_t>(st.st_size) : 0;
    if (size_ > kMaxFileSize) Fail(kTooLarge);
  }
  ~InputFile() {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// Room to start reading into: a regular file's size and one byte more, to see its end
  /// without growing; for pipes and devices a first guess.
  size_t FirstCapacity() const { return regular_ ? static_cast<size_t>(size_) + 1 : size_t{1} << 16; }
  /// Reads up to `n` bytes; 0 at the end of the file.
  size_t Read(char* into, size_t n) {
    // Only the first read of a file named by its path waits with a bound: once bytes came, a
    // writer is there, and a slow one (a network copy) is waited for as any program reading a
    // pipe would; standard input is the user's own pipe or terminal, waited for as grep does.
    if (!regular_ && owned_ && !started_) AwaitBytes(kQuietLimit);
    started_ = true;
    for (;;) {
      const ssize_t got = ::read(fd_, into, n);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno == EAGAIN || errno == EWOULDBLOCK)
        AwaitBytes(std::nullopt);  // a FIFO opened without blocking, between two writes
      else if (errno != EINTR)
        Fail(errno);
    }
  }
  /// The size of a file whose bytes can be read at any place (a regular file), or nothing.
  std::optional<uint64_t> PlacedSize() const { return regular_ ? std::optional<uint64_t>(size_) : std::nullopt; }
  /// Reads up to `n` bytes from place `offset` of a regular file; 0 at its end.
  size_t ReadAt(uint64_t offset, char* into, size_t n) {
    for (;;) {
      const ssize_t got = ::pread(fd_, into, n, static_cast<off_t>(offset));
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) Fail(errno);
    }
  }
  /// A regular file, read whole; anything else is read up to its first NUL byte.
  bool Regular() const { return regular_; }
  /// A regular file opened by its name, which a second reading reads from its start again
  /// (standard input would go on from where the first left off).
  bool Rereadable() const { return regular_ && owned_; }
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail(int error) const { throw OpenError(path_, error); }

  // Waits until a read returns at once: bytes, the end or an error. A FIFO that no program
  // has opened for writing shows none of them (Linux keeps back its hang-up until a writer
  // has come and gone), so it is refused when the time is up.
  // Without a limit it waits as long as it takes.
  void AwaitBytes(std::optional<std::chrono::milliseconds> limit) {
    const auto until = std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds{0});
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd watched{fd_, POLLIN, 0};
      const int ready = ::poll(&watched, 1, limit ? static_cast<int>(std::max<int64_t>(left.count(), 0)) : -1);
      if (ready > 0) return;
      if (ready == 0) throw fifo_ ? NoWriterError(path_) : NoDataError(path_);
      if (errno != EINTR) Fail(errno);
    }
  }

  std::string path_;
  int fd_ = -1;
  bool owned_ = true;
  bool started_ = false;  // the first read is done
  bool regular_ = false;
  bool fifo_ = false;
  uint64_t size_ = 0;
};
#endif

// What ReadRest holds: the number of bytes, and whether they reach the file's end.
struct Held {
  size_t size = 0;
  bool toEnd = true;
};

// Reads the rest of `file` into `buffer`, after the `done` bytes it holds, growing it as
// needed. A file that is not regular stops after its first NUL byte: /dev/zero would
// otherwise fill memory up to the size bound, and a pipe is never compared again. Buffer
// has Data(), Capacity() and Grow(capacity, keep).
template <typename Buffer>
Held ReadRest(InputFile& file, Buffer& buffer, size_t done) {
  for (;;) {
    if (done == buffer.Capacity()) {
      if (done >= kMaxFileSize) throw OpenError(file.Path(), kTooLarge);
      buffer.Grow(std::min<uint64_t>(done * 2 + 4096, kMaxFileSize + 1), done);
    }
    char* into = buffer.Data() + done;
    const size_t got = file.Read(into, buffer.Capacity() - done);
    if (got == 0) break;
    done += got;
    if (file.Regular()) continue;
    if (const void* nul = std::memchr(into, 0, got)) {
      const size_t through = static_cast<size_t>(static_cast<const char*>(nul) - buffer.Data()) + 1;
      if (through > kMaxFileSize) throw OpenError(file.Path(), kTooLarge);
      return {through, false};
    }
  }
  if (done > kMaxFileSize) throw OpenError(file.Path(), kTooLarge);
  return {done, true};
}

// A std::string as the buffer of ReadRest.
class StringBuffer {
 public:
  explicit StringBuffer(std::string& s) : s_(s) {}
  char* Data() { return s_.data(); }
  size_t Capacity() const { return s_.size(); }
  void Grow(size_t capacity, size_t /*keep*/) { s_.resize(capacity); }

 private:
  std::string& s_;
};

// A page block, with `padding` bytes kept free after the capacity, as the buffer of ReadRest.
class BlockBuffer {
 public:
  BlockBuffer(size_t capacity, size_t padding) : block_(capacity + padding), padding_(padding) {}
  char* Data() { return block_.data(); }
  size_t Capacity() const { return block_.size() - padding_; }
  void Grow(size_t capacity, size_t keep) {
    PageBlock bigger(capacity + padding_);
    std::memcpy(bigger.data(), block_.data(), keep);
    block_ = std::move(bigger);
  }
  PageBlock Take() { return std::move(block_); }

 private:
  PageBlock block_;
  size_t padding_;
};

std::string ReadAll(const std::string& path) {
  InputFile file(path);
  std::string bytes(file.FirstCapacity(), '\0');
  StringBuffer buffer(bytes);
  bytes.resize(ReadRest(file, buffer, 0).size);
  return bytes;
}

FileText ReadAllText(const std::string& path, size_t padding) {
  InputFile file(path);
  BlockBuffer buffer(file.FirstCapacity(), padding);
  FileText text;
  const Held held = ReadRest(file, buffer, 0);
  text.size = held.size;
  text.reading = {.rereadable = file.Rereadable(), .toEnd = held.toEnd};
  text.block = buffer.Take();
  std::memset(text.block.data() + text.size, 0, padding);
  return text;
}

// The file's bytes after its first `equal` bytes turned out equal to `known` and the next
// `got` bytes, in `piece`, did not.
std::string ReadChanged(InputFile& file, std::string_view known, size_t equal, const char* piece, size_t got) {
  std::string bytes(std::max(known.size(), equal + got) + 1, '\0');
  std::memcpy(bytes.data(), known.data(), equal);
  std::memcpy(bytes.data() + equal, piece, got);
  StringBuffer buffer(bytes);
  bytes.resize(ReadRest(file, buffer, equal + got).size);
  return bytes;
}

// Some sixty pieces for a list of a million words, so that the threads comparing them share
// the work out finely; each is read in parts small enough to stay in the cache while they are
// compared, into a buffer on the reading thread's stack.
constexpr size_t kPiece = size_t{1} << 18;
constexpr size_t kPart = size_t{1} << 16;

// Whether the file's bytes from..to-1 are known[from, to), read at their places.
bool SameAt(InputFile& file, std::string_view known, size_t from, size_t to) {
  char part[kPart];  // left unfilled: every byte compared was read first
  while (from < to) {
    const size_t got = file.ReadAt(from, part, std::min(kPart, to - from));
    if (got == 0 || std::memcmp(part, known.data() + from, got) != 0) return false;
    from += got;
  }
  return true;
}

// Whether a file holds exactly `known`, compared by a task pool.
bool Unchanged(const std::string& path, std::string_view known) {
  FileComparison comparison(path, known);
  RunTasks(comparison.Pieces(), [&](size_t at) { comparison.Compare(at); });
  return comparison.Same();
}

std::optional<std::string> ReadIfChanged(const std::string& path, std::string_view known) {
  if (known.size() >= kSharedFrom && Unchanged(path, known)) return std::nullopt;
  InputFile file(path);
  std::vector<char> piece(kPiece);
  size_t equal = 0;
  for (;;) {
    const size_t got = file.Read(piece.data(), piece.size());
    if (got == 0) break;
    if (got > known.size() - equal || std::memcmp(piece.data(), known.data() + equal, got) != 0)
      return ReadChanged(file, known, equal, piece.data(), got);
    equal += got;
  }
  if (equal == known.size()) return std::nullopt;
  return std::string(known.substr(0, equal));
}

}  // namespace

// The file, its pieces (the last one after them looks past the end of `known`), how many have
// been compared and whether a difference was seen, which leaves the pieces not yet compared.
struct FileComparison::State {
  State(const std::string& path, std::string_view bytes) : file(path), known(bytes) {}
  InputFile file;
  std::string_view known;
  size_t pieces = 0;
  std::atomic<size_t> compared{0};
  std::atomic<bool> differs{false};
};

FileComparison::FileComparison(const std::string& path, std::string_view known) {
  try {
    state_ = std::make_unique<State>(path, known);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, kNoMemory);
  }
  state_->pieces = (known.size() + kPiece - 1) / kPiece + 1;
  // A file of another size, or one whose bytes cannot be read by place, differs.
  if (state_->file.PlacedSize() != known.size()) state_->differs = true;
}

FileComparison::~FileComparison() = default;

size_t FileComparison::Pieces() const { return state_->pieces; }

void FileComparison::Compare(size_t at) {
  State& s = *state_;
  if (s.differs.load(std::memory_order_relaxed)) return;
  try {
    const size_t from = at * kPiece;
    if (at + 1 == s.pieces) {
      char beyond;
      if (s.file.ReadAt(s.known.size(), &beyond, 1) != 0) s.differs = true;
    } else if (!SameAt(s.file, s.known, from, std::min(s.known.size(), from + kPiece))) {
      s.differs = true;
    }
  } catch (...) {
    s.differs = true;  // the search fails with this error anyway
    throw;
  }
  s.compared.fetch_add(1, std::memory_order_release);
}

bool FileComparison::Differs() const { return state_->differs.load(std::memory_order_relaxed); }

bool FileComparison::Same() const {
  return !state_->differs && state_->compared.load(std::memory_order_acquire) == state_->pieces;
}

std::string ReadFileBytes(const std::string& path) {
  try {
    return ReadAll(path);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, kNoMemory);
  }
}

FileText ReadFileText(const std::string& path, size_t padding) {
  try {
    return ReadAllText(path, padding);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, kNoMemory);
  }
}

std::optional<std::string> ReadFileIfChanged(const std::string& path, std::string_view known) {
  try {
    return ReadIfChanged(path, known);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, kNoMemory);
  }
}

}  // namespace lexivor
