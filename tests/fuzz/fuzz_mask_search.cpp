// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes a mask's search over a list of the fuzzer's own, long lines included, through the
// search run that the window and lexivor-cli use (the list written to a file and loaded, so
// that a search reading it again reads it too). The input's first line is the mask as typed;
// the second makes a long line: its first byte says how long (up to 64 KB), the rest of it is
// repeated that far; the further lines are the list's other lines as they stand. Every word
// found must match the mask and every other word must not, as a plain walk through the mask's
// places with every '*' open at once tells; a mask the search refuses must not read, or match
// no word. libFuzzer's -timeout makes a slow search a failure.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "search_engine.h"
#include "word_mask.h"

using namespace lexivor;

namespace {

struct Input {
  std::string mask;
  std::string list;
};

Input Read(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t maskEnd = std::min(input.find('\n'), input.size());
  Input read{input.substr(0, maskEnd), ""};
  if (maskEnd + 1 >= input.size()) return read;
  const size_t seedEnd = std::min(input.find('\n', maskEnd + 1), input.size());
  const std::string seed = input.substr(maskEnd + 1, seedEnd - maskEnd - 1);
  if (seed.size() > 1) {
    const size_t length = static_cast<unsigned char>(seed[0]) * size_t{256};
    while (read.list.size() < length) read.list += seed.substr(1);
  }
  read.list += "\n";
  if (seedEnd < input.size()) read.list += input.substr(seedEnd + 1);
  return read;
}

// Whether `word` matches the places: the places that every way of reading the word so far may
// have reached, a '*' staying where it is or letting go at each character.
bool Matches(const std::vector<CharSet>& places, std::string_view word) {
  const size_t n = places.size();
  std::vector<char> reached(n + 1, 0), next(n + 1);
  const auto passStars = [&](std::vector<char>& at) {
    for (size_t j = 0; j < n; ++j)
      if (at[j] && places[j] == kMaskRun) at[j + 1] = 1;
  };
  reached[0] = 1;
  passStars(reached);
  for (char c : word) {
    std::fill(next.begin(), next.end(), 0);
    for (size_t j = 0; j < n; ++j) {
      if (!reached[j]) continue;
      if (places[j] == kMaskRun)
        next[j] = 1;
      else if (places[j] & CharSetOf(c))
        next[j + 1] = 1;
    }
    passStars(next);
    reached.swap(next);
  }
  return reached[n];
}

const std::string& ListPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("lexivor-fuzz-mask-search-" + std::to_string(getpid()))).string();
  return path;
}

// One engine for the whole run, as the window keeps one, each input's list loaded into it.
SearchEngine& Engine() {
  static SearchEngine engine;
  static const bool made = [] {
    engine.SetEncoding(DictionaryEncoding::Cp1251);
    engine.SlovarFile = ListPath();
    return true;
  }();
  (void)made;
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input input = Read(data, size);
  std::ofstream(ListPath(), std::ios::binary | std::ios::trunc) << input.list;
  SearchEngine& engine = Engine();
  engine.LoadSlovar(ListPath());

  GameConditions game;
  game.Mask = NormalMask(input.mask).value_or(input.mask);  // as the games dialog hands it on
  if (game.Mask.empty()) return 0;  // no mask asked for
  SearchSink sink;
  const SearchResult result = engine.Run(ConditionState(), PoiskSettings(), game, sink);
  const MaskReading reading = ReadMask(game.Mask);
  const WordList& words = result.outcome == SearchResult::Outcome::Done ? *result.source : *engine.Slovar;
  std::vector<uint32_t> expected;
  if (!reading.error)
    for (uint32_t i = 0; i < words.size(); ++i)
      if (!words[i].empty() && Matches(reading.places, words[i])) expected.push_back(i);

  if (result.outcome != SearchResult::Outcome::Done) {
    if (result.message.empty() || (!reading.error && !expected.empty())) std::abort();
    return 0;
  }
  if (reading.error || result.accepted != expected) std::abort();
  return 0;
}
