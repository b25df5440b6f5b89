// SPDX-License-Identifier: GPL-3.0-or-later
// Deriving a walk's tests from a shape: the bit tests take whatever the record can answer, the
// letter checks the rest, and both leave out what the pre-filter already proved.
#include "word_tests.h"

#include <algorithm>
#include <bit>

#include "word_mask.h"

namespace lexivor {
namespace {

constexpr CharSet kOtherBit = LetterBit(kOtherChar);

bool SingleLetter(CharSet chars) { return std::has_single_bit(chars) && !(chars & kOtherBit); }

// Whether the tail bits compare place j from the end.
bool TailDecides(const TailBits& tail, size_t j) { return j < 4 && ((tail.mask >> (24 - 8 * j)) & 0xFF) != 0; }

}  // namespace

bool LetterChecks::MatchesMiddle(std::string_view word) const {
  if (word.size() < middleFrom + middleTo) return false;
  return middle->FoundIn(word.substr(middleFrom, word.size() - middleFrom - middleTo));
}

bool LetterChecks::CountsPass(const CountCheck* countAt, size_t countCount, std::string_view word) {
  const auto within = [&](const CountCheck& c, uint32_t n) { return n >= c.least && n <= c.most; };
  if (countCount == 1) {
    uint32_t n = 0;
    for (char ch : word) n += CharClass(static_cast<unsigned char>(ch)) == countAt->letter;
    return within(*countAt, n);
  }
  // Several letters are counted in one reading of the word, which a long line (and a mask of
  // many letters, each a count) would otherwise be read for again and again.
  std::array<uint32_t, kOtherChar + 1> n{};
  for (char ch : word) ++n[CharClass(static_cast<unsigned char>(ch))];
  return std::all_of(countAt, countAt + countCount, [&](const CountCheck& c) { return within(c, n[c.letter]); });
}

LocalLetterChecks::LocalLetterChecks(const LetterChecks& checks) : rest(checks) {
  headCount = std::min(checks.heads.size(), kMost);
  tailCount = std::min(checks.tails.size(), kMost);
  countCount = std::min(checks.counts.size(), kMost);
  std::copy_n(checks.heads.begin(), headCount, heads.begin());
  std::copy_n(checks.tails.begin(), tailCount, tails.begin());
  std::copy_n(checks.counts.begin(), countCount, counts.begin());
  rest.heads = {};
  rest.tails = {};
  rest.counts = {};
}

WordTests::WordTests(const WordShape& raw, bool emptyPasses, const PreFilter& filter) {
  WordShape shape = raw;
  // A length the pre-filter fixes is the shape's too, so that its places from the end are
  // known places from the start.
  if (filter.ByLength()) shape.LimitLength(filter.length, filter.length);
  shape = Normalized(shape);
  if (shape.FitsNoWord()) {
    bits_.columns = kLengthColumn;  // no length passes
    bits_.shortest = 1;
    bits_.longest = 0;
  } else {
    ChooseTail(shape);
    ChooseLetterChecks(shape, filter);
    ChooseLettersAndLength(shape, filter);
  }
  DecideEmpty(emptyPasses, filter);
  nothing_ = shape.FitsNoWord() && !bits_.decidesEmpty;
}

void WordTests::ChooseTail(const WordShape& shape) {
  // The last four places that hold a single letter are compared on the record's Tail, where
  // every word reaches them: a shorter word has 0 there and fails.
  std::string end(4, kMaskOne);
  for (size_t j = 0; j < 4 && j < shape.shortest; ++j)
    if (const CharSet chars = shape.Tail(j); SingleLetter(chars)) end[3 - j] = LowAlfavit[std::countr_zero(chars)];
  bits_.tail = TailBits(end, LowerTable());
  if (bits_.tail.mask != 0) bits_.columns |= kTailColumn;
}

void WordTests::ChooseLetterChecks(const WordShape& shape, const PreFilter& filter) {
  // The characters that may stand anywhere at all; a place that allows them all tests nothing.
  const CharSet possible = shape.everywhere & ~shape.Excluded();
  const auto tests = [&](CharSet chars) { return (possible & ~chars) != 0; };
  // A place short of the shortest length must be reached; one beyond it passes a shorter word.
  const auto check = [&](size_t place, CharSet chars) {
    const CharSet beyond = place < shape.shortest ? 0 : LetterBit(PlaceCheck::kBeyondWord);
    return PlaceCheck{static_cast<uint32_t>(place), chars | beyond};
  };
  const bool fixed = shape.FixedLength();
  for (size_t p = 0; p < shape.head.size() && p < shape.longest; ++p) {
    const CharSet chars = shape.head[p];
    if (!tests(chars)) continue;
    if (p == 0 && filter.ByFirst() && (filter.first & ~chars) == 0) continue;
    // With a fixed length the places from the end are these places too (Normalized made
    // them agree), so the tail bits may have decided this one already.
    if (fixed && TailDecides(bits_.tail, shape.shortest - 1 - p)) continue;
    heads_.push_back(check(p, chars));
  }
  for (size_t j = 0; j < shape.tail.size() && !fixed; ++j)
    if (tests(shape.tail[j]) && !TailDecides(bits_.tail, j)) tails_.push_back(check(j, shape.tail[j]));
  // The bit tests answer "at least once" and "never"; any other count is counted.
  for (int l = 0; l < kLetterCount; ++l) {
    const CountRange& r = shape.counts[l];
    if (r.most > 0 && (r.least > 1 || r.most < shape.longest))
      counts_.push_back({static_cast<uint8_t>(l), r.least, r.most});
  }
  lettersOnly_ = !(shape.everywhere & kOtherBit);
  middle_ = MaskPieces(shape.middle);
  middleFrom_ = shape.middleFrom;
  middleTo_ = shape.middleTo;
  words_ = shape.words;
  bits_.meaning = words_.get();
  readsLetters_ =
      !heads_.empty() || !tails_.empty() || !counts_.empty() || lettersOnly_ || !middle_.Empty() || words_;
  splitsWalk_ = readsLetters_ && ((shape.everywhere & kOtherBit) || words_);
}

void WordTests::ChooseLettersAndLength(const WordShape& shape, const PreFilter& filter) {
  // A letter the tail holds, or the one first letter the pre-filter lets through, needs no test.
  LetterSet onTail = 0;
  uint32_t reached = 0;  // how far every word that passes is proven to reach
  for (size_t j = 0; j < 4; ++j)
    if (TailDecides(bits_.tail, j)) {
      onTail |= shape.Tail(j);
      reached = static_cast<uint32_t>(j + 1);  // a shorter word has 0 there
    }
  LetterSet need = shape.Needed() & ~onTail;
  if (filter.ByFirst() && std::has_single_bit(filter.first)) need &= ~filter.first;
  const LetterSet forbid = shape.Excluded();
  bits_.needPacked = PackedLetters(need);
  bits_.needYo = need & LetterBit(kYoIndex);
  bits_.forbidPacked = PackedLetters(forbid);
  bits_.forbidYo = forbid & LetterBit(kYoIndex);
  if (bits_.needPacked != 0 || bits_.forbidPacked != 0 || bits_.needYo || bits_.forbidYo)
    bits_.columns |= kLetterColumn;

  // A word is at least as long as the number of different letters it was found to hold, and
  // reaches every place that a letter check says it must; the pre-filter's words have a first
  // letter, and its length or longest.
  reached = std::max<uint32_t>(reached, std::popcount(need));
  for (const std::vector<PlaceCheck>* places : {&heads_, &tails_})
    for (const PlaceCheck& c : *places)
      if (!c.Allows(PlaceCheck::kBeyondWord)) reached = std::max(reached, c.at + 1);
  uint32_t provenLongest = WordShape::kUnbounded;
  if (filter.ByFirst()) reached = std::max<uint32_t>(reached, 1);
  if (filter.ByLength()) {
    reached = std::max(reached, filter.length);
    provenLongest = filter.length;
  } else if (filter.SpisokMode == 1) {
    provenLongest = filter.longest;
  }
  bits_.shortest = shape.shortest;
  bits_.longest = shape.longest;
  if (shape.shortest > reached || shape.longest < provenLongest) bits_.columns |= kLengthColumn;
}

void WordTests::DecideEmpty(bool emptyPasses, const PreFilter& filter) {
  // The pre-filter's words have a first letter or a length of 2 at least.
  if (filter.ByFirst() || filter.ByLength()) return;
  const BitTests& b = bits_;
  const bool bitsPass = (b.needPacked == 0 && !b.needYo) && (!(b.columns & kLengthColumn) || b.shortest == 0) &&
                        (!(b.columns & kTailColumn) || b.tail.Passes(0));
  bits_.decidesEmpty = bitsPass != emptyPasses;
  bits_.emptyPasses = emptyPasses;
  if (bits_.decidesEmpty) bits_.columns |= kLetterColumn;
}

}  // namespace lexivor
