// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the opening book of "5 букв" (opening_book.h) for the built-in dictionaries: for
// each of them, in the ordinary and in hard mode, with the candidates weighted by the
// commonness beside them, the first position (every five-letter word) and every position its
// best guess can lead to, each ranked by the engine's own SuggestGuesses and kept under the
// stamp SuggestGuesses looks it up by. Nothing is written by hand; a changed list or other
// weights give other stamps, so the old book is simply not used.
//
// Usage: lexivor-opening-book OUT_FILE [DICTIONARY…]   (default: the nouns and the word forms)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "next_guesses.h"
#include "search_engine.h"

namespace {

using namespace lexivor;

constexpr size_t kBookBest = 5;  // as many guesses as the board shows

struct Position {
  SearchPlan plan;
  SearchResult found;
};

Position Search(SearchEngine& engine, const std::vector<GuessClue>& clues) {
  PoiskSettings settings;
  settings.DlinaCheck = true;
  settings.Dlina = 5;
  GameConditions game;
  game.Guesses = clues;
  SearchPlan plan(ConditionState{}, settings, game);
  SearchSink sink;
  SearchResult found = engine.Run(plan, sink);
  return {std::move(plan), std::move(found)};
}

// Ranks the position and keeps it in the book; its best guess.
std::string Rank(SearchEngine& engine, const std::vector<GuessClue>& clues, bool hard,
                 const std::shared_ptr<const Commonness>& commonness, OpeningBook& book) {
  const Position at = Search(engine, clues);
  std::string first;
  SuggestGuesses(GuessRules(at.plan), at.found,
                 {.best = kBookBest,
                  .hard = hard,
                  .commonness = commonness,
                  .ranked = [&](uint64_t stamp, const std::vector<std::string>& best) {
                    book.Add(stamp, best);
                    if (!best.empty()) first = best[0];
                  }});
  return first;
}

void AddDictionary(const std::string& path, const std::shared_ptr<const Commonness>& commonness, OpeningBook& book) {
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  for (bool hard : {false, true}) {
    const auto started = std::chrono::steady_clock::now();
    const std::string first = Rank(engine, {}, hard, commonness, book);
    if (first.empty()) continue;
    const Position opening = Search(engine, {});
    std::map<ColourPattern, size_t> patterns;
    for (size_t i = 0; i < opening.found.AcceptedCount(); ++i) ++patterns[Colour(first, opening.found.Word(i))];
    for (const auto& [pattern, count] : patterns)
      if (pattern != AllGreen(5) && count > 1) Rank(engine, {{first, pattern}}, hard, commonness, book);
    std::printf("%s%s: %zu positions, %.1f s\n", path.c_str(), hard ? " (hard mode)" : "", patterns.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lexivor-opening-book OUT_FILE [DICTIONARY...]\n");
    return 2;
  }
  std::vector<std::string> dictionaries(argv + 2, argv + argc);
  if (dictionaries.empty()) dictionaries = {LEXIVOR_DICT_DIR "/russian-nouns.txt", LEXIVOR_DICT_DIR "/russian-forms.txt"};
  const auto commonness = Commonness::ReadFile(LEXIVOR_DICT_DIR "/russian-commonness.txt");
  OpeningBook book;
  for (const std::string& path : dictionaries) AddDictionary(path, commonness, book);
  // Written aside and renamed into place: a book cut short by a full disk is never read as one.
  const std::filesystem::path target = argv[1];
  std::filesystem::path aside = target;
  aside += ".part";
  {
    std::ofstream out(aside, std::ios::binary);
    out << book.Text();
    out.close();
    if (!out) {
      std::fprintf(stderr, "lexivor-opening-book: cannot write %s\n", aside.string().c_str());
      std::filesystem::remove(aside);
      return 1;
    }
  }
  std::filesystem::rename(aside, target);
  std::printf("%zu positions written to %s\n", book.size(), argv[1]);
  return 0;
}
