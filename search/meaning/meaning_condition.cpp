// SPDX-License-Identifier: GPL-3.0-or-later
// Looking the word of a search by meaning up, and the message for a word the thesaurus lacks.
#include "meaning_condition.h"

#include "cp1251.h"
#include "thesaurus.h"

namespace lexivor {

MeaningCondition LookUpMeaning(const Thesaurus& thesaurus, std::string_view word) {
  MeaningCondition meaning;
  meaning.Word = cp1251::LowerWord(word);
  if (auto related = thesaurus.Related(word)) meaning.Related = std::move(*related);
  return meaning;
}

void KeepRelatedOfLength(MeaningCondition& meaning, size_t length) {
  const bool ranked = !meaning.Relations.empty();
  size_t kept = 0;
  for (size_t i = 0; i < meaning.Related.size(); ++i) {
    if (meaning.Related[i].size() != length) continue;
    if (kept != i) {
      meaning.Related[kept] = std::move(meaning.Related[i]);
      if (ranked) {
        meaning.Relations[kept] = meaning.Relations[i];
        meaning.Scores[kept] = meaning.Scores[i];
        meaning.From[kept] = std::move(meaning.From[i]);
      }
    }
    ++kept;
  }
  meaning.Related.resize(kept);
  if (!ranked) return;
  meaning.Relations.resize(kept);
  meaning.Scores.resize(kept);
  meaning.From.resize(kept);
}

std::string UnknownMeaningMessage(const MeaningCondition& meaning) {
  if (!meaning.Unknown.empty()) return meaning.Unknown;
  return cp1251::Literal("Слово «") + meaning.Word + cp1251::Literal("» не найдено в словаре синонимов");
}

}  // namespace lexivor
