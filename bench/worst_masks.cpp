// SPDX-License-Identifier: GPL-3.0-or-later
// The worst masks within the mask's bound: a piece of a letter, 60 '?' and a letter, which a
// line of that letter alone holds at every place but the last (a matcher that steps back over
// the '?' reads the line once per place); 21 doubled letters, each a count and a piece of its
// own; 21 pieces of a vowel and a consonant; a pair of signs that next to no word holds, so
// that every word is read to its end and none is left out before by its letters or length.
// The long lines are those two worst cases: one
// letter after another, and the alphabet over and over.
#include "worst_masks.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cp1251.h"
#include "query_classes.h"
#include "search_engine.h"
#include "word_mask.h"

namespace lexivor::bench {
namespace {

using cp1251::Literal;

constexpr size_t kLineBytes = 10'000'000;  // two of them: a list of 20 MB

std::string LongLinesPath() {
  return (std::filesystem::temp_directory_path() / ("lexivor-bench-long-lines-" + std::to_string(getpid()))).string();
}

// Written once for the run and removed at its end.
struct LongLines {
  std::string path = LongLinesPath();
  LongLines() {
    std::string text = Literal("кот\r\n") + Literal("б");
    text.append(kLineBytes - 1, Literal("а")[0]);
    text += "\r\n";
    const std::string alphabet = Literal("абвгдежзийклмнопрстуфхцчшщъыьэюя");
    for (size_t n = 0; n < kLineBytes; n += alphabet.size()) text += alphabet;
    text += "\r\n";
    std::ofstream(path, std::ios::binary) << text;
  }
  ~LongLines() { std::filesystem::remove(path); }
};

struct WorstMask {
  const char* name;
  std::string mask;
};

std::vector<WorstMask> WorstMasks() {
  std::string counts = "*", pairs = "*";
  const std::string letters = Literal("абвгдежзийклмнопрстуф");
  for (char c : letters) counts += std::string(2, c) + "*";
  for (size_t n = 0; n < 21; ++n) pairs += Literal("@#*");
  return {{"a_60?_b", "*" + Literal("а") + std::string(60, '?') + Literal("б") + "*"},
          {"21_doubled_letters", counts},
          {"21_vowel_consonant", pairs},
          {"two_signs", "*" + Literal("[ъь][ъь]") + "*"}};
}

SearchEngine& EngineOn(const std::string& path) {
  static std::vector<std::unique_ptr<SearchEngine>> engines;
  for (auto& e : engines)
    if (e->SlovarFile == path) return *e;
  auto& e = engines.emplace_back(std::make_unique<SearchEngine>());
  e->SlovarFile = path;
  e->LoadSlovar(path);
  return *e;
}

void BM_WorstMask(benchmark::State& st, const std::string& path, const std::string& mask) {
  SearchEngine& engine = EngineOn(path);
  SearchSink sink;
  GameConditions game;
  game.Mask = mask;
  size_t accepted = 0;
  for (auto _ : st) {
    SearchResult result = engine.Run(ConditionState(), PoiskSettings(), game, sink);
    if (result.outcome != SearchResult::Outcome::Done) {
      st.SkipWithError("the mask was refused");
      return;
    }
    accepted = result.AcceptedCount();
    benchmark::DoNotOptimize(result.accepted.data());
  }
  st.counters["accepted"] = static_cast<double>(accepted);
  st.counters["bytes"] = static_cast<double>(engine.Slovar->Bytes().size());
  st.counters["places"] = static_cast<double>(ReadMask(mask).places.size());
}

}  // namespace

void RegisterWorstMasks() {
  static const LongLines longLines;
  const std::pair<const char*, std::string> lists[] = {{"forms", DictionaryPath()}, {"long_lines", longLines.path}};
  for (const auto& [list, path] : lists)
    for (const WorstMask& m : WorstMasks())
      benchmark::RegisterBenchmark((std::string("BM_WorstMask/") + list + "/" + m.name).c_str(), BM_WorstMask, path,
                                   m.mask)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(15)
          ->DisplayAggregatesOnly(true);
}

}  // namespace lexivor::bench
