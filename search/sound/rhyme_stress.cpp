// SPDX-License-Identifier: GPL-3.0-or-later
// The word's stresses are keyed again, a few keys for one word: cheaper than keeping, for
// every rhyme looked up, the stress that put it in the list.
#include "rhyme_stress.h"

#include <string>

#include "cp1251.h"
#include "rhyme_condition.h"
#include "rhyme_key.h"
#include "stress_index.h"

namespace lexivor {

std::optional<size_t> RhymingStress(const StressIndex& index, const RhymeCondition& rhyme, std::string_view word) {
  if (!rhyme.Stress) return std::nullopt;
  const std::string key = RhymeKey(rhyme.Word, *rhyme.Stress);
  const std::string lower = cp1251::LowerWord(word);
  const int64_t entry = index.Find(lower);
  if (key.empty() || entry < 0) return std::nullopt;
  const auto places = index.Places(static_cast<uint32_t>(entry));
  for (uint8_t place : places)
    if (RhymeKey(lower, place) == key) return place;
  const std::string nearKey = NearRhymeKey(key);
  for (uint8_t place : places)
    if (NearRhymeKey(RhymeKey(lower, place)) == nearKey) return place;
  return std::nullopt;
}

}  // namespace lexivor
