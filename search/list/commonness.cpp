// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the commonness file into its table, and a look-up in it. The file's words are
// folded once, in place; a word looked up is folded into a buffer of its own, and then both
// are hashed and compared as plain bytes, eight at a time.
// Both the reading and a look-up of many words keep a few words in flight: each word's slot is
// asked of memory when the word is hashed and used some words later, by when it has come.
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

// How many words are hashed ahead of the one placed or looked up: enough to cover the time a
// slot takes to come from memory.
constexpr size_t kAhead = 16;

const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c) fold[c] = cp1251::LowerYe(static_cast<unsigned char>(c));
    return fold;
  }();
  return kFold;
}

// The hash of a word's spelling folded already, eight bytes at a time.
uint64_t Hash(std::string_view folded) {
  uint64_t h = folded.size() * 0x9E3779B97F4A7C15u;
  const char* at = folded.data();
  size_t left = folded.size();
  for (; left >= 8; at += 8, left -= 8) {
    uint64_t piece;
    std::memcpy(&piece, at, 8);
    h = (h ^ piece) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 29;
  }
  if (left > 0) {
    uint64_t piece = 0;
    std::memcpy(&piece, at, left);
    h = (h ^ piece) * 0x94D049BB133111EBu;
  }
  h ^= h >> 31;
  return h * 0x9E3779B97F4A7C15u;
}

// `word` folded into `to`, whose room is reused from word to word.
std::string_view Fold(std::string_view word, std::string& to) {
  const auto& fold = FoldTable();
  to.resize(word.size());
  for (size_t i = 0; i < word.size(); ++i) to[i] = static_cast<char>(fold[static_cast<unsigned char>(word[i])]);
  return to;
}

template <typename T>
void Prefetch(const T* at) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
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
  slots_.assign(slots, Slot{0, 0, 0, 0});
  mask_ = static_cast<uint32_t>(slots - 1);
  std::array<Pending, kAhead> ring;
  size_t taken = 0;  // lines read; the last min(taken, kAhead) of them wait in the ring
  for (size_t start = 0; start < readable;) {
    const char* lf = static_cast<const char*>(std::memchr(bytes_.data() + start, '\n', readable - start));
    const size_t end = lf ? static_cast<size_t>(lf - bytes_.data()) : readable;
    Pending line;
    if (Read(start, end, line)) {
      Pending& at = ring[taken++ % kAhead];
      if (taken > kAhead) Put(at);
      at = line;
      Prefetch(&slots_[line.place.home]);
    }
    start = end + 1;
  }
  for (size_t i = taken > kAhead ? taken - kAhead : 0; i < taken; ++i) Put(ring[i % kAhead]);
}

bool Commonness::Read(size_t start, size_t end, Pending& line) {
  std::string_view text(bytes_.data() + start, end - start);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const size_t tab = text.find('\t');
  if (tab == 0 || tab == std::string_view::npos || tab > kLongestWord) return false;
  const uint16_t score = ScoreOf(text.substr(tab + 1));
  const std::string_view word = text.substr(0, tab);
  if (score == 0 || !std::all_of(word.begin(), word.end(), IsWordByte)) return false;
  const auto& fold = FoldTable();
  for (size_t i = start; i < start + tab; ++i)
    bytes_[i] = static_cast<char>(fold[static_cast<unsigned char>(bytes_[i])]);
  line = {word, PlaceOf(Hash(word)), score};
  return true;
}

void Commonness::Put(const Pending& line) {
  Slot& slot = slots_[Find(line.word, line.place)];
  if (slot.length != 0) {
    slot.score = std::max(slot.score, line.score);
    return;
  }
  const auto start = static_cast<uint32_t>(line.word.data() - bytes_.data());
  slot = {start, static_cast<uint8_t>(line.word.size()), line.place.tag, line.score};
  ++known_;
}

uint32_t Commonness::Find(std::string_view folded, Place place) const {
  for (uint32_t at = place.home;; at = (at + 1) & mask_) {
    const Slot& slot = slots_[at];
    if (slot.length == 0) return at;
    if (slot.length == folded.size() && slot.tag == place.tag &&
        std::memcmp(bytes_.data() + slot.start, folded.data(), folded.size()) == 0)
      return at;
  }
}

uint16_t Commonness::Score(std::string_view word) const {
  if (word.size() > kLongestWord) return 0;
  std::string folded;
  Fold(word, folded);
  return slots_[Find(folded, PlaceOf(Hash(folded)))].score;
}

void Commonness::Scores(const WordList& list, const uint32_t* positions, size_t count, uint16_t* scores) const {
  std::array<std::string, kAhead> folded;
  std::array<Place, kAhead> places;
  const auto ask = [&](size_t i) {
    const std::string_view word = list[positions[i]];
    if (word.size() > kLongestWord) {
      places[i % kAhead] = {0, 0};
      folded[i % kAhead].clear();  // an empty word, which no slot holds
      return;
    }
    places[i % kAhead] = PlaceOf(Hash(Fold(word, folded[i % kAhead])));
    Prefetch(&slots_[places[i % kAhead].home]);
  };
  for (size_t i = 0; i < std::min(count, kAhead); ++i) ask(i);
  for (size_t i = 0; i < count; ++i) {
    scores[i] = slots_[Find(folded[i % kAhead], places[i % kAhead])].score;
    if (i + kAhead < count) ask(i + kAhead);
  }
}

}  // namespace lexivor
