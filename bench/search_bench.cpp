// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark for the engine on the default dictionary of all word forms: the load
// (read, split, index), one read of the file as the yardstick of the searches that read it
// again, one search run per query class, measured up to the point where the words would be
// shown (a sink that shows nothing), the worst masks (worst_masks.h), and the scores of how
// common words are: read from a file of every word form with made-up scores, and a whole
// list put most common first by them. Run with repetitions to get medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "clue.h"
#include "commonness.h"
#include "cp1251.h"
#include "heap_policy.h"
#include "query_classes.h"
#include "relations.h"
#include "result_order.h"
#include "rhyme_condition.h"
#include "search_engine.h"
#include "stress_index.h"
#include "thesaurus.h"
#include "word_key_index.h"
#include "worst_masks.h"

namespace {

using namespace lexivor;

constexpr int kRepetitions = 15;

void BM_LoadSlovar(benchmark::State& st) {
  const std::string path = bench::DictionaryPath();
  SearchEngine engine;
  for (auto _ : st) {
    engine.LoadSlovar(path);
    benchmark::DoNotOptimize(engine.Slovar.get());
  }
  st.counters["words"] = static_cast<double>(engine.Slovar->size());
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(engine.Slovar->Bytes().size()));
}

// A device that never ends read as a dictionary: the reading stops at its first NUL byte,
// where the list's text ends, instead of filling memory up to the size bound.
void BM_ReadDevice(benchmark::State& st, const char* device) {
  size_t bytes = 0;
  for (auto _ : st) {
    const auto list = WordList::ReadFile(device);
    bytes = list->Bytes().size();
    benchmark::DoNotOptimize(list.get());
  }
  st.counters["bytes"] = static_cast<double>(bytes);
}

// The whole file read from the page cache into memory already touched: the least a search
// that compares the file with the loaded words can cost, with nothing split or indexed.
void BM_ReadFile(benchmark::State& st) {
  const std::string path = bench::DictionaryPath();
  std::string buffer(std::filesystem::file_size(path) + 1, '\0');  // one byte more sees the end
  size_t size = 0;
  for (auto _ : st) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      st.SkipWithError("the dictionary cannot be opened");
      return;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);  // straight into the buffer, no stdio copy
    size = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(buffer.data());
  }
  st.counters["bytes"] = static_cast<double>(size);
}

// One engine loaded once for every search benchmark.
SearchEngine& LoadedEngine() {
  static SearchEngine* engine = [] {
    auto* e = new SearchEngine;
    e->SlovarFile = bench::DictionaryPath();
    e->LoadSlovar(e->SlovarFile);
    return e;
  }();
  return *engine;
}

// The index of words by spelling that the second search by meaning on a dictionary makes,
// and every later one reads: its cost is that second search's beyond the others'.
void BM_KeyIndex(benchmark::State& st) {
  SearchEngine& engine = LoadedEngine();
  for (auto _ : st) {
    WordKeyIndex index(*engine.Slovar);
    benchmark::DoNotOptimize(&index);
  }
  st.counters["words"] = static_cast<double>(engine.Slovar->size());
}

// A commonness file of every word form of the loaded dictionary, each with a made-up score
// 1..1000, written once into the temporary folder: the size of the file the set-up makes.
const std::string& MadeUpCommonnessFile() {
  static const std::string path = [] {
    const WordList& list = *LoadedEngine().Slovar;
    std::string text;
    text.reserve(list.Bytes().size() + list.size() * 6);
    for (size_t i = 0; i < list.size(); ++i) {
      text += list[i];
      text += '\t';
      text += std::to_string(1 + (i * 2654435761u >> 7) % Commonness::kMostScore);
      text += "\r\n";
    }
    const std::string file = (std::filesystem::temp_directory_path() / "lexivor-bench-commonness.txt").string();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out) {
      std::fwrite(text.data(), 1, text.size(), out);
      std::fclose(out);
    }
    return file;
  }();
  return path;
}

// The scores read as the programs read them for "most common first".
void BM_LoadCommonness(benchmark::State& st) {
  const std::string& path = MadeUpCommonnessFile();
  size_t known = 0;
  for (auto _ : st) {
    const auto commonness = Commonness::ReadFile(path);
    known = commonness->size();
    benchmark::DoNotOptimize(commonness.get());
  }
  st.counters["words"] = static_cast<double>(known);
}

// Every word of the dictionary put most common first: a look-up a word, then the sort.
void BM_OrderCommonFirst(benchmark::State& st) {
  const WordList& list = *LoadedEngine().Slovar;
  const auto commonness = Commonness::ReadFile(MadeUpCommonnessFile());
  std::vector<uint32_t> all(list.size());
  for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  for (auto _ : st) {
    std::vector<uint32_t> accepted = all;
    OrderResult(list, accepted, ResultOrder::CommonFirst, commonness.get());
    benchmark::DoNotOptimize(accepted.data());
  }
  st.counters["words"] = static_cast<double>(all.size());
}

void BM_Search(benchmark::State& st, const bench::QueryClass& q) {
  SearchEngine& engine = LoadedEngine();
  SearchSink sink;  // shows nothing: the words are measured up to their display
  size_t accepted = 0;
  engine.SetOrder(q.order);
  for (auto _ : st) {
    SearchResult result = engine.Run(q.state, q.settings, q.game, sink);
    if (result.outcome != SearchResult::Outcome::Done) {
      st.SkipWithError("the conditions did not pass the checks");
      return;
    }
    accepted = result.AcceptedCount();
    benchmark::DoNotOptimize(result.accepted.data());
  }
  st.counters["accepted"] = static_cast<double>(accepted);
  st.counters["SpisokMode"] = engine.SpisokMode;
  st.counters["PoiskMode"] = engine.PoiskMode;
}

// A crossword clue as lexivor-cli answers it: looked up in the index of words by relation
// (held in memory, as read once), searched with its length, and its words ranked with the
// built-in commonness (read once too) where it is there.
void BM_Clue(benchmark::State& st, const char* clue, const char* mask) {
  static const auto relations = std::filesystem::exists(bench::RelationsPath())
                                    ? Relations::ReadFile(bench::RelationsPath())
                                    : nullptr;
  static const auto commonness = std::filesystem::exists(bench::CommonnessPath())
                                     ? Commonness::ReadFile(bench::CommonnessPath())
                                     : nullptr;
  static const auto thesaurus = Thesaurus::ReadFile(bench::ThesaurusPath());
  if (!relations) {
    st.SkipWithError("no index of words by relation: run scripts/make-dictionary");
    return;
  }
  SearchEngine& engine = LoadedEngine();
  SearchSink sink;
  size_t accepted = 0;
  for (auto _ : st) {
    GameConditions game;
    game.Meaning = LookUpClue(relations.get(), *thesaurus, cp1251::Literal(clue));
    game.Mask = cp1251::Literal(mask);
    SearchResult result = engine.Run(ConditionState{}, PoiskSettings{}, game, sink);
    std::vector<std::string> words;
    for (size_t i = 0; i < result.AcceptedCount(); ++i) words.emplace_back(result.Word(i));
    words = RankedByClue(game.Meaning, std::move(words), commonness.get());
    accepted = words.size();
    benchmark::DoNotOptimize(words.data());
  }
  st.counters["accepted"] = static_cast<double>(accepted);
  st.counters["commonness"] = commonness ? 1 : 0;
}

// The first search by meaning on a dictionary (lexivor-cli's only one), which walks the words
// of the related words' first letters: each on an engine new to the loaded list.
void BM_FirstSearch(benchmark::State& st, const bench::QueryClass& q) {
  const std::shared_ptr<const WordList> list = LoadedEngine().Slovar;
  SearchSink sink;
  size_t accepted = 0;
  int spisokMode = 0, poiskMode = 0;
  for (auto _ : st) {
    st.PauseTiming();
    auto engine = std::make_unique<SearchEngine>();
    engine->SetSlovar(list, DictionaryEncoding::Cp1251);
    st.ResumeTiming();
    SearchResult result = engine->Run(q.state, q.settings, q.game, sink);
    accepted = result.AcceptedCount();
    spisokMode = result.SpisokMode;
    poiskMode = result.PoiskMode;
    benchmark::DoNotOptimize(result.accepted.data());
    st.PauseTiming();
    engine.reset();
    st.ResumeTiming();
  }
  st.counters["accepted"] = static_cast<double>(accepted);
  st.counters["SpisokMode"] = spisokMode;
  st.counters["PoiskMode"] = poiskMode;
}

// Looking the rhymes of the rhyme classes' words up in the stress data, which the searches by
// rhyme above are given done: the other half of a search by rhyme. The keys of their vowels are
// made before (BM_StressKeys times that).
void BM_RhymeLookUp(benchmark::State& st) {
  std::unique_ptr<StressIndex> index;
  try {
    index = StressIndex::Read(bench::StressPath());
  } catch (const std::exception& e) {
    st.SkipWithError(e.what());
    return;
  }
  size_t rhymes = 0;
  for (const std::string& word : bench::RhymeWords()) LookUpRhymes(*index, word, KnownStress(*index, word));
  for (auto _ : st) {
    rhymes = 0;
    for (const std::string& word : bench::RhymeWords()) {
      const RhymeCondition rhyme = LookUpRhymes(*index, word, KnownStress(*index, word));
      rhymes += rhyme.Exact.size() + rhyme.Near.size();
    }
    benchmark::DoNotOptimize(rhymes);
  }
  st.counters["rhymes"] = static_cast<double>(rhymes);
}

// A search by rhyme as a word is first asked about: its rhymes looked up afresh in the stress
// data (read once and keyed before, as a program reads it once), then the search on an engine
// new to the loaded list, as lexivor-cli's only search and a window's first one are.
void BM_RhymeCold(benchmark::State& st, const std::string& word) {
  static const std::unique_ptr<StressIndex> index = [] {
    try {
      return StressIndex::Read(bench::StressPath());
    } catch (const std::exception&) {
      return std::unique_ptr<StressIndex>();
    }
  }();
  if (!index) {
    st.SkipWithError("no stress data: run scripts/make-dictionary");
    return;
  }
  index->MakeKeys();
  const std::shared_ptr<const WordList> list = LoadedEngine().Slovar;
  SearchSink sink;
  size_t accepted = 0;
  for (auto _ : st) {
    st.PauseTiming();
    auto engine = std::make_unique<SearchEngine>();
    engine->SetSlovar(list, DictionaryEncoding::Cp1251);
    st.ResumeTiming();
    GameConditions game;
    game.Rhyme = LookUpRhymes(*index, word, KnownStress(*index, word));
    SearchResult result = engine->Run(ConditionState{}, PoiskSettings{}, game, sink);
    accepted = result.AcceptedCount();
    benchmark::DoNotOptimize(result.accepted.data());
    st.PauseTiming();
    engine.reset();
    st.ResumeTiming();
  }
  st.counters["accepted"] = static_cast<double>(accepted);
}

// Reading the stress data and keying all its words, as a program that searches by rhyme
// again and again does once.
void BM_StressLoad(benchmark::State& st) {
  for (auto _ : st) {
    try {
      const auto index = StressIndex::Read(bench::StressPath());
      index->MakeKeys();
      benchmark::DoNotOptimize(index->Size());
    } catch (const std::exception& e) {
      st.SkipWithError(e.what());
      return;
    }
  }
}

// Reading the stress data, as lexivor-cli --rhyme does once.
void BM_StressRead(benchmark::State& st) {
  for (auto _ : st) {
    try {
      benchmark::DoNotOptimize(StressIndex::Read(bench::StressPath())->Size());
    } catch (const std::exception& e) {
      st.SkipWithError(e.what());
      return;
    }
  }
}

// Reading the stress data and keying the words stressed on о (любовь's vowel), as a search
// by rhyme on a freshly read file does.
void BM_StressKeys(benchmark::State& st) {
  const std::string word = bench::RhymeWords()[0];
  for (auto _ : st) {
    try {
      const auto index = StressIndex::Read(bench::StressPath());
      benchmark::DoNotOptimize(LookUpRhymes(*index, word, KnownStress(*index, word)).Exact.size());
    } catch (const std::exception& e) {
      st.SkipWithError(e.what());
      return;
    }
  }
}

void RegisterAll() {
  benchmark::RegisterBenchmark("BM_LoadSlovar", BM_LoadSlovar)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_ReadFile", BM_ReadFile)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  for (const bench::QueryClass& q : bench::QueryClasses()) {
    benchmark::RegisterBenchmark(("BM_Search/" + q.name).c_str(), BM_Search, q)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  }
  // After the grid's classes, so that these keep the places scripts/bench-report pairs with
  // scripts/bench-vs-grep.
  std::vector<bench::QueryClass> beyondTheGrid = bench::GameQueryClasses();
  for (bench::QueryClass& q : bench::MeaningQueryClasses()) beyondTheGrid.push_back(std::move(q));
  for (bench::QueryClass& q : bench::OrderedQueryClasses()) beyondTheGrid.push_back(std::move(q));
  for (bench::QueryClass& q : bench::RhymeQueryClasses()) beyondTheGrid.push_back(std::move(q));
  for (const bench::QueryClass& q : beyondTheGrid) {
    benchmark::RegisterBenchmark(("BM_Search/" + q.name).c_str(), BM_Search, q)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  }
  std::vector<bench::QueryClass> firstSearches = bench::MeaningQueryClasses();
  for (bench::QueryClass& q : bench::RhymeQueryClasses()) firstSearches.push_back(std::move(q));
  for (const bench::QueryClass& q : firstSearches) {
    benchmark::RegisterBenchmark(("BM_FirstSearch/" + q.name).c_str(), BM_FirstSearch, q)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  }
  // A phrase the index holds; a head noun with a modifier; a head that names a relation; a
  // word of a thousand related words with no length.
  for (const auto& [name, clue, mask] : {std::tuple{"phrase_5", "хищная птица", "?????"},
                                         std::tuple{"head_noun_3", "река в Сибири", "???"},
                                         std::tuple{"part_of_4", "часть тела", "????"},
                                         std::tuple{"word_any_length", "птица", ""}})
    benchmark::RegisterBenchmark(("BM_Clue/" + std::string(name)).c_str(), BM_Clue, clue, mask)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_RhymeLookUp", BM_RhymeLookUp)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  for (const auto& [name, word] : {std::pair{"lyubov", 0}, std::pair{"luna", 1}, std::pair{"chitat", 2}})
    benchmark::RegisterBenchmark(("BM_RhymeCold/" + std::string(name)).c_str(), BM_RhymeCold, bench::RhymeWords()[word])
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_StressLoad", BM_StressLoad)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_StressRead", BM_StressRead)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_StressKeys", BM_StressKeys)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_KeyIndex", BM_KeyIndex)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);
  using Bench = void (*)(benchmark::State&);
  for (auto [name, function] : {std::pair<const char*, Bench>{"BM_LoadCommonness", BM_LoadCommonness},
                                std::pair<const char*, Bench>{"BM_OrderCommonFirst", BM_OrderCommonFirst}})
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
#ifndef _WIN32
  for (const char* device : {"/dev/zero", "/dev/urandom"})
    benchmark::RegisterBenchmark(("BM_ReadDevice" + std::string(device)).c_str(), BM_ReadDevice, device)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
#endif
  bench::RegisterWorstMasks();
}

}  // namespace

int main(int argc, char** argv) {
  lexivor::KeepLargeBlocksInHeap();  // as the programs start
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
