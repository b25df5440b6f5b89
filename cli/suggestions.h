// SPDX-License-Identifier: GPL-3.0-or-later
// --suggest: the best next guesses of "5 букв" from a terminal, as the engine ranks them for
// the words the search found (SuggestGuesses); the tool reads the list of --guesses, shows
// how far the ranking has come and prints its lines, or its refusal as an error.
#pragma once

#include <stdexcept>
#include <string>

#include "cli_options.h"
#include "search_engine.h"
#include "search_plan.h"

namespace lexivor::cli {

/// Candidates the guesses cannot be ranked for (words of different lengths), or a list of
/// --guesses that cannot be read or holds no word to play.
class SuggestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The lines --suggest prints, Windows-1251: one a guess, best first ("word\tE.EE\t+"), then
/// the number of candidates. Words that differ only in case count once.
std::string SuggestionText(const CliOptions& o, const SearchPlan& plan, const SearchEngine& engine,
                           const SearchResult& result);

}  // namespace lexivor::cli
