// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering the accepted words longest first: a counting sort by length, which keeps the order
// within a length and costs two passes over the words however many there are.
#include "result_order.h"

#include <algorithm>

namespace lexivor {
namespace {

// Beyond this length the counts would take more room than the words: a plain stable sort.
constexpr uint32_t kMostCounted = 1024;

void LongestFirst(const WordList& source, std::vector<uint32_t>& accepted) {
  uint32_t longest = 0;
  for (uint32_t at : accepted) longest = std::max(longest, source.Length(at));
  if (longest > kMostCounted) {
    std::stable_sort(accepted.begin(), accepted.end(),
                     [&](uint32_t a, uint32_t b) { return source.Length(a) > source.Length(b); });
    return;
  }
  // starts[n]: where the words of length n begin in the result, the longest at 0.
  std::vector<size_t> starts(longest + 2, 0);
  for (uint32_t at : accepted) ++starts[longest - source.Length(at) + 1];
  for (size_t n = 1; n < starts.size(); ++n) starts[n] += starts[n - 1];
  std::vector<uint32_t> ordered(accepted.size());
  for (uint32_t at : accepted) ordered[starts[longest - source.Length(at)]++] = at;
  accepted = std::move(ordered);
}

}  // namespace

void OrderResult(const WordList& source, std::vector<uint32_t>& accepted, ResultOrder order) {
  if (order == ResultOrder::LongestFirst) LongestFirst(source, accepted);
}

}  // namespace lexivor
