// SPDX-License-Identifier: GPL-3.0-or-later
// The condition of a search by meaning: the word asked about and the words the thesaurus
// relates to it. A plain value that a front end fills from the thesaurus and hands to the
// search beside the other game conditions; a word the thesaurus does not know is kept with no
// related words, so that the check refuses the search with a message that names it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "relations.h"

namespace lexivor {

class Thesaurus;

struct MeaningCondition {
  std::string Word;                  ///< as asked, in lower case (Windows-1251); empty: no condition
  std::vector<std::string> Related;  ///< the words related to it; none when the thesaurus lacks it
  /// For a crossword clue (LookUpClue), beside each related word: how it is related and how
  /// sure the index is of it; empty for a plain look-up in the thesaurus.
  std::vector<Relation> Relations;
  std::vector<int> Scores;
  std::vector<std::string> From;  ///< beside each: the word or phrase whose links gave it
  std::string Answered;  ///< what answered a clue: the whole phrase or its head word
  std::string Unknown;   ///< the message for a clue nothing answered, naming what was tried

  bool Empty() const { return Word.empty(); }
  bool operator==(const MeaningCondition&) const = default;
};

/// The condition for `word` (Windows-1251, either case) as `thesaurus` answers it.
MeaningCondition LookUpMeaning(const Thesaurus& thesaurus, std::string_view word);

/// Keeps the related words of `length` bytes (letters), each with what stands beside it.
void KeepRelatedOfLength(MeaningCondition& meaning, size_t length);

/// "Слово «<word>» не найдено в словаре синонимов" (Windows-1251): the word is unknown to the
/// thesaurus, or nothing it relates to it is a single word; a clue's own message when it has one.
std::string UnknownMeaningMessage(const MeaningCondition& meaning);

}  // namespace lexivor
