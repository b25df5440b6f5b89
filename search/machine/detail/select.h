// SPDX-License-Identifier: GPL-3.0-or-later
// Picking positions out of a column without a branch per position: each position is written
// whether kept or not and the end advanced by the test's result, so no branch depends on the
// word and the processor never guesses wrong.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexivor {

/// Positions 0..count-1 for which keep(i) holds, in order.
template <typename Keep>
std::vector<uint32_t> Select(size_t count, Keep keep) {
  constexpr size_t kBlock = 1024;
  std::vector<uint32_t> indices;
  uint32_t block[kBlock];
  for (size_t from = 0; from < count; from += kBlock) {
    const size_t to = std::min(count, from + kBlock);
    size_t kept = 0;
    for (size_t i = from; i < to; ++i) {
      block[kept] = static_cast<uint32_t>(i);
      kept += keep(i);
    }
    indices.insert(indices.end(), block, block + kept);
  }
  return indices;
}

/// Keeps the positions of `indices` for which keep(position) holds, in order.
template <typename Keep>
void KeepOnly(std::vector<uint32_t>& indices, Keep keep) {
  size_t kept = 0;
  for (const uint32_t at : indices) {
    indices[kept] = at;
    kept += keep(at);
  }
  indices.resize(kept);
}

}  // namespace lexivor
