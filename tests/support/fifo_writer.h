// SPDX-License-Identifier: GPL-3.0-or-later
// A FIFO for tests of reading one, and a writer for it on a thread of its own. The writer
// waits for a reader without blocking in open(), and gives up after some seconds, so that
// a test whose reader never comes still ends. POSIX only.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace lexivor::test {

/// Writes all of `bytes` to `fd`, as far as it takes them.
inline void WriteAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

/// Makes a FIFO named "fifo" in `folder` and returns its path (empty when it cannot).
inline std::string MakeFifo(const std::filesystem::path& folder) {
  const std::string path = (folder / "fifo").string();
  return mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
}

/// Writes `bytes` into the FIFO once a reader has opened it, then closes it.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string bytes)
      : thread_([path = std::move(path), bytes = std::move(bytes)] {
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          int fd = -1;
          // Without a reader, a non-blocking open fails (ENXIO) instead of waiting.
          while ((fd = open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          if (fd < 0) return;
          fcntl(fd, F_SETFL, 0);
          WriteAll(fd, bytes);
          close(fd);
        }) {}
  ~FifoWriter() { thread_.join(); }
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

 private:
  std::thread thread_;
};

}  // namespace lexivor::test
