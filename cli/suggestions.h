// SPDX-License-Identifier: GPL-3.0-or-later
// --suggest: the best next guesses of "5 букв" from a terminal. The words the search found
// are the candidates; the allowed guesses are the dictionary's words of their length, or
// those of --guesses; --hard keeps what the conditions reveal, as the game's hard mode does.
#pragma once

#include <stdexcept>
#include <string>

#include "cli_options.h"
#include "hard_mode.h"
#include "search_engine.h"
#include "search_plan.h"

namespace lexivor::cli {

/// Candidates the guesses cannot be ranked for (words of different lengths).
class SuggestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The lines --suggest prints, Windows-1251: one a guess, best first ("word\tE.EE\t+"), then
/// the number of candidates. Words that differ only in case count once.
std::string SuggestionText(const CliOptions& o, const SearchPlan& plan, const SearchEngine& engine,
                           const SearchResult& result);

/// The hard-mode rule the search plan reveals: letters of the mask (without '*') and of --pos
/// at their places, letters of --has and --not-at used.
HardModeRule HardModeFromPlan(const SearchPlan& plan);

}  // namespace lexivor::cli
