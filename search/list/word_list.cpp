// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a dictionary text into words and indexing them. Two passes over the bytes: the
// first counts the lines, so the index is taken once at its exact size; the second finds
// each line end eight bytes at a time and ORs the letters of the word between.
#include "word_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "file_read.h"
#include "in_parallel.h"
#include "select.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexivor {
namespace {

// Per byte: its letter bit (LetterIndex order) when it is a Russian letter in either case, else 0.
constexpr std::array<LetterSet, 256> MakeLetterBits() {
  std::array<LetterSet, 256> bits{};
  for (int c = 0; c < 256; ++c) {
    const int index = LetterIndex(static_cast<unsigned char>(c));
    if (index >= 0) bits[c] = LetterBit(index);
  }
  return bits;
}
constexpr std::array<LetterSet, 256> kLetterBits = MakeLetterBits();

// Number of words in p[0, n): one per line end (CR, or LF not after a CR) and one for a
// last line without a line end. p[n] must be readable. Counted in runs of 255 bytes into a
// byte-wide sum, which the compiler turns into vector instructions on whole registers.
size_t CountWords(const unsigned char* p, size_t n) {
  size_t ends = 0;
  for (size_t run = 0; run < n; run += 255) {
    const size_t to = std::min(n, run + 255);
    uint8_t inRun = 0;
    for (size_t i = run; i < to; ++i)
      inRun += static_cast<uint8_t>((p[i] == '\r') + (p[i] == '\n') - ((p[i] == '\r') & (p[i + 1] == '\n')));
    ends += inRun;
  }
  return ends + (n > 0 && p[n - 1] != '\r' && p[n - 1] != '\n');
}

// The high bit of every byte of x that is CR or LF; exact up to the lowest such byte, which
// is all FindLineEnd reads.
uint64_t LineEndBytes(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  const uint64_t lf = x ^ (kOnes * '\n'), cr = x ^ (kOnes * '\r');
  return (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHigh;
}

// Position of the first CR or LF in p[from, n), or n. Reads up to 7 bytes past n.
size_t FindLineEnd(const unsigned char* p, size_t from, size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    for (size_t at = from; at < n; at += 8) {
      uint64_t x;
      std::memcpy(&x, p + at, 8);
      if (const uint64_t ends = LineEndBytes(x)) return std::min(n, at + (std::countr_zero(ends) >> 3));
    }
    return n;
  } else {
    size_t at = from;
    while (at < n && p[at] != '\r' && p[at] != '\n') ++at;
    return at;
  }
}

// The last four bytes of p[start, end), the last one in the high byte, 0 in front of the start.
uint32_t TailOf(const unsigned char* p, size_t start, size_t end) {
  if (end - start >= 4)
    return uint32_t{p[end - 4]} | uint32_t{p[end - 3]} << 8 | uint32_t{p[end - 2]} << 16 | uint32_t{p[end - 1]} << 24;
  uint32_t tail = 0;
  for (size_t k = start; k < end; ++k) tail = tail >> 8 | uint32_t{p[k]} << 24;
  return tail;
}

}  // namespace

uint32_t TailOf(std::string_view word) {
  return TailOf(reinterpret_cast<const unsigned char*>(word.data()), 0, word.size());
}

namespace {

// Where a word starts near the middle of p[0, n): after the first line end at or past the
// middle, CR LF taken whole. An LF right after a CR belongs to that CR's line end. Returns n
// when no line end follows the middle.
size_t HalfWay(const unsigned char* p, size_t n) {
  size_t at = FindLineEnd(p, n / 2, n);
  if (at == n) return n;
  if (p[at] == '\r' && at + 1 < n && p[at + 1] == '\n') ++at;
  return at + 1;
}

// Up to this many first letters are compared sixteen words at a time: a mask's one or its
// few in brackets, the letters of an Эрудит rack of seven.
constexpr int kFewLetters = 8;

// The first letters of a set that has few, as bytes to compare with; nothing for more.
std::optional<std::array<uint8_t, kFewLetters>> FewLetters(LetterSet first) {
  std::array<uint8_t, kFewLetters> letters{};
  int n = 0;
  for (LetterSet rest = first; rest != 0; rest &= rest - 1) {
    if (n == kFewLetters) return std::nullopt;
    letters[n++] = static_cast<uint8_t>(std::countr_zero(rest));
  }
  for (int k = n; k < kFewLetters; ++k) letters[k] = letters[0];  // repeats compare alike
  return letters;
}

}  // namespace

// A dictionary in alphabetical order holds the words of a first letter together, so the
// column of first letters is compared sixteen bytes at a time, and sixteen words none of
// which qualifies cost one test. A set of more than kFewLetters letters tests each word.
std::vector<uint32_t> WordList::StartingWith(LetterSet first) const {
  const auto startsWithOneOf = [&](size_t i) { return (first >> FirstLetter(i)) & 1; };
  if (first == 0) return {};
#if defined(__SSE2__)
  if (const auto letters = FewLetters(first)) {
    std::vector<uint32_t> indices;
    const __m128i noYo = _mm_set1_epi8(static_cast<char>(~kYoFlag));
    __m128i wanted[kFewLetters];
    for (int k = 0; k < kFewLetters; ++k) wanted[k] = _mm_set1_epi8(static_cast<char>((*letters)[k]));
    size_t i = 0;
    for (; i + 16 <= count_; i += 16) {
      const __m128i firsts = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(firsts_ + i)), noYo);
      __m128i hits = _mm_cmpeq_epi8(firsts, wanted[0]);
      for (int k = 1; k < kFewLetters; ++k) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(firsts, wanted[k]));
      for (auto bits = static_cast<unsigned>(_mm_movemask_epi8(hits)); bits != 0; bits &= bits - 1)
        indices.push_back(static_cast<uint32_t>(i + std::countr_zero(bits)));
    }
    for (; i < count_; ++i)
      if (startsWithOneOf(i)) indices.push_back(static_cast<uint32_t>(i));
    return indices;
  }
#endif
  return Select(count_, startsWithOneOf);
}

std::vector<uint32_t> WordList::StartingWith(LetterSet first, uint32_t length) const {
  // Few first letters are found sixteen words at a time and leave few words to measure. Many
  // (a mask's consonant or "[^…]") hold most words: one pass over both columns then saves
  // gathering them all only to drop those of other lengths.
  if (FewLetters(first)) {
    std::vector<uint32_t> indices = StartingWith(first);
    KeepOnly(indices, [&](uint32_t at) { return Length(at) == length; });
    return indices;
  }
  return Select(count_, [&](size_t i) { return (Length(i) == length) & ((first >> FirstLetter(i)) & 1); });
}

std::shared_ptr<const WordList> WordList::Parse(std::string bytes, FileReading reading) {
  auto list = std::make_shared<WordList>();
  list->reading_ = reading;
  list->text_ = PageBlock(bytes.size() + kPadding);
  std::memcpy(list->text_.data(), bytes.data(), bytes.size());
  std::memset(list->text_.data() + bytes.size(), 0, kPadding);
  list->textSize_ = bytes.size();
  list->Index();
  return list;
}

std::shared_ptr<const WordList> WordList::ReadFile(const std::string& path) {
  FileText text = ReadFileText(path, kPadding);
  auto list = std::make_shared<WordList>();
  list->text_ = std::move(text.block);
  list->textSize_ = text.size;
  list->reading_ = text.reading;
  list->Index();
  return list;
}

void WordList::Index() {
  const auto* p = reinterpret_cast<const unsigned char*>(text_.data());
  const void* nul = std::memchr(p, 0, textSize_);
  const size_t n = nul ? static_cast<size_t>(static_cast<const unsigned char*>(nul) - p) : textSize_;
  textEnd_ = n;

  // A large text is cut in two at a word's start and each half is counted and indexed on a
  // core of its own; the halves' words are the text's words, since a word never spans the cut.
  const size_t cut = n >= kTwoHalvesFrom ? HalfWay(p, n) : n;
  size_t firstHalf = 0, secondHalf = 0;
  InParallel([&] { firstHalf = CountWords(p, cut); }, [&] { secondHalf = CountWords(p + cut, n - cut); },
             cut < n);
  count_ = firstHalf + secondHalf;

  // Columns from the widest element down, so each starts aligned for its type.
  index_ = PageBlock(count_ * (4 * sizeof(uint32_t) + 1));
  char* column = index_.data();
  letters_ = reinterpret_cast<uint32_t*>(column);
  offsets_ = reinterpret_cast<uint32_t*>(column += count_ * sizeof(uint32_t));
  lengths_ = reinterpret_cast<uint32_t*>(column += count_ * sizeof(uint32_t));
  tails_ = reinterpret_cast<uint32_t*>(column += count_ * sizeof(uint32_t));
  firsts_ = reinterpret_cast<uint8_t*>(column += count_ * sizeof(uint32_t));

  InParallel([&] { IndexWords(p, 0, cut, 0, firstHalf); }, [&] { IndexWords(p, cut, n, firstHalf, count_); },
             cut < n);
}

void WordList::IndexWords(const unsigned char* p, size_t from, size_t to, size_t firstWord, size_t endWord) {
  size_t i = from;
  for (size_t w = firstWord; w < endWord; ++w) {
    const size_t start = i;
    const size_t end = FindLineEnd(p, start, to);
    LetterSet letters = 0;
    for (size_t k = start; k < end; ++k) letters |= kLetterBits[p[k]];
    const int first = end > start ? LetterIndex(p[start]) : -1;
    const bool yo = letters & LetterBit(kYoIndex);
    letters_[w] = PackedLetters(letters);
    offsets_[w] = static_cast<uint32_t>(start);
    lengths_[w] = static_cast<uint32_t>(end - start);
    tails_[w] = TailOf(p, start, end);
    firsts_[w] = static_cast<uint8_t>((first >= 0 ? first : kNoFirstLetter) | (yo ? kYoFlag : 0));
    i = end;
    if (i < to && p[i] == '\r') ++i;
    if (i < to && p[i] == '\n') ++i;
  }
}

std::optional<WordList::NulCut> WordList::CutAtNul() const {
  if (textEnd_ == textSize_) return std::nullopt;
  // The NUL stands on the line after the last word when a line end precedes it, else on
  // that word's line (the word then ends at the NUL).
  const char before = textEnd_ > 0 ? text_.data()[textEnd_ - 1] : '\n';
  const bool startsLine = before == '\r' || before == '\n';
  return NulCut{count_ + (startsLine ? 1 : 0), textSize_ - textEnd_, !reading_.toEnd};
}

std::shared_ptr<const WordList> WordList::Empty() {
  static const std::shared_ptr<const WordList> empty = Parse(std::string());
  return empty;
}

std::string WordList::Format() const {
  std::string out;
  size_t total = 0;
  for (size_t i = 0; i < size(); ++i) total += lengths_[i] + 2;
  out.reserve(total);
  for (size_t i = 0; i < size(); ++i) {
    out += (*this)[i];
    out += "\r\n";
  }
  return out;
}

}  // namespace lexivor
