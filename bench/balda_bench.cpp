// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark for Балда: every move of a 7 × 7 board half full (and of a 5 × 5 one), over
// the generated nouns, across only and with diagonals. The boards are games played to half
// full by random moves from a real seven-letter starting word (fixed seeds), one benchmark
// each, so that the report takes the slowest board; and the finder's making from the list.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "balda_moves.h"
#include "word_list.h"

namespace {

using namespace lexivor;

constexpr int kBoards = 8;

const WordList& Nouns() {
  static const auto list = WordList::ReadFile(LEXIVOR_DICT_DIR "/russian-nouns.txt");
  return *list;
}

const BaldaFinder& Finder() {
  static const BaldaFinder finder(Nouns());
  return finder;
}

std::string Text(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : "/") + row;
  return text;
}

// A game of `size` played until half its squares hold letters (or no move is left).
BaldaBoard HalfFull(int size, unsigned seed, BaldaNeighbours n) {
  std::mt19937 random(seed);
  std::vector<std::string> starts, used;
  for (size_t i = 0; i < Nouns().size(); ++i)
    if (static_cast<int>(Nouns().Length(i)) == size && !BaldaKey(Nouns()[i]).empty()) starts.emplace_back(Nouns()[i]);
  std::vector<std::string> rows(size, std::string(size, '.'));
  rows[size / 2] = starts[random() % starts.size()];
  for (int letters = size; 2 * letters < size * size; ++letters) {
    const auto moves = Finder().Moves(*BaldaBoard::Read(Text(rows)).board, n, used);
    if (moves.empty()) break;
    const BaldaMove& move = moves[random() % moves.size()];
    rows[move.square.row][move.square.col] = static_cast<char>(move.letter);
    used.push_back(move.word);
  }
  return *BaldaBoard::Read(Text(rows)).board;
}

void BM_BaldaMoves(benchmark::State& state, int size, BaldaNeighbours n) {
  const BaldaBoard board = HalfFull(size, static_cast<unsigned>(state.range(0)) + 1, n);
  size_t moves = 0;
  for (auto _ : state) {
    const auto found = Finder().Moves(board, n, {});
    moves = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["moves"] = static_cast<double>(moves);
}

void BM_BaldaFinderMade(benchmark::State& state) {
  for (auto _ : state) {
    BaldaFinder finder(Nouns());
    benchmark::DoNotOptimize(&finder);
  }
  state.counters["words"] = static_cast<double>(Nouns().size());
}

BENCHMARK_CAPTURE(BM_BaldaMoves, 7x7_across, 7, BaldaNeighbours::Across)->DenseRange(0, kBoards - 1)
    ->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BaldaMoves, 7x7_diagonal, 7, BaldaNeighbours::Diagonal)->DenseRange(0, kBoards - 1)
    ->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BaldaMoves, 5x5_across, 5, BaldaNeighbours::Across)->DenseRange(0, kBoards - 1)
    ->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BaldaFinderMade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
