// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the commonness file into its table, and a look-up in it. A word is hashed and
// compared byte by byte through the fold's table, so a look-up copies nothing; the file's
// words are folded once, in place, which makes the fold of their bytes the bytes themselves.
#include "commonness.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "alphabet.h"
#include "cp1251.h"
#include "word_list.h"

namespace lexivor {
namespace {

const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c) fold[c] = cp1251::LowerYe(static_cast<unsigned char>(c));
    return fold;
  }();
  return kFold;
}

// The hash of a word's folded spelling.
uint64_t Hash(std::string_view word) {
  const auto& fold = FoldTable();
  uint64_t h = 0xCBF29CE484222325u;
  for (char c : word) h = (h ^ fold[static_cast<unsigned char>(c)]) * 0x100000001B3u;
  h ^= h >> 31;
  return h * 0x9E3779B97F4A7C15u;
}

// Russian letters in either case, and hyphens (кто-то): the words a list holds.
bool IsWordByte(char c) { return c == '-' || LetterIndex(static_cast<unsigned char>(c)) >= 0; }

// The score a line's text after its TAB gives: digits alone, 1..1000; else 0.
uint16_t ScoreOf(std::string_view text) {
  if (text.empty() || text.size() > 4) return 0;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= Commonness::kMostScore ? static_cast<uint16_t>(value) : 0;
}

}  // namespace

std::shared_ptr<const Commonness> Commonness::ReadFile(const std::string& path) {
  return std::make_shared<const Commonness>(ReadFileBytes(path));
}

Commonness::Commonness(std::string bytes) : bytes_(std::move(bytes)) {
  // Positions are kept in 32 bits: the lines of a text beyond 4 GiB are not read.
  const size_t readable = std::min<size_t>(bytes_.size(), UINT32_MAX);
  const size_t lines = static_cast<size_t>(std::count(bytes_.begin(), bytes_.begin() + readable, '\n')) + 1;
  // At most two slots in three taken, so that a look-up probes one or two.
  const size_t slots = std::bit_ceil(std::max<size_t>(16, lines + lines / 2));
  slots_.assign(slots, 0);
  mask_ = static_cast<uint32_t>(slots - 1);
  entries_.reserve(lines);
  for (size_t start = 0; start < readable;) {
    const char* lf = static_cast<const char*>(std::memchr(bytes_.data() + start, '\n', readable - start));
    const size_t end = lf ? static_cast<size_t>(lf - bytes_.data()) : readable;
    Take(start, end);
    start = end + 1;
  }
  known_ = entries_.size();
}

void Commonness::Take(size_t start, size_t end) {
  std::string_view line(bytes_.data() + start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t tab = line.find('\t');
  if (tab == 0 || tab == std::string_view::npos || tab > UINT16_MAX) return;
  const uint16_t score = ScoreOf(line.substr(tab + 1));
  const std::string_view word = line.substr(0, tab);
  if (score == 0 || !std::all_of(word.begin(), word.end(), IsWordByte)) return;
  const auto& fold = FoldTable();
  for (size_t i = start; i < start + tab; ++i) bytes_[i] = static_cast<char>(fold[static_cast<unsigned char>(bytes_[i])]);
  const uint32_t slot = Slot(word);
  if (slots_[slot] != 0) {
    uint16_t& known = entries_[slots_[slot] - 1].score;
    known = std::max(known, score);
    return;
  }
  entries_.push_back({static_cast<uint32_t>(start), static_cast<uint16_t>(tab), score});
  slots_[slot] = static_cast<uint32_t>(entries_.size());
}

uint32_t Commonness::Slot(std::string_view word) const {
  const auto& fold = FoldTable();
  for (uint32_t slot = static_cast<uint32_t>(Hash(word) >> 32) & mask_;; slot = (slot + 1) & mask_) {
    if (slots_[slot] == 0) return slot;
    const Entry& entry = entries_[slots_[slot] - 1];
    if (entry.length == word.size() &&
        std::equal(word.begin(), word.end(), bytes_.begin() + entry.start,
                   [&](char w, char b) { return fold[static_cast<unsigned char>(w)] == static_cast<unsigned char>(b); }))
      return slot;
  }
}

uint16_t Commonness::Score(std::string_view word) const {
  const uint32_t slot = Slot(word);
  return slots_[slot] == 0 ? 0 : entries_[slots_[slot] - 1].score;
}

}  // namespace lexivor
