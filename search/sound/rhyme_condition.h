// SPDX-License-Identifier: GPL-3.0-or-later
// The condition of a search by rhyme: the word asked about, the stress it was taken with, and
// the words of the stress data that rhyme with it, exactly and nearly. A plain value that a
// front end fills from the stress data and hands to the search beside the other game
// conditions, as a search by meaning is; a word whose stress no source knows is kept with no
// stress, so that the check refuses the search with a message that says how to give it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

class Commonness;
class StressIndex;

struct RhymeCondition {
  std::string Word;               ///< as asked, in lower case (Windows-1251); empty: no condition
  std::optional<size_t> Stress;   ///< the place of its stressed vowel (from 0); none: unknown
  std::vector<std::string> Exact; ///< the words whose exact key is the word's, in the data's order
  std::vector<std::string> Near;  ///< those whose near key is the word's, less the exact ones
  /// Those of Exact and Near that rhyme only when stressed the less usual of their two ways
  /// (по́лон is common, поло́н rare): each group shows them after its others. Sorted.
  std::vector<std::string> Rare;
  /// Those of Exact and Near of the word's own kind of form (FormKinds: a head word for a head
  /// word, a form for a form ending as the word does), which rank as more common. Sorted.
  std::vector<std::string> Alike;

  bool Empty() const { return Word.empty(); }
  bool operator==(const RhymeCondition&) const = default;
};

/// The stress of `word` (Windows-1251) that needs no program to tell: the one the word marks
/// (a capital vowel, its one vowel, its ё), else the data's (the more usual of a homograph's);
/// nothing when neither tells.
std::optional<size_t> KnownStress(const StressIndex& index, std::string_view word);

/// The condition for `word` (Windows-1251, either case) stressed at `stress` (none: unknown):
/// the rhymes, but the word itself and the forms of its own head words.
RhymeCondition LookUpRhymes(const StressIndex& index, std::string_view word, std::optional<size_t> stress);

/// "Ударение в слове «<word>» неизвестно: отметьте ударную гласную заглавной буквой (замОк)"
/// (Windows-1251).
std::string UnknownStressMessage(const RhymeCondition& rhyme);

/// The words a search found (each a rhyme of the condition) in the order they are shown: the
/// exact rhymes first, then the near ones, each group in the order RankRhymes gives.
void OrderRhymes(std::vector<std::string_view>& words, const RhymeCondition& rhyme,
                 const Commonness* commonness = nullptr);

/// The order within a group of rhymes: the words that rhyme only by a less usual stress
/// (`rare`, sorted) last, in each part the names (a capital first letter) after the other
/// words, and each of those the most common first by `commonness`, a word of the asked word's
/// kind of form (`alike`, sorted) counting kAlikeBonus more; words of one score (without the
/// scores, every word of one standing) in the order they came, the dictionary's.
void RankRhymes(std::vector<std::string_view>::iterator begin, std::vector<std::string_view>::iterator end,
                const Commonness* commonness, const std::vector<std::string>& rare = {},
                const std::vector<std::string>& alike = {});

/// What being of the asked word's kind of form adds to a rhyme's commonness (of 1..1000): a
/// tenth of the scale, so that a rhyme of another kind still comes first when it is far more
/// common (света among the rhymes of лето, a head word, above the rare head words in -ета).
inline constexpr int kAlikeBonus = 100;

}  // namespace lexivor
