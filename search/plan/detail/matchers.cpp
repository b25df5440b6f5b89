// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over the working list in blocks: first the bit tests pick the candidates of a block
// without a branch per word, then only those are read letter by letter. Each word's result is
// the same in any order of the tests; the Match fields, which the matchers' rules leave as
// they were for the last word that reached them in the order count, position, are written
// apart, where a matcher runs on its own, by the rules as the condition lists state them.
#include "matchers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "cp1251.h"
#include "task_pool.h"
#include "tail_bits.h"

namespace lexivor {

const std::array<unsigned char, 256>& LowerTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = cp1251::Lower(static_cast<unsigned char>(c));
    return t;
  }();
  return table;
}

namespace {

constexpr size_t kBlock = 1024;
// From this many candidates on, a task pool walks them in parts of kPart candidates: some
// forty parts for a list of a million words, each well above a thread's start.
constexpr size_t kPooledFrom = size_t{1} << 18;
constexpr size_t kPart = size_t{1} << 15;

// ---------------------------------------------------------------------------------------
// The count and position tests as the condition lists state them, for the Match fields and
// for the empty line.

// Whether `word`, holding `letters`, has letter e.Bukva exactly e.Number times (0: never).
bool CountMatches(const TBukvaNumber& e, std::string_view word, LetterSet letters) {
  const bool occurs = letters & LetterBit(LetterIndex(static_cast<unsigned char>(e.Bukva)));
  if (e.Number == 0) return !occurs;
  if (!occurs) return false;
  const auto& lower = LowerTable();
  int count = 0;
  for (char c : word) count += lower[static_cast<unsigned char>(c)] == static_cast<unsigned char>(e.Bukva);
  return count == e.Number;
}

// Whether letter e.Bukva stands at place e.Number of `word` (0: anywhere).
bool PositionMatches(const TBukvaNumber& e, std::string_view word) {
  if (e.Number == 0) return true;
  return word.size() >= e.Number &&
         LowerTable()[static_cast<unsigned char>(word[e.Number - 1])] == static_cast<unsigned char>(e.Bukva);
}

// The result of a count or position list: not empty and every entry matching.
template <typename Matches>
bool Every(const std::vector<TBukvaNumber>& entries, Matches matches) {
  return !entries.empty() && std::all_of(entries.begin(), entries.end(), matches);
}

// The same; with `write`, every entry's Match is set first, as the matchers' rules describe.
template <typename Matches>
bool AllEntries(std::vector<TBukvaNumber>& entries, bool write, Matches matches) {
  if (!write) return Every(entries, matches);
  for (TBukvaNumber& e : entries) e.Match = matches(e);
  return Every(entries, [](const TBukvaNumber& e) { return e.Match; });
}

// Whether the empty line passes the matcher's `tests` of those its rule has: presence and
// absence examine it in matchers 1 and 2 only, counts and positions by their entries, the
// ending when it is empty too.
bool EmptyLinePasses(const MatcherRule& rule, unsigned tests, const ConditionLists& lists, std::string_view ending) {
  tests &= rule.tests;
  if ((tests & kPresence) && rule.examinesEmpty && !lists.YesBukvy.empty()) return false;
  const auto count = [](const TBukvaNumber& e) { return CountMatches(e, {}, 0); };
  const auto position = [](const TBukvaNumber& e) { return PositionMatches(e, {}); };
  if ((tests & kCount) && !Every(lists.VsegoBukvy, count)) return false;
  if ((tests & kPosition) && !Every(lists.PosBukvy, position)) return false;
  return !(tests & kEnding) || ending.empty();
}

using K = ConditionKind;

WordShape GameShape(const ConditionShapes& shapes, std::initializer_list<K> grid) {
  WordShape shape = shapes.Of(kGameKinds);
  for (K kind : grid)
    if (shapes.Has(kind)) shape = Intersect(std::move(shape), shapes[kind]);
  return shape;
}

bool AnyGame(const ConditionShapes& shapes) {
  return std::any_of(kGameKinds.begin(), kGameKinds.end(), [&](K kind) { return shapes.Has(kind); });
}

// ---------------------------------------------------------------------------------------
// The walk.

// Asks the processor for the bytes of a word that will be read soon.
void Prefetch(std::string_view word) {
#if defined(__GNUC__)
  __builtin_prefetch(word.data());
#else
  (void)word;
#endif
}

// The places of the set bits of each byte, in order, the rest 0: a byte's passing words are
// written all eight at once, and the count of its bits tells how many of them to keep.
constexpr std::array<std::array<uint8_t, 8>, 256> kSetBits = [] {
  std::array<std::array<uint8_t, 8>, 256> table{};
  for (unsigned m = 0; m < 256; ++m)
    for (unsigned bit = 0, n = 0; bit < 8; ++bit)
      if ((m >> bit) & 1) table[m][n++] = static_cast<uint8_t>(bit);
  return table;
}();

// The number of set bits of each byte (std::popcount is a library call on a processor not
// known to count them).
constexpr std::array<uint8_t, 256> kBitCount = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned m = 0; m < 256; ++m) table[m] = static_cast<uint8_t>(std::popcount(m));
  return table;
}();

// Bytes 0 or 1, the first in the low byte, as the bits of one byte.
unsigned PackedBits(uint64_t bytes) { return static_cast<unsigned>((bytes * 0x0102040810204080ULL) >> 56); }

// The bit tests of words from..from+n-1 of a whole list (n at most kBlock), without the
// related words of a meaning: the columns are read from arrays and each word's result is a
// byte, with no branch, so the compiler tests several words at a time; then every eight
// results write their passing positions to `block` at once (it has room for eight more than
// n). With `firstPlaces`, the words must pass those letter checks too, each word's first bytes
// read in the same way: loads that wait for no other word's result. Returns how many passed.
template <unsigned kColumns>
size_t WholePassing(const BitTests& bits, const LocalLetterChecks* firstPlaces, const WordList::Columns& columns,
                    size_t from, size_t n, uint32_t* block) {
  alignas(16) uint8_t pass[kBlock];
  const uint32_t need = bits.needPacked, forbid = bits.forbidPacked;
  const uint32_t shortest = bits.shortest, longest = bits.longest;
  const TailBits tail = bits.tail;
  for (size_t k = 0; k < n; ++k) {
    bool passes = true;
    if constexpr ((kColumns & kLetterColumn) != 0) {
      const uint32_t letters = columns.letters[from + k];
      passes = ((letters & need) == need) & ((letters & forbid) == 0);
    }
    if constexpr ((kColumns & kLengthColumn) != 0) {
      const uint32_t length = columns.lengths[from + k];
      passes &= (length >= shortest) & (length <= longest);
    }
    if constexpr ((kColumns & kTailColumn) != 0) passes &= tail.Passes(columns.tails[from + k]);
    pass[k] = passes;
  }
  // What few searches ask, apart, so that the loop above stays plain: ё, and the empty line.
  if constexpr ((kColumns & kLetterColumn) != 0) {
    if (bits.needYo | bits.forbidYo)
      for (size_t k = 0; k < n; ++k) {
        const bool yo = columns.firsts[from + k] & WordList::kYoFlag;
        pass[k] &= (yo | !bits.needYo) & !(yo & bits.forbidYo);
      }
    if (bits.decidesEmpty)
      for (size_t k = 0; k < n; ++k)
        if (columns.letters[from + k] == 0 && columns.lengths[from + k] == 0) pass[k] = bits.emptyPasses;
  }
  if (firstPlaces) {
    const LocalLetterChecks checks = *firstPlaces;  // a copy, which the stores below cannot change
    for (size_t k = 0; k < n; ++k) {
      uint32_t first;
      std::memcpy(&first, columns.text + columns.offsets[from + k], sizeof first);
      if constexpr (std::endian::native == std::endian::big) first = __builtin_bswap32(first);
      pass[k] &= checks.PassesFirstPlaces(first, columns.lengths[from + k]);
    }
  }
  std::fill(pass + n, pass + ((n + 7) & ~size_t{7}), uint8_t{0});
  size_t passed = 0;
  for (size_t k = 0; k < n; k += 8) {
    uint64_t eight;
    std::memcpy(&eight, pass + k, sizeof eight);
    const unsigned bitsSet = PackedBits(eight);
    if (bitsSet == 0) continue;  // most eights of a search that keeps few words
    const auto base = static_cast<uint32_t>(from + k);
    for (int j = 0; j < 8; ++j) block[passed + j] = base + kSetBits[bitsSet][j];
    passed += kBitCount[bitsSet];
  }
  return passed;
}

// Asks for the text a kilobyte after `word` of the whole list `text`, which the walk reads next
// in the file's order. The processor foresees the columns, read word after word, but not the
// text, read only at the words that passed the bit tests: without this it waits for them.
void PrefetchAhead(std::string_view text, std::string_view word) {
  constexpr size_t kAheadBytes = 1024;
  const auto at = static_cast<size_t>(word.data() - text.data());
  Prefetch(text.substr(std::min(text.size(), at + kAheadBytes)));
}

// Keeps of the `n` words at `block` those whose first places pass `letters`, in order, and
// returns how many: each word's first bytes are read at once (the list's text has room after
// its end) and tested without a branch, which a word's letters would make as unforeseeable
// as the words.
size_t KeepFirstPlaces(const LocalLetterChecks& letters, const WordList& list, uint32_t* block, size_t n) {
  size_t kept = 0;
  for (size_t k = 0; k < n; ++k) {
    const std::string_view word = list[block[k]];
    uint32_t first;
    std::memcpy(&first, word.data(), sizeof first);
    PrefetchAhead(list.Bytes(), word);
    if constexpr (std::endian::native == std::endian::big) first = __builtin_bswap32(first);
    block[kept] = block[k];
    kept += letters.PassesFirstPlaces(first, static_cast<uint32_t>(word.size()));
  }
  return kept;
}

// The walk over candidates begin..end-1 of the working list in blocks, reading the record's
// columns `kColumns`, with the letter checks held as `Letters` (a copy of their own, or a view
// of the tests').
template <unsigned kColumns, bool kAll, typename Letters>
void Walk(const WordTests& tests, const WorkingList& spisok, size_t begin, size_t end, std::vector<uint32_t>& accepted) {
  uint32_t block[kBlock + 8];
  const BitTests bits = tests.Bits();        // a copy the loop keeps in registers
  const Letters letters(tests.Letters());    // the same for the letter checks
  const bool readsLetters = tests.ReadsLetters();
  const WordList& list = *spisok.Source();
  const WordList::Columns columns = list.ColumnArrays();
  // The checks of the first places go with the bit tests over the whole list; the words that
  // pass them are read letter by letter only if there is more to check (the checks read again
  // then find the same).
  bool firstPlacesOnly = false;
  std::optional<LocalLetterChecks> firstPlaces;
  if constexpr (std::is_same_v<Letters, LocalLetterChecks>) {
    firstPlacesOnly = letters.FirstPlacesOnly();
    if (kAll && readsLetters) firstPlaces = letters.FirstPlaces();
  }
  for (size_t from = begin; from < end; from += kBlock) {
    const size_t to = std::min(end, from + kBlock);
    size_t candidates = 0;
    if (kAll && !bits.meaning) {
      candidates = WholePassing<kColumns>(bits, firstPlaces ? &*firstPlaces : nullptr, columns, from, to - from, block);
      if (firstPlacesOnly) {
        accepted.insert(accepted.end(), block, block + candidates);
        continue;
      }
    } else {
      for (size_t i = from; i < to; ++i) {
        const uint32_t at = kAll ? static_cast<uint32_t>(i) : spisok.IndexAt(i);
        block[candidates] = at;
        candidates += bits.template Passes<kColumns>(list, at);
      }
    }
    if (!readsLetters) {
      accepted.insert(accepted.end(), block, block + candidates);
      continue;
    }
    if constexpr (std::is_same_v<Letters, LocalLetterChecks>) {
      if (firstPlacesOnly) {
        candidates = KeepFirstPlaces(letters, list, block, candidates);
        accepted.insert(accepted.end(), block, block + candidates);
        continue;
      }
    }
    // The words of a selection lie far apart in memory; asking for them a few words ahead
    // hides the wait. The whole list is read in the file's order, which the processor
    // foresees by itself. (A branch on the result costs less here than gathering without
    // one: the loads of the next words need not wait for this word's.)
    constexpr size_t kAhead = kAll ? 0 : 8;
    for (size_t k = 0; k < std::min(candidates, kAhead); ++k) Prefetch(list[block[k]]);
    for (size_t k = 0; k < candidates; ++k) {
      if (kAhead != 0 && k + kAhead < candidates) Prefetch(list[block[k + kAhead]]);
      if (kAll) PrefetchAhead(list.Bytes(), list[block[k]]);
      if (letters.Passes(list[block[k]])) accepted.push_back(block[k]);
    }
  }
}

// The walk of the columns the tests read, each set of them compiled apart.
template <bool kAll, unsigned... kColumns>
PartedWalk::PartWalk ColumnsWalk(const WordTests& tests, std::integer_sequence<unsigned, kColumns...>) {
  PartedWalk::PartWalk walk = nullptr;
  ((tests.Bits().columns == kColumns && (walk = &Walk<kColumns, kAll, LocalLetterChecks>)) || ...);
  return walk;
}

template <bool kAll>
PartedWalk::PartWalk ChooseWalk(const WordTests& tests) {
  // More letter checks than a walk copies (rare) are read in place, with every column read:
  // a column the tests do not ask about passes every word.
  if (LocalLetterChecks::Fits(tests.Letters()))
    return ColumnsWalk<kAll>(tests, std::make_integer_sequence<unsigned, kEveryColumn + 1>());
  return &Walk<kEveryColumn, kAll, LetterChecks>;
}

}  // namespace

MatcherTests::MatcherTests(int mode, const ConditionShapes& shapes, const ConditionLists& lists,
                           std::string_view ending, const PreFilter& filter)
    : words_(GameShape(shapes, {K::Presence, K::Absence, K::Count, K::Position, K::Ending}),
             !AnyGame(shapes) && EmptyLinePasses(kMatcherRules[mode], ~0u, lists, ending), filter),
      beforeCount_(GameShape(shapes, {K::Presence, K::Absence}),
                   !AnyGame(shapes) && EmptyLinePasses(kMatcherRules[mode], kPresence | kAbsence, lists, ending),
                   filter),
      count_(kMatcherRules[mode].tests & kCount),
      position_(kMatcherRules[mode].tests & kPosition) {}

void MatchWords(const MatcherTests& tests, const WorkingList& spisok, std::vector<uint32_t>& accepted) {
  PartedWalk walk(tests, spisok);
  // The bit tests alone, or a rack's few words read letter by letter, are quicker than the
  // threads' start for any but the whole list.
  if (spisok.size() < kPooledFrom || !tests.Words().SplitsWalk()) {
    walk.WalkWhole(accepted);
    return;
  }
  RunTasks(walk.Parts(), [&](size_t at) { walk.Walk(at); });
  walk.AppendTo(accepted);
}

PartedWalk::PartedWalk(const MatcherTests& tests, const WorkingList& spisok) : tests_(tests.Words()), spisok_(spisok) {
  if (spisok.empty() || tests_.Nothing()) return;
  walk_ = spisok.TakesAll() ? ChooseWalk<true>(tests_) : ChooseWalk<false>(tests_);
  found_.resize((spisok.size() + kPart - 1) / kPart);
}

void PartedWalk::Walk(size_t at) {
  walk_(tests_, spisok_, at * kPart, std::min(spisok_.size(), (at + 1) * kPart), found_[at]);
}

void PartedWalk::WalkWhole(std::vector<uint32_t>& accepted) const {
  if (walk_) walk_(tests_, spisok_, 0, spisok_.size(), accepted);
}

void PartedWalk::AppendTo(std::vector<uint32_t>& accepted) const {
  size_t total = accepted.size();
  for (const std::vector<uint32_t>& part : found_) total += part.size();
  accepted.reserve(total);
  for (const std::vector<uint32_t>& part : found_) accepted.insert(accepted.end(), part.begin(), part.end());
}

// The count entries are left as for the last word that reached the count test, the position
// entries as for the last one that also passed it. Walks back from the end, so it usually reads
// a few words; only a count that almost no word meets makes it read many.
void WriteMatches(const MatcherTests& tests, const WorkingList& spisok, ConditionLists& lists) {
  if (spisok.empty() || (!tests.Count() && !tests.Position())) return;
  const WordList& list = *spisok.Source();
  bool countWritten = false;
  for (size_t i = spisok.size(); i-- > 0;) {
    const uint32_t at = spisok.IndexAt(i);
    if (!tests.BeforeCount().Passes(list, at)) continue;
    const std::string_view word = list[at];
    if (tests.Count()) {
      const LetterSet letters = list.Letters(at);
      const bool passes = AllEntries(lists.VsegoBukvy, !countWritten,
                                     [&](const TBukvaNumber& e) { return CountMatches(e, word, letters); });
      countWritten = true;
      if (!tests.Position()) return;
      if (!passes) continue;
    }
    AllEntries(lists.PosBukvy, true, [&](const TBukvaNumber& e) { return PositionMatches(e, word); });
    return;
  }
}


}  // namespace lexivor
