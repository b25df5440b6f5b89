// SPDX-License-Identifier: GPL-3.0-or-later
// A block of uninitialised memory for the dictionary's text and its index. Large blocks come
// straight from the operating system and, on Linux, in 2 MB pages: a million-word list touches
// some 40 MB, which in 4 KB pages costs ten thousand page faults, more than the whole rest of
// the load. Small blocks (short lists, tests) come from the ordinary heap.
#pragma once

#include <cstddef>

namespace lexivor {

/// Owns `size()` bytes of uninitialised memory, aligned for any scalar type.
class PageBlock {
 public:
  PageBlock() = default;
  /// Takes `bytes` bytes; throws std::bad_alloc when the memory cannot be had.
  explicit PageBlock(size_t bytes);
  ~PageBlock();
  PageBlock(PageBlock&& other) noexcept;
  PageBlock& operator=(PageBlock&& other) noexcept;
  PageBlock(const PageBlock&) = delete;
  PageBlock& operator=(const PageBlock&) = delete;

  char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void Release() noexcept;

  char* data_ = nullptr;
  size_t size_ = 0;
  void* mapping_ = nullptr;  // the whole mapping when taken from the system, else null
  size_t mappingSize_ = 0;
};

}  // namespace lexivor
