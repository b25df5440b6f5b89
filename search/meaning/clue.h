// SPDX-License-Identifier: GPL-3.0-or-later
// A crossword clue looked up: a word or a phrase ("хищная птица", "столица Франции") answered by
// the words related to it, each with its relation and score. The whole phrase is tried first, as
// the index holds many phrases; then its head noun, the phrase's other words breaking the ties
// among its related words (a filter would lose the answer wherever a modifier is unknown).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "meaning_condition.h"

namespace lexivor {

class Commonness;
class Relations;
class Thesaurus;

/// The condition for `clue` (Windows-1251, either case, words separated by spaces). Without
/// `relations` a word is looked up in the thesaurus alone, as LookUpMeaning does, and its
/// related words have no relation nor score.
MeaningCondition LookUpClue(const Relations* relations, const Thesaurus& thesaurus, std::string_view clue);

/// How likely the related word at `related` answers the clue, in hundredths of its relation
/// score; with `commonness`, less the more rare the word is (a capitalised word the scores lack,
/// a name, loses nothing). The one place the words of a clue are ranked by.
int ClueScore(const MeaningCondition& meaning, size_t related, const Commonness* commonness = nullptr);

/// The likeliest link of each related word, by its MeaningKey: the one its relation is named
/// by and it is ranked by (a word's commonness is one for all its links, so it is not weighed).
std::unordered_map<std::string, size_t> BestLinks(const MeaningCondition& meaning);

/// `words` (found by the clue's condition) most likely first, by ClueScore; ties keep their
/// order, and a word the clue does not relate comes last.
std::vector<std::string> RankedByClue(const MeaningCondition& meaning, std::vector<std::string> words,
                                      const Commonness* commonness = nullptr);

}  // namespace lexivor
