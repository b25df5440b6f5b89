// SPDX-License-Identifier: GPL-3.0-or-later
// The list of --guesses, the engine's ranking, and its lines or its refusal in the tool's words.
#include "suggestions.h"

#include <filesystem>
#include <memory>

#include "built_in_dictionaries.h"
#include "commonness_file.h"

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

// The scores the candidates are weighted by: those of --commonness, else the built-in ones
// when they are there; none with --uniform, or when no scores are to be had but the built-in.
// `folder` is set to where the scores are.
std::shared_ptr<const Commonness> Weights(const CliOptions& o, std::filesystem::path& folder) {
  if (o.uniform) return nullptr;
  std::string path = o.commonness;
  if (path.empty()) {
    const std::filesystem::path builtIn = BuiltInCommonnessPath();
    std::error_code error;
    if (!std::filesystem::exists(builtIn, error)) return nullptr;
    const std::u8string utf8 = builtIn.u8string();
    path.assign(utf8.begin(), utf8.end());
  }
  folder = std::filesystem::path(std::u8string(path.begin(), path.end())).parent_path();
  try {
    return ReadCommonnessFile(path);
  } catch (const NoCommonness& e) {
    throw SuggestError(e.what());
  }
}

// The opening book beside the scores (a stale one, made for other scores or another list,
// holds no position asked for).
std::shared_ptr<const OpeningBook> BookIn(const std::filesystem::path& folder) {
  const std::filesystem::path book = folder / kOpeningBookFileName;
  std::error_code error;
  return std::filesystem::exists(book, error) ? OpeningBook::ReadFile(book) : nullptr;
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
  std::filesystem::path folder;
  const std::shared_ptr<const Commonness> commonness = Weights(o, folder);
  RankingProgress progress;
  const std::optional<NextGuesses> next =
      SuggestGuesses(GuessRules(plan), result,
                     {.best = o.suggest,
                      .hard = o.hard,
                      .guesses = GuessList(o, engine),
                      .progress = [&](size_t done, size_t of) { progress.Update(done, of); },
                      .commonness = commonness,
                      .book = commonness ? BookIn(folder) : nullptr});
  progress.Finish();
  Refuse(o, *next);  // never cancelled: nothing here cancels it
  std::string text;
  for (const SuggestedGuess& guess : next->best)
    text += guess.word + '\t' + guess.expectedLeft + '\t' + (guess.candidate ? '+' : '-') + '\n';
  return text + std::to_string(next->candidates) + '\n';
}

}  // namespace lexivor::cli
