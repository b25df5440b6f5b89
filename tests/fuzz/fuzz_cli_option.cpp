// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes one of lexivor-cli's option parsers (the mask, the not-at places or the rack, named
// by LEXIVOR_FUZZ_OPTION) through the tool's own option parsing and the engine's search run,
// the two entry points the tool itself uses. The input's first line is the option's value;
// any further lines are more arguments, so that the value meets the other conditions. For
// any input: no crash; a refused command line says why in one line; an accepted mask is in
// its stored form; an accepted command line searches
// a small dictionary to the end, or is refused by the engine's checks with their message,
// and every word found stands in the dictionary, in its order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_options.h"
#include "search_engine.h"

using namespace lexivor;

namespace {

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args = {LEXIVOR_FUZZ_OPTION};
  for (size_t at = 0;;) {
    const size_t end = input.find('\n', at);
    args.push_back(input.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  args.push_back(LEXIVOR_DATA_DIR "/small_russian_words.txt");
  return args;
}

// One engine for the whole run, as the window keeps one: loaded once, searched many times.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto options = cli::ParseOptions(Arguments(data, size), error);
  if (!options) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (options->help || options->version) return 0;
  // An accepted mask is stored in a form that reads, and that storing again leaves as it is.
  if (const std::string& mask = options->game.Mask; !mask.empty() && NormalMask(mask) != mask) std::abort();

  SearchSink sink;
  const SearchResult result = Engine().Run(options->state, options->settings, options->game, sink);
  if (result.outcome != SearchResult::Outcome::Done) {
    if (result.message.empty()) std::abort();
    return 0;
  }
  const size_t words = result.source->size();
  for (size_t i = 0; i < result.AcceptedCount(); ++i)
    if (result.accepted[i] >= words || (i > 0 && result.accepted[i] <= result.accepted[i - 1])) std::abort();
  return 0;
}
