// The candidates and the pool of guesses for --suggest, the ranking and its lines.
#include "suggestions.h"

#include <memory>
#include <vector>

#include "dictionary_encoding.h"
#include "guess_ranker.h"
#include "system_text.h"

namespace lexivor::cli {
namespace {

std::vector<std::string_view> Candidates(const SearchResult& result) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.push_back(result.Word(i));
  words = DistinctWords(words, YoFold::Apart);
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

std::vector<std::string_view> Pool(const WordList& list, size_t length) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < list.size(); ++i)
    if (list.Length(i) == length) words.push_back(list[i]);
  return DistinctWords(words, YoFold::Apart);
}

}  // namespace

HardModeRule HardModeFromOptions(const CliOptions& o) {
  HardModeRule rule(YoFold::Apart);
  if (MaskFixesLength(o.extra.Mask))
    for (size_t i = 0; i < o.extra.Mask.size(); ++i)
      if (o.extra.Mask[i] != kMaskOne) rule.RequireAt(static_cast<int>(i), static_cast<unsigned char>(o.extra.Mask[i]));
  for (const TBukvaRec& rec : o.state.Table()) {
    const auto letter = static_cast<unsigned char>(rec.Bukva);
    if (o.settings.PosCheck && rec.Pos > 0) rule.RequireAt(rec.Pos - 1, letter);
    if (o.settings.YesCheck && rec.Yes) rule.RequireAtLeast(letter, 1);
  }
  for (const NotAt& e : o.extra.NotAtPlace) rule.RequireAtLeast(static_cast<unsigned char>(e.Bukva), 1);
  return rule;
}

std::string SuggestionText(const CliOptions& o, const SearchEngine& engine, const SearchResult& result) {
  const std::vector<std::string_view> candidates = Candidates(result);
  std::string text;
  if (!candidates.empty()) {
    const std::shared_ptr<const WordList> source = GuessList(o, engine);
    const std::vector<std::string_view> pool = Pool(*source, candidates[0].size());
    const HardModeRule hard = HardModeFromOptions(o);
    const auto ranking = RankGuesses(pool, candidates, {.hard = o.hard ? &hard : nullptr, .best = o.suggest});
    for (const GuessScore& score : ranking->best) {
      text += pool[score.guess];
      text += '\t' + ExpectedLeftText(score, candidates.size()) + '\t' + (score.candidate ? '+' : '-') + '\n';
    }
  }
  return text + std::to_string(candidates.size()) + '\n';
}

}  // namespace lexivor::cli
