// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes "5 букв" in lexivor-cli: --guess, --suggest, --guesses and --hard through the tool's
// option parsing, the search and the lines --suggest prints, and the ranking itself over a
// tiny list of the input's own words. The input's lines up to the first empty one are the
// arguments (a small dictionary is added); the lines after it, at most 48 of at most 12
// bytes, are the words. For any input: no crash; a refused command line says why in one
// line; --suggest prints at most N guesses and then the number of candidates; the ranking
// of the tiny list equals a plain one (every pair coloured letter by letter), and the bound
// on a guess's information is never below its exact information.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli_options.h"
#include "guess_ranker.h"
#include "information_bound.h"
#include "search_engine.h"
#include "suggestions.h"

using namespace lexivor;

namespace {

constexpr size_t kMostWords = 48, kLongestWord = 12;

struct Input {
  std::vector<std::string> args, words;
};

Input Split(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Input input;
  bool inWords = false;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!inWords && line.empty()) {
      inWords = true;
    } else if (!inWords) {
      input.args.push_back(line);
    } else if (!line.empty() && line.size() <= kLongestWord && input.words.size() < kMostWords) {
      input.words.push_back(line);
    }
  }
  input.args.push_back(LEXIVOR_DATA_DIR "/small_russian_words.txt");
  return input;
}

SearchEngine& Engine() {
  static SearchEngine engine;
  static const bool loaded = [] {
    engine.SlovarFile = LEXIVOR_DATA_DIR "/small_russian_words.txt";
    engine.LoadSlovar(engine.SlovarFile);
    return true;
  }();
  (void)loaded;
  return engine;
}

// The tool's own path: the search, then the lines of --suggest (the guesses from the
// dictionary itself: a fuzzed --guesses names no file to read).
void Suggest(cli::CliOptions o) {
  if (!o.meaning.empty()) return;  // needs the thesaurus
  o.guesses.clear();
  const SearchPlan plan(o.state, o.settings, o.game);
  if (!plan.SwitchConflict().empty()) return;
  SearchSink sink;
  const SearchResult result = Engine().Run(plan, sink);
  if (result.outcome != SearchResult::Outcome::Done) return;
  std::string text;
  try {
    text = cli::SuggestionText(o, plan, Engine(), result);
  } catch (const cli::SuggestError&) {
    return;  // the words found cannot be ranked (their lengths)
  }
  // Lines of guesses, then the number of candidates: the distinct words found.
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  const size_t last = text.size() < 2 ? 0 : text.rfind('\n', text.size() - 2) + 1;  // npos + 1 is 0
  std::vector<std::string_view> found;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) found.push_back(result.Word(i));
  if (text.empty() || text.back() != '\n' || lines > o.suggest + 1 ||
      text.substr(last) != std::to_string(DistinctWords(found, plan.Game().Fold).size()) + "\n")
    std::abort();
}

GuessScore PlainScore(uint32_t position, std::string_view guess, std::span<const std::string_view> candidates,
                      YoFold fold) {
  std::map<ColourPattern, uint64_t> groups;
  for (std::string_view answer : candidates) ++groups[Colour(guess, answer, fold)];
  GuessScore score{position, 0, 0, groups.count(AllGreen(static_cast<int>(guess.size()))) > 0};
  for (auto [pattern, n] : groups) {
    score.sumOfSquares += n * n;
    if (n > 1) score.sumOfNLogN += static_cast<uint64_t>(std::llround(double(n) * std::log2(double(n)) * kNLogNUnit));
  }
  return score;
}

// The tiny list ranked against the plain ranking, both measures; and the bound of each guess.
void RankTinyList(const std::vector<std::string>& words, size_t best, YoFold fold) {
  if (words.empty()) return;
  std::vector<std::string_view> views(words.begin(), words.end()), sameLength;
  for (std::string_view w : views)
    if (w.size() == views[0].size()) sameLength.push_back(w);
  const std::vector<std::string_view> candidates = DistinctWords(sameLength, fold);
  for (RankBy by : {RankBy::Information, RankBy::ExpectedLeft}) {
    const auto ranking = RankGuesses(views, candidates, {.fold = fold, .by = by, .best = best, .bothCores = false});
    std::vector<GuessScore> plain;
    for (size_t g = 0; g < views.size(); ++g)
      if (views[g].size() == views[0].size()) plain.push_back(PlainScore(uint32_t(g), views[g], candidates, fold));
    const auto key = [by](const GuessScore& s) {
      return std::tuple(by == RankBy::Information ? s.sumOfNLogN : s.sumOfSquares, !s.candidate, s.guess);
    };
    std::sort(plain.begin(), plain.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    plain.resize(std::min(best, plain.size()));
    if (!ranking || ranking->best.size() != plain.size()) std::abort();
    for (size_t k = 0; k < plain.size(); ++k)
      if (key(ranking->best[k]) != key(plain[k]) || ranking->best[k].sumOfSquares != plain[k].sumOfSquares ||
          ranking->best[k].sumOfNLogN != plain[k].sumOfNLogN)
        std::abort();
  }
  std::vector<std::string> letters;
  for (std::string_view w : candidates) letters.push_back(GameLetters(w, fold));
  const InformationBound bound(letters);
  if (!bound.Usable()) return;
  for (size_t g = 0; g < sameLength.size(); ++g) {
    const std::string guess = GameLetters(sameLength[g], fold);
    const GuessScore exact = PlainScore(0, sameLength[g], candidates, fold);
    if (bound.Of(guess) < Information(exact, candidates.size()) - 1e-9) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input input = Split(data, size);
  std::string error;
  const auto options = cli::ParseOptions(input.args, error);
  if (!options) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
  } else if (options->suggest > 0) {
    Suggest(*options);
  }
  const size_t best = options && options->suggest ? options->suggest : 5;
  RankTinyList(input.words, best, options ? options->game.Fold : YoFold::Apart);
  return 0;
}
