// SPDX-License-Identifier: GPL-3.0-or-later
// The stress with which a word found by a search by rhyme rhymes, so that a front end can show
// each rhyme stressed as it is heard: a homograph of the data (замок) is a rhyme of зАмок by
// one stress and of замОк by the other, and only the one its key matched tells the reader why
// it stands in the list.
#pragma once

#include <optional>
#include <string_view>

namespace lexivor {

class StressIndex;
struct RhymeCondition;

/// The place (from 0) of the stressed vowel of `word` (Windows-1251, either case) by which
/// it rhymes with `rhyme`'s word: among the data's stresses of the word, the first whose key
/// is the word's exact key, else the first whose near key is its near key; nothing when the
/// data lacks the word, or no stress of it rhymes (the condition has no stress).
std::optional<size_t> RhymingStress(const StressIndex& index, const RhymeCondition& rhyme, std::string_view word);

}  // namespace lexivor
