// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark for the Эрудит move finder: every move of a rack with one blank and with
// two on a mid-game board (data/erudit/midgame.board, 53 tiles), the word graph built once
// beforehand, on the nouns (the tool's default) and on every word form; and the graph's
// building on each list apart, since the tool builds it once a run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cp1251.h"
#include "erudit_moves.h"
#include "query_classes.h"
#include "word_graph.h"
#include "word_list.h"

namespace {

using namespace lexivor;

constexpr int kRepetitions = 15;
// Common letters, so that the racks make many moves: the costly end of what a player holds.
constexpr const char* kOneBlank = "аеност*";
constexpr const char* kTwoBlanks = "аенос**";

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const EruditRules& Rules() {
  static const EruditRules rules = ReadEruditRules(FileText(LEXIVOR_DATA_DIR "/rules/erudit.rules"));
  return rules;
}

const EruditBoard& Board() {
  static const EruditBoard board = ReadEruditBoard(FileText(LEXIVOR_DATA_DIR "/erudit/midgame.board"), Rules());
  return board;
}

std::string NounsPath() { return LEXIVOR_DICT_DIR "/russian-nouns.txt"; }

const WordList& List(bool forms) {
  static const auto nouns = WordList::ReadFile(NounsPath());
  static const auto all = WordList::ReadFile(bench::DictionaryPath());
  return forms ? *all : *nouns;
}

const EruditWords& Words(bool forms) {
  static const EruditWords nouns = EruditWords::FromList(List(false), Rules());
  static const EruditWords all = EruditWords::FromList(List(true), Rules());
  return forms ? all : nouns;
}

void BM_Graph(benchmark::State& st, bool forms) {
  const WordList& list = List(forms);
  for (auto _ : st) {
    const EruditWords words = EruditWords::FromList(list, Rules());
    benchmark::DoNotOptimize(words.Count());
  }
  st.counters["words"] = double(Words(forms).Count());
  st.counters["nodes"] = double(Words(forms).Graph().Nodes());
}

void BM_Moves(benchmark::State& st, bool forms, const char* rack) {
  const EruditWords& words = Words(forms);
  const EruditRack tiles = *ReadEruditRack(cp1251::Literal(rack), Rules());
  size_t found = 0;
  for (auto _ : st) {
    const std::vector<EruditMove> moves = FindEruditMoves(Board(), Rules(), words, tiles);
    found = moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  st.counters["moves"] = double(found);
  st.counters["tiles"] = double(Board().Tiles());
}

void Register(const char* name, auto function, auto... args) {
  benchmark::RegisterBenchmark(name, function, args...)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register("BM_EruditMoves/nouns/one_blank", BM_Moves, false, kOneBlank);
  Register("BM_EruditMoves/nouns/two_blanks", BM_Moves, false, kTwoBlanks);
  Register("BM_EruditMoves/forms/one_blank", BM_Moves, true, kOneBlank);
  Register("BM_EruditMoves/forms/two_blanks", BM_Moves, true, kTwoBlanks);
  Register("BM_EruditGraph/nouns", BM_Graph, false);
  Register("BM_EruditGraph/forms", BM_Graph, true);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
