// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the pre-filter from the shapes of the conditions that narrow the dictionary.
#include "pre_filter.h"

#include <algorithm>

#include "meaning_words.h"

namespace lexivor {

PreFilter ChoosePreFilter(const ConditionShapes& shapes) {
  const WordShape narrowing = shapes.Of(kNarrowingKinds);
  const CharSet first = narrowing.Head(0) & narrowing.everywhere;
  const bool byFirst = !(first & LetterBit(kOtherChar));
  const bool byLength = narrowing.named.has_value();
  PreFilter filter;
  filter.SpisokMode = byFirst ? (byLength ? 2 : 1) : (byLength ? 3 : 4);
  filter.first = first & kEveryLetter;
  filter.length = narrowing.named.value_or(0);
  filter.longest = narrowing.longest;
  if (narrowing.words && filter.ByFirst()) {
    filter.words = narrowing.words;
    filter.lengthsByFirst = narrowing.words->LengthsByFirst();
    const uint64_t lengths = filter.ByLength() ? uint64_t{1} << std::min<uint32_t>(filter.length, 63) : ~uint64_t{0};
    for (size_t f = 0; f < filter.lengthsByFirst->size(); ++f)
      (*filter.lengthsByFirst)[f] &= (filter.first >> f) & 1 ? lengths : 0;
  }
  return filter;
}

}  // namespace lexivor
