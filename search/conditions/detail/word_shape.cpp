// SPDX-License-Identifier: GPL-3.0-or-later
// Limiting, intersecting and normalising word shapes.
#include "word_shape.h"

#include <algorithm>

namespace lexivor {
namespace {

void Limit(std::vector<CharSet>& places, size_t p, CharSet chars) {
  if (places.size() <= p) places.resize(p + 1, kAnyChar);
  places[p] &= chars;
}

void LimitAll(std::vector<CharSet>& places, const std::vector<CharSet>& by) {
  for (size_t p = 0; p < by.size(); ++p) Limit(places, p, by[p]);
}

}  // namespace

void WordShape::LimitHead(size_t p, CharSet chars) { Limit(head, p, chars); }

void WordShape::LimitTail(size_t j, CharSet chars) { Limit(tail, j, chars); }

void WordShape::LimitCount(int letter, uint32_t least, uint32_t most) {
  CountRange& range = counts[letter];
  range.least = std::max(range.least, least);
  range.most = std::min(range.most, most);
}

void WordShape::LimitLength(uint32_t atLeast, uint32_t atMost) {
  shortest = std::max(shortest, atLeast);
  longest = std::min(longest, atMost);
}

void WordShape::NameLength(uint32_t length) {
  LimitLength(length, length);
  if (!named) named = length;
}

LetterSet WordShape::Needed() const {
  LetterSet set = 0;
  for (int l = 0; l < kLetterCount; ++l)
    if (counts[l].least > 0) set |= LetterBit(l);
  return set;
}

LetterSet WordShape::Excluded() const {
  LetterSet set = kEveryLetter & ~everywhere;
  for (int l = 0; l < kLetterCount; ++l)
    if (counts[l].most == 0) set |= LetterBit(l);
  return set;
}

bool WordShape::CountsClash() const {
  return std::any_of(counts.begin(), counts.end(), [](const CountRange& r) { return r.least > r.most; });
}

bool WordShape::FitsNoWord() const { return never || NoLength() || (Needed() & Excluded()) != 0 || CountsClash(); }

WordShape Intersect(WordShape a, const WordShape& b) {
  LimitAll(a.head, b.head);
  LimitAll(a.tail, b.tail);
  a.everywhere &= b.everywhere;
  for (int l = 0; l < kLetterCount; ++l) a.LimitCount(l, b.counts[l].least, b.counts[l].most);
  a.LimitLength(b.shortest, b.longest);
  if (!a.named) a.named = b.named;
  if (a.middle.empty()) {
    a.middle = b.middle;
    a.middleFrom = b.middleFrom;
    a.middleTo = b.middleTo;
  }
  a.never |= b.never;
  if (!a.words) a.words = b.words;
  return a;
}

WordShape Normalized(WordShape shape) {
  for (int l = 0; l < kLetterCount; ++l)
    if (!(shape.everywhere & LetterBit(l))) shape.counts[l].most = 0;
  if (!shape.FixedLength() || shape.shortest == 0) return shape;
  // Places counted from the end only reach as far as the word's start, and back.
  const size_t length = shape.shortest;
  for (size_t p = 0; p < length; ++p) {
    const size_t j = length - 1 - p;
    if (p >= shape.head.size() && j >= shape.tail.size()) continue;
    const CharSet both = shape.Head(p) & shape.Tail(j);
    shape.LimitHead(p, both);
    shape.LimitTail(j, both);
  }
  return shape;
}

}  // namespace lexivor
