// SPDX-License-Identifier: GPL-3.0-or-later
// Making the index of words by spelling, and a look-up in it.
#include "word_key_index.h"

#include <algorithm>
#include <array>
#include <bit>

#include "in_parallel.h"
#include "thesaurus.h"

namespace lexivor {

namespace {

// The fewest and the most buckets: between them, 8 to 16 words to a bucket, so that the
// bucket counts stay in the processor's cache while they are counted.
constexpr uint32_t kFewestBucketBits = 4, kMostBucketBits = 24;
// From this many words on, two threads count and place them.
constexpr uint32_t kTwoHalvesFrom = 1u << 16;

const int kYe = LetterIndex(0xE5);
const uint32_t kYeBit = PackedLetters(LetterBit(kYe));

// The hash of a word's spelling, case and ё aside, from what its record holds: its letters,
// its length, its first letter and its last four characters. Words of one spelling have one
// hash; words of others rarely share one, and the look-up compares them anyway.
uint32_t Hash(uint32_t letters, uint32_t length, uint32_t first, uint32_t tail) {
  uint64_t h = (uint64_t{letters} << 32 | tail) * 0x9E3779B97F4A7C15u;
  h ^= (uint64_t{length} << 8 | first) * 0xC2B2AE3D27D4EB4Fu;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9u;
  return static_cast<uint32_t>(h >> 32);
}

// The hash of word `at` of `list`, with its ё taken as е and its last four bytes folded.
uint32_t HashOfWord(const WordList& list, uint32_t at) {
  const auto& fold = MeaningFoldTable();
  const uint32_t tail = list.Tail(at);
  const uint32_t folded = uint32_t{fold[tail & 0xFF]} | uint32_t{fold[(tail >> 8) & 0xFF]} << 8 |
                          uint32_t{fold[(tail >> 16) & 0xFF]} << 16 | uint32_t{fold[tail >> 24]} << 24;
  const int first = list.FirstLetter(at);
  return Hash(list.Packed(at) | (list.HasYo(at) ? kYeBit : 0), list.Length(at),
              static_cast<uint32_t>(first == kYoIndex ? kYe : first), folded);
}

// The same of a key, which is folded already.
uint32_t HashOfKey(std::string_view key) {
  const int first = key.empty() ? -1 : LetterIndex(static_cast<unsigned char>(key[0]));
  return Hash(PackedLetters(SetOf(key)), static_cast<uint32_t>(key.size()),
              static_cast<uint32_t>(first >= 0 ? first : kNoFirstLetter), TailOf(key));
}

}  // namespace

WordKeyIndex::WordKeyIndex(const WordList& list) {
  const auto count = static_cast<uint32_t>(list.size());
  const uint32_t bits =
      std::clamp<uint32_t>(static_cast<uint32_t>(std::bit_width(count / 16)), kFewestBucketBits, kMostBucketBits);
  shift_ = 32 - bits;
  const uint32_t buckets = uint32_t{1} << bits;

  // A counting sort by bucket, each half of the list on a core of its own: count each half's
  // words per bucket; from the counts, where each bucket starts and where in it the second
  // half's words start; place each half's words there, in list order. Each word is hashed
  // twice, to count and to place, as that costs less than keeping every word's bucket.
  const uint32_t half = count / 2;
  const bool split = count >= kTwoHalvesFrom;
  std::vector<uint32_t> firstCursor(buckets, 0), secondCursor(buckets, 0);
  const auto counted = [&](std::vector<uint32_t>& counts, uint32_t from, uint32_t to) {
    for (uint32_t i = from; i < to; ++i) ++counts[HashOfWord(list, i) >> shift_];
  };
  InParallel([&] { counted(firstCursor, 0, half); }, [&] { counted(secondCursor, half, count); }, split);
  starts_.resize(buckets + 1);
  uint32_t at = 0;
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t first = firstCursor[b], second = secondCursor[b];
    starts_[b] = firstCursor[b] = at;
    secondCursor[b] = at + first;
    at += first + second;
  }
  starts_[buckets] = count;
  positions_.resize(count);
  const auto placed = [&](std::vector<uint32_t>& cursor, uint32_t from, uint32_t to) {
    for (uint32_t i = from; i < to; ++i) positions_[cursor[HashOfWord(list, i) >> shift_]++] = i;
  };
  InParallel([&] { placed(firstCursor, 0, half); }, [&] { placed(secondCursor, half, count); }, split);
}

void WordKeyIndex::Find(const WordList& list, std::string_view key, std::vector<uint32_t>& positions) const {
  if (starts_.empty()) return;
  const auto& fold = MeaningFoldTable();
  const uint32_t b = HashOfKey(key) >> shift_;
  for (uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) {
    const uint32_t at = positions_[k];
    const std::string_view word = list[at];
    if (word.size() == key.size() &&
        std::equal(word.begin(), word.end(), key.begin(),
                   [&](char w, char c) { return fold[static_cast<unsigned char>(w)] == static_cast<unsigned char>(c); }))
      positions.push_back(at);
  }
}

}  // namespace lexivor
