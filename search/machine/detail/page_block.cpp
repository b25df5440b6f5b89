// SPDX-License-Identifier: GPL-3.0-or-later
// Where a PageBlock's memory comes from: an anonymous mapping aligned to 2 MB and marked for
// transparent huge pages on Linux, the heap everywhere else and for small blocks.
#include "page_block.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lexivor {
namespace {

#ifdef __linux__
constexpr size_t kHugePage = size_t{2} << 20;
// Below this a block is not worth a mapping of its own.
constexpr size_t kMappedFrom = size_t{1} << 20;
#endif

}  // namespace

PageBlock::PageBlock(size_t bytes) : size_(bytes) {
  if (bytes == 0) return;
#ifdef __linux__
  if (bytes >= kMappedFrom) {
    // One huge page more than needed, so that the block can start on a huge-page boundary.
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    mappingSize_ = rounded + kHugePage;
    mapping_ = mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
      mapping_ = nullptr;
      throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<uintptr_t>(mapping_);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    data_ = reinterpret_cast<char*>(aligned);
    madvise(data_, rounded, MADV_HUGEPAGE);  // only advice: without huge pages it still works
    return;
  }
#endif
  data_ = static_cast<char*>(std::malloc(bytes));
  if (!data_) throw std::bad_alloc();
}

PageBlock::~PageBlock() { Release(); }

PageBlock::PageBlock(PageBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mappingSize_(std::exchange(other.mappingSize_, 0)) {}

PageBlock& PageBlock::operator=(PageBlock&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingSize_ = std::exchange(other.mappingSize_, 0);
  }
  return *this;
}

void PageBlock::Release() noexcept {
#ifdef __linux__
  if (mapping_) {
    munmap(mapping_, mappingSize_);
    mapping_ = nullptr;
    data_ = nullptr;
    return;
  }
#endif
  std::free(data_);
  data_ = nullptr;
}

}  // namespace lexivor
