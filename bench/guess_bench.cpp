// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark for the next guess of "5 букв": the first suggestion (every five-letter
// word form as a guess against about 3,000 answers) and one after a guess (the largest group
// the first suggestion leaves), by the ranking on both cores and on one, side by side with
// the two plain ways: colouring every pair and counting, and a table of every pair's pattern
// made first and then counted. The plain ways run on one core. Then every word form of
// five to eight letters against all of them, as `lexivor-cli --suggest 5 --length N` ranks
// them on the word forms. Last, the ranking with weights (how likely a game picks each
// answer): the first suggestion as the board gets it, from the opening book, and a later one,
// every five-letter form against the largest group the first guess leaves, in the ordinary
// and in hard mode.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <map>

#include "answer_weight.h"
#include "colour_pattern.h"
#include "commonness.h"
#include "next_guesses.h"
#include "search_engine.h"
#include "game_lists.h"
#include "guess_ranker.h"
#include "heap_policy.h"
#include "query_classes.h"
#include "word_list.h"

namespace {

using namespace lexivor;

constexpr size_t kAnswers = 3000;  // the budget's number of candidates
constexpr int kRepetitions = 15;
constexpr int kSlowRepetitions = 3;  // the plain ways take seconds

struct Position {
  std::vector<std::string> pool, candidates;
};

// The first position, and the candidates left after its best guess when the answer is in
// the largest group.
struct Positions {
  Position first, afterOne;
  std::string firstGuess;
};

const Positions& Lists() {
  static const Positions* positions = [] {
    auto* p = new Positions;
    const char* answers = std::getenv("LEXIVOR_ANSWERS");
    p->first.pool = bench::FiveLetterForms();
    p->first.candidates = bench::EvenSample(bench::Answers(answers ? answers : ""), kAnswers);
    const auto ranking = RankGuesses(bench::Views(p->first.pool), bench::Views(p->first.candidates), {.best = 1});
    p->firstGuess = p->first.pool[ranking->best[0].guess];
    std::map<ColourPattern, std::vector<std::string>> groups;
    for (const std::string& answer : p->first.candidates) groups[Colour(p->firstGuess, answer)].push_back(answer);
    p->afterOne.pool = p->first.pool;
    for (auto& [pattern, words] : groups)
      if (words.size() > p->afterOne.candidates.size()) p->afterOne.candidates = words;
    return p;
  }();
  return *positions;
}

const Position& Of(bool afterOne) { return afterOne ? Lists().afterOne : Lists().first; }

void Describe(benchmark::State& st, const Position& at) {
  st.counters["guesses"] = double(at.pool.size());
  st.counters["candidates"] = double(at.candidates.size());
  st.counters["pairs"] = double(at.pool.size()) * double(at.candidates.size());
}

void BM_Ranking(benchmark::State& st, bool afterOne, bool bothCores) {
  const Position& at = Of(afterOne);
  const auto pool = bench::Views(at.pool), candidates = bench::Views(at.candidates);
  for (auto _ : st) {
    auto ranking = RankGuesses(pool, candidates, {.best = 5, .bothCores = bothCores});
    benchmark::DoNotOptimize(ranking->best.data());
  }
  Describe(st, at);
}

// The best guess by the sum of squares of its groups, from a function giving each pattern.
template <typename PatternOf>
size_t BestByCounting(size_t guesses, size_t candidates, PatternOf patternOf) {
  size_t best = 0;
  uint64_t bestScore = ~uint64_t{0};
  for (size_t g = 0; g < guesses; ++g) {
    std::array<uint32_t, 243> counts{};
    for (size_t c = 0; c < candidates; ++c) ++counts[patternOf(g, c)];
    uint64_t score = 0;
    for (uint32_t n : counts) score += uint64_t{n} * n;
    if (score < bestScore) bestScore = score, best = g;
  }
  return best;
}

void BM_ColourEveryPair(benchmark::State& st, bool afterOne) {
  const Position& at = Of(afterOne);
  for (auto _ : st) {
    size_t best = BestByCounting(at.pool.size(), at.candidates.size(),
                                 [&](size_t g, size_t c) { return Colour(at.pool[g], at.candidates[c]); });
    benchmark::DoNotOptimize(best);
  }
  Describe(st, at);
}

// Every pair's pattern of the first position, one byte each (guess by guess).
std::vector<uint8_t> PairTable() {
  const Position& at = Lists().first;
  std::vector<uint8_t> table(at.pool.size() * at.candidates.size());
  for (size_t g = 0; g < at.pool.size(); ++g)
    for (size_t c = 0; c < at.candidates.size(); ++c)
      table[g * at.candidates.size() + c] = static_cast<uint8_t>(Colour(at.pool[g], at.candidates[c]));
  return table;
}

void BM_PairTableMade(benchmark::State& st) {
  for (auto _ : st) {
    std::vector<uint8_t> table = PairTable();
    benchmark::DoNotOptimize(table.data());
  }
  Describe(st, Lists().first);
}

// Counting from the table: after a guess, the columns of the candidates left.
void BM_PairTableCounted(benchmark::State& st, bool afterOne) {
  static const std::vector<uint8_t> table = PairTable();
  const Position& first = Lists().first;
  std::vector<size_t> columns;
  for (size_t c = 0; c < first.candidates.size(); ++c)
    if (!afterOne || Colour(Lists().firstGuess, first.candidates[c]) ==
                         Colour(Lists().firstGuess, Lists().afterOne.candidates[0]))
      columns.push_back(c);
  const size_t stride = first.candidates.size();
  for (auto _ : st) {
    size_t best = BestByCounting(first.pool.size(), columns.size(),
                                 [&](size_t g, size_t c) { return table[g * stride + columns[c]]; });
    benchmark::DoNotOptimize(best);
  }
  Describe(st, Of(afterOne));
}

// Every distinct word form of `length` letters as the guesses and as the candidates.
void BM_EveryForm(benchmark::State& st, size_t length) {
  static const std::shared_ptr<const WordList> list = WordList::ReadFile(bench::DictionaryPath());
  const std::vector<std::string_view> words = GuessPool(*list, length, YoFold::Apart);
  for (auto _ : st) {
    auto ranking = RankGuesses(words, words, {.best = 5});
    benchmark::DoNotOptimize(ranking->best.data());
  }
  st.counters["guesses"] = st.counters["candidates"] = double(words.size());
  st.counters["pairs"] = double(words.size()) * double(words.size());
}

const std::shared_ptr<const Commonness>& Scores() {
  static const auto scores = Commonness::ReadFile(LEXIVOR_DICT_DIR "/russian-commonness.txt");
  return scores;
}

// The board's opening on the nouns: every five-letter noun found, and a book that holds it.
struct Opening {
  SearchEngine engine;
  std::unique_ptr<SearchPlan> plan;
  SearchResult found;
  std::shared_ptr<OpeningBook> book = std::make_shared<OpeningBook>();
};

Opening& NounOpening(bool hard) {
  static Opening openings[2];
  Opening& at = openings[hard];
  if (!at.plan) {
    at.engine.SlovarFile = LEXIVOR_DICT_DIR "/russian-nouns.txt";
    at.engine.LoadSlovar(at.engine.SlovarFile);
    PoiskSettings settings;
    settings.DlinaCheck = true;
    at.plan = std::make_unique<SearchPlan>(ConditionState{}, settings, GameConditions{});
    SearchSink sink;
    at.found = at.engine.Run(*at.plan, sink);
    SuggestGuesses(GuessRules(*at.plan), at.found,
                   {.hard = hard, .commonness = Scores(), .ranked = [&](uint64_t stamp, const std::vector<std::string>& best) {
                      at.book->Add(stamp, best);
                    }});
  }
  return at;
}

void BM_WeightedFirstFromBook(benchmark::State& st, bool hard) {
  Opening& at = NounOpening(hard);
  bool fromBook = false;
  for (auto _ : st) {
    auto next = SuggestGuesses(GuessRules(*at.plan), at.found, {.hard = hard, .commonness = Scores(), .book = at.book});
    fromBook = next->fromBook;
    benchmark::DoNotOptimize(next->best.data());
  }
  st.counters["from_book"] = fromBook;
  st.counters["candidates"] = double(at.found.AcceptedCount());
}

// Every five-letter form against the largest group of nouns the weighted first guess leaves.
void BM_WeightedAfterOne(benchmark::State& st, bool hard) {
  static const std::vector<std::string> forms = bench::FiveLetterForms();
  static const std::vector<std::string> nouns = bench::Answers("");
  const auto pool = bench::Views(forms), answers = bench::Views(nouns);
  const std::vector<double> weights = AnswerWeights(*Scores(), answers);
  const HardModeRule none;
  const auto first = RankGuesses(answers, answers, {.hard = hard ? &none : nullptr, .best = 1, .weights = weights, .turnsLeft = 6});
  const std::string guess(answers[first->best[0].guess]);
  std::map<ColourPattern, std::vector<std::string_view>> groups;
  for (std::string_view answer : answers) groups[Colour(guess, answer)].push_back(answer);
  std::vector<std::string_view> largest;
  ColourPattern colours = 0;
  for (auto& [pattern, words] : groups)
    if (words.size() > largest.size()) largest = words, colours = pattern;
  const GuessClue clue{guess, colours};
  const HardModeRule rule = HardModeRule::FromClues(std::span(&clue, 1), YoFold::Apart);
  const std::vector<double> left = AnswerWeights(*Scores(), largest);
  for (auto _ : st) {
    auto ranking = RankGuesses(pool, largest, {.hard = hard ? &rule : nullptr, .best = 5, .weights = left, .turnsLeft = 5});
    benchmark::DoNotOptimize(ranking->best.data());
  }
  st.counters["guesses"] = double(pool.size());
  st.counters["candidates"] = double(largest.size());
}

void Register(const char* name, auto function, int repetitions, auto... args) {
  benchmark::RegisterBenchmark(name, function, args...)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(repetitions)
      ->DisplayAggregatesOnly(true)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  lexivor::KeepLargeBlocksInHeap();  // as the programs start
  Register("BM_Ranking/first/both_cores", BM_Ranking, kRepetitions, false, true);
  Register("BM_Ranking/first/one_core", BM_Ranking, kRepetitions, false, false);
  Register("BM_Ranking/after_one/both_cores", BM_Ranking, kRepetitions, true, true);
  Register("BM_Ranking/after_one/one_core", BM_Ranking, kRepetitions, true, false);
  Register("BM_ColourEveryPair/first", BM_ColourEveryPair, kSlowRepetitions, false);
  Register("BM_ColourEveryPair/after_one", BM_ColourEveryPair, kSlowRepetitions, true);
  Register("BM_PairTableMade/first", BM_PairTableMade, kSlowRepetitions);
  Register("BM_PairTableCounted/first", BM_PairTableCounted, kSlowRepetitions, false);
  Register("BM_PairTableCounted/after_one", BM_PairTableCounted, kRepetitions, true);
  for (size_t length : {5, 6, 7, 8})
    Register(("BM_EveryForm/length_" + std::to_string(length)).c_str(), BM_EveryForm, kRepetitions, length);
  for (bool hard : {false, true}) {
    Register(hard ? "BM_Weighted/first_from_book/hard" : "BM_Weighted/first_from_book", BM_WeightedFirstFromBook,
             kRepetitions, hard);
    Register(hard ? "BM_Weighted/after_one/hard" : "BM_Weighted/after_one", BM_WeightedAfterOne, kRepetitions, hard);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
