// SPDX-License-Identifier: GPL-3.0-or-later
#include "heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lexivor {

void KeepLargeBlocksInHeap() {
#if defined(__GLIBC__)
  // 32 MB is the highest threshold glibc accepts; a larger block is still mapped on its own.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // The free memory at the top of the heap is given back only beyond this much.
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

}  // namespace lexivor
