// SPDX-License-Identifier: GPL-3.0-or-later
// The candidates and the pool of guesses for --suggest, the ranking and its lines.
#include "suggestions.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "dictionary_encoding.h"
#include "guess_ranker.h"
#include "ranking_progress.h"
#include "system_text.h"

namespace lexivor::cli {
namespace {

std::vector<std::string_view> Candidates(const SearchResult& result, YoFold fold) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.push_back(result.Word(i));
  words = DistinctWords(words, fold);
  for (std::string_view word : words)
    if (word.size() != words[0].size())
      throw SuggestError("--suggest: the words found differ in length; give --length or a mask without *");
  return words;
}

// The allowed guesses' list: --guesses read as DICTIONARY would be, or DICTIONARY's own words.
std::shared_ptr<const WordList> GuessList(const CliOptions& o, const SearchEngine& engine) {
  if (o.guesses.empty()) return engine.Slovar;
  try {
    DictionaryEncoding readAs;
    return engine.ReadDictionary(SystemFileName(o.guesses), readAs);
  } catch (const EncodingError& e) {
    throw SuggestError(o.guesses + ": " + e.what());
  }
}

bool IsRussianWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return LetterIndex(static_cast<unsigned char>(c)) >= 0; });
}

}  // namespace

HardModeRule HardModeFromPlan(const SearchPlan& plan) {
  HardModeRule rule(plan.Game().Fold);
  rule.RequireClues(plan.Game().Guesses);
  const ConditionShapes& shapes = plan.Shapes();
  const auto letterByte = [](int letter) { return static_cast<unsigned char>(LowAlfavit[letter]); };
  // The places a mask of fixed length or a position gives one letter.
  for (ConditionKind kind : {ConditionKind::Mask, ConditionKind::Position}) {
    if (!shapes.Has(kind) || (kind == ConditionKind::Mask && !shapes[kind].named)) continue;
    const std::vector<CharSet>& places = shapes[kind].head;
    for (size_t p = 0; p < places.size(); ++p)
      if (std::has_single_bit(places[p]) && (places[p] & kEveryLetter))
        rule.RequireAt(static_cast<int>(p), letterByte(std::countr_zero(places[p])));
  }
  // The letters that must occur, present or yellow.
  for (ConditionKind kind : {ConditionKind::Presence, ConditionKind::NotAt})
    if (shapes.Has(kind))
      for (int l = 0; l < kLetterCount; ++l)
        if (shapes[kind].counts[l].least > 0) rule.RequireAtLeast(letterByte(l), 1);
  return rule;
}

std::string SuggestionText(const CliOptions& o, const SearchPlan& plan, const SearchEngine& engine,
                           const SearchResult& result) {
  const YoFold fold = plan.Game().Fold;
  const std::vector<std::string_view> candidates = Candidates(result, fold);
  std::string text;
  if (!candidates.empty()) {
    const std::shared_ptr<const WordList> source = GuessList(o, engine);
    const std::vector<std::string_view> pool = GuessPool(*source, candidates[0].size(), fold);
    // A list of guesses none of which can be played (an empty file, another encoding, not a
    // word list at all) would rank nothing, or only its noise, and print little else.
    if (!o.guesses.empty() && std::none_of(pool.begin(), pool.end(), IsRussianWord))
      throw SuggestError("--guesses: \"" + o.guesses + "\" holds no word of " + std::to_string(candidates[0].size()) +
                         " letters");
    const HardModeRule hard = HardModeFromPlan(plan);
    RankingProgress progress;
    const auto ranking = RankGuesses(pool, candidates,
                                     {.fold = fold,
                                      .hard = o.hard ? &hard : nullptr,
                                      .best = o.suggest,
                                      .progress = [&](size_t done, size_t of) { progress.Update(done, of); }});
    progress.Finish();
    for (const GuessScore& score : ranking->best) {
      text += pool[score.guess];
      text += '\t' + ExpectedLeftText(score, candidates.size()) + '\t' + (score.candidate ? '+' : '-') + '\n';
    }
  }
  return text + std::to_string(candidates.size()) + '\n';
}

}  // namespace lexivor::cli
