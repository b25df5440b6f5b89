// SPDX-License-Identifier: GPL-3.0-or-later
// The list of --guesses, the engine's ranking, and its lines or its refusal in the tool's words.
#include "suggestions.h"

#include <memory>

#include "dictionary_encoding.h"
#include "encoding_error_text.h"
#include "next_guesses.h"
#include "ranking_progress.h"
#include "system_text.h"

namespace lexivor::cli {
namespace {

// The allowed guesses' list of --guesses, read as DICTIONARY would be; unset without it (the
// words searched are the guesses).
std::function<std::shared_ptr<const WordList>()> GuessList(const CliOptions& o, const SearchEngine& engine) {
  if (o.guesses.empty()) return nullptr;
  return [&o, &engine] {
    try {
      DictionaryEncoding readAs;
      return engine.ReadDictionary(SystemFileName(o.guesses), readAs);
    } catch (const EncodingError& e) {
      throw SuggestError(EncodingErrorText(o.guesses, e));
    }
  };
}

void Refuse(const CliOptions& o, const NextGuesses& next) {
  switch (next.refusal) {
    case NextGuesses::Refusal::None:
      return;
    case NextGuesses::Refusal::MixedLengths:
      throw SuggestError("--suggest: найденные слова разной длины; укажите --length или маску без *");
    case NextGuesses::Refusal::TooLong:
      throw SuggestError("--suggest: длина найденных слов — " + std::to_string(next.length) +
                         ", а попытка не длиннее " + std::to_string(kMaxGuessLength) + " букв");
    case NextGuesses::Refusal::NoGuessOfLength:
      throw SuggestError("--guesses: в «" + o.guesses + "» нет ни одного слова длины " + std::to_string(next.length));
  }
}

}  // namespace

std::string SuggestionText(const CliOptions& o, const SearchPlan& plan, const SearchEngine& engine,
                           const SearchResult& result) {
  RankingProgress progress;
  const std::optional<NextGuesses> next =
      SuggestGuesses(GuessRules(plan), result,
                     {.best = o.suggest,
                      .hard = o.hard,
                      .guesses = GuessList(o, engine),
                      .progress = [&](size_t done, size_t of) { progress.Update(done, of); }});
  progress.Finish();
  Refuse(o, *next);  // never cancelled: nothing here cancels it
  std::string text;
  for (const SuggestedGuess& guess : next->best)
    text += guess.word + '\t' + guess.expectedLeft + '\t' + (guess.candidate ? '+' : '-') + '\n';
  return text + std::to_string(next->candidates) + '\n';
}

}  // namespace lexivor::cli
