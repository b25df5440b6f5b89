// SPDX-License-Identifier: GPL-3.0-or-later
// A file-size limit for tests of failing writes: while it lives, a write beyond the limit fails
// with EFBIG (its signal ignored) after the file was created, as a write onto a full disk does.
// POSIX only.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace lexivor::test {

/// The file-size limit of this process while it lives, with SIGXFSZ ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace lexivor::test
