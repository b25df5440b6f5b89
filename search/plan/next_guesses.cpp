// SPDX-License-Identifier: GPL-3.0-or-later
// From the words found to the ranking: the candidates, the rule that they have one length a
// guess can have, the pool of allowed guesses, hard mode, and the lines of the best guesses.
// The cancel flag is looked at before the pool is gathered, the longest step before the
// ranking, so a window that drops the ranking does not wait for it.
#include "next_guesses.h"

#include <algorithm>
#include <bit>

#include "alphabet.h"
#include "guess_ranker.h"
#include "letter_set.h"

namespace lexivor {
namespace {

// The places a mask of fixed length or a position gives one letter.
void RequirePlaces(const ConditionShapes& shapes, HardModeRule& rule) {
  for (ConditionKind kind : {ConditionKind::Mask, ConditionKind::Position}) {
    if (!shapes.Has(kind) || (kind == ConditionKind::Mask && !shapes[kind].named)) continue;
    const std::vector<CharSet>& places = shapes[kind].head;
    for (size_t p = 0; p < places.size(); ++p)
      if (std::has_single_bit(places[p]) && (places[p] & kEveryLetter))
        rule.RequireAt(static_cast<int>(p), static_cast<unsigned char>(LowAlfavit[std::countr_zero(places[p])]));
  }
}

// The letters that must occur, present or yellow.
void RequireLetters(const ConditionShapes& shapes, HardModeRule& rule) {
  for (ConditionKind kind : {ConditionKind::Presence, ConditionKind::NotAt})
    if (shapes.Has(kind))
      for (int l = 0; l < kLetterCount; ++l)
        if (shapes[kind].counts[l].least > 0) rule.RequireAtLeast(static_cast<unsigned char>(LowAlfavit[l]), 1);
}

HardModeRule HardModeOf(const SearchPlan& plan) {
  HardModeRule rule(plan.Game().Fold);
  rule.RequireClues(plan.Game().Guesses);
  RequirePlaces(plan.Shapes(), rule);
  RequireLetters(plan.Shapes(), rule);
  return rule;
}

std::vector<std::string_view> Candidates(const SearchResult& found, YoFold fold) {
  std::vector<std::string_view> words;
  words.reserve(found.AcceptedCount());
  for (size_t i = 0; i < found.AcceptedCount(); ++i) words.push_back(found.Word(i));
  return DistinctWords(words, fold);
}

bool IsRussianWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return LetterIndex(static_cast<unsigned char>(c)) >= 0; });
}

bool Cancelled(const SuggestOptions& options) { return options.cancel && options.cancel->load(); }

// Why the candidates cannot be ranked, as far as their length tells.
NextGuesses::Refusal LengthRefusal(const std::optional<size_t>& length) {
  if (!length) return NextGuesses::Refusal::MixedLengths;
  if (!PlayableGuessLength(*length)) return NextGuesses::Refusal::TooLong;
  return NextGuesses::Refusal::None;
}

// The book's guesses for the position, with their expected count left, when it holds them all.
std::optional<std::vector<SuggestedGuess>> FromBook(const OpeningBook& book, uint64_t stamp,
                                                    std::span<const std::string_view> candidates,
                                                    const RankOptions& options) {
  const std::vector<std::string>* words = book.Find(stamp);
  if (!words || words->size() < options.best) return std::nullopt;
  const std::vector<std::string_view> pool(words->begin(), words->begin() + std::ptrdiff_t(options.best));
  const auto scores = RankGuesses(pool, candidates, {.fold = options.fold, .by = RankBy::ExpectedLeft, .best = pool.size()});
  std::vector<SuggestedGuess> best(pool.size());
  for (const GuessScore& score : scores->best)
    best[score.guess] = {std::string(pool[score.guess]), ExpectedLeftText(score, candidates.size()), score.candidate};
  return best;
}

}  // namespace

GuessRules::GuessRules(const SearchPlan& plan)
    : fold(plan.Game().Fold), guessesMade(plan.Game().Guesses.size()), hard(HardModeOf(plan)) {}

std::optional<NextGuesses> SuggestGuesses(const GuessRules& rules, const SearchResult& found,
                                          const SuggestOptions& options) {
  NextGuesses next;
  const std::vector<std::string_view> candidates = Candidates(found, rules.fold);
  next.candidates = candidates.size();
  if (candidates.empty()) return next;
  const std::optional<size_t> length = CommonLength(candidates);
  next.length = length.value_or(0);
  next.refusal = LengthRefusal(length);
  if (next.refusal != NextGuesses::Refusal::None) return next;
  if (Cancelled(options)) return std::nullopt;

  const std::shared_ptr<const WordList> list = options.guesses ? options.guesses() : found.source;
  const std::vector<std::string_view> pool = GuessPool(*list, next.length, rules.fold);
  // A list of guesses none of which can be played (an empty file, another encoding, not a
  // word list at all) would rank nothing, or only its noise.
  if (options.guesses && std::none_of(pool.begin(), pool.end(), IsRussianWord)) {
    next.refusal = NextGuesses::Refusal::NoGuessOfLength;
    return next;
  }
  const std::vector<double> weights =
      options.commonness ? AnswerWeights(*options.commonness, candidates, options.weight) : std::vector<double>{};
  const RankOptions rank{.fold = rules.fold,
                         .hard = options.hard ? &rules.hard : nullptr,
                         .best = options.best,
                         .cancel = options.cancel,
                         .progress = options.progress,
                         .weights = weights,
                         .turnsLeft = weights.empty() || rules.guessesMade >= kGameTurns
                                          ? 0
                                          : int(kGameTurns - rules.guessesMade)};
  const uint64_t stamp = options.book || options.ranked ? PositionStamp(pool, candidates, rank) : 0;
  if (options.book)
    if (auto best = FromBook(*options.book, stamp, candidates, rank)) {
      next.best = std::move(*best);
      next.fromBook = true;
      return next;
    }
  const auto ranking = RankGuesses(pool, candidates, rank);
  if (!ranking) return std::nullopt;
  for (const GuessScore& score : ranking->best)
    next.best.push_back({std::string(pool[score.guess]), ExpectedLeftText(score, candidates.size()), score.candidate});
  if (options.ranked) {
    std::vector<std::string> words;
    for (const SuggestedGuess& guess : next.best) words.push_back(guess.word);
    options.ranked(stamp, words);
  }
  return next;
}

}  // namespace lexivor
