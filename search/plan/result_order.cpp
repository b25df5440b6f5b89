// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering the accepted words longest first or most common first: a counting sort by length
// or by score, which keeps the order within a length or a score and costs two passes over the
// words however many there are.
#include "result_order.h"

#include <algorithm>

#include "in_parallel.h"

namespace lexivor {
namespace {

// Beyond this length the counts would take more room than the words: a plain stable sort.
constexpr uint32_t kMostCounted = 1024;
// From this many words on, two threads look their scores up.
constexpr size_t kTwoHalvesFrom = size_t{1} << 15;

// `accepted` ordered by `key(i)` of its i-th word, the highest key first, stably; every key
// at most `highest`.
template <typename Key>
void HighestFirst(std::vector<uint32_t>& accepted, uint32_t highest, Key key) {
  // starts[k]: where the words of key k begin in the result, the highest at 0.
  std::vector<size_t> starts(size_t{highest} + 2, 0);
  for (size_t i = 0; i < accepted.size(); ++i) ++starts[highest - key(i) + 1];
  for (size_t n = 1; n < starts.size(); ++n) starts[n] += starts[n - 1];
  std::vector<uint32_t> ordered(accepted.size());
  for (size_t i = 0; i < accepted.size(); ++i) ordered[starts[highest - key(i)]++] = accepted[i];
  accepted = std::move(ordered);
}

void LongestFirst(const WordList& source, std::vector<uint32_t>& accepted) {
  uint32_t longest = 0;
  for (uint32_t at : accepted) longest = std::max(longest, source.Length(at));
  if (longest > kMostCounted) {
    std::stable_sort(accepted.begin(), accepted.end(),
                     [&](uint32_t a, uint32_t b) { return source.Length(a) > source.Length(b); });
    return;
  }
  HighestFirst(accepted, longest, [&](size_t i) { return source.Length(accepted[i]); });
}

void CommonFirst(const WordList& source, std::vector<uint32_t>& accepted, const Commonness& commonness) {
  // A look-up hashes the word's bytes: for a whole list's worth of words, each half of them
  // on a core of its own.
  std::vector<uint16_t> scores(accepted.size());
  const auto scored = [&](size_t from, size_t to) {
    commonness.Scores(source, accepted.data() + from, to - from, scores.data() + from);
  };
  const size_t half = accepted.size() / 2;
  InParallel([&] { scored(0, half); }, [&] { scored(half, accepted.size()); }, accepted.size() >= kTwoHalvesFrom);
  HighestFirst(accepted, Commonness::kMostScore, [&](size_t i) { return uint32_t{scores[i]}; });
}

}  // namespace

void OrderResult(const WordList& source, std::vector<uint32_t>& accepted, ResultOrder order,
                 const Commonness* commonness) {
  if (order == ResultOrder::LongestFirst) LongestFirst(source, accepted);
  if (order == ResultOrder::CommonFirst && commonness) CommonFirst(source, accepted, *commonness);
}

}  // namespace lexivor
