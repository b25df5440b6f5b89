// SPDX-License-Identifier: GPL-3.0-or-later
// The options of lexivor-cli and how they become the same condition state and settings
// that the window would make: letters mark rows of the table through the same operations,
// and marks the window's grid cannot make together are refused. (Switches the window cannot
// make together are the search plan's to refuse.)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "condition_state.h"
#include "dictionary_encoding.h"
#include "game_conditions.h"
#include "poisk_settings.h"
#include "result_order.h"

namespace lexivor::cli {

enum class Encoding { Cp1251, Utf8 };

/// Everything a command line asks for.
struct CliOptions {
  ConditionState state;
  PoiskSettings settings;
  GameConditions game;  ///< --mask, --not-at, --from, --anagram, --guess, --yo-as-ye
  std::string dictionary;
  /// How DICTIONARY is read: UTF-8 when it looks so, unless --encoding says otherwise.
  DictionaryEncoding input = DictionaryEncoding::Detect;
  Encoding output = Encoding::Utf8;
  ResultOrder order = ResultOrder::Dictionary;  ///< --sort
  std::string meaning;    ///< --meaning: the word, Windows-1251, as given; empty: none
  std::string thesaurus;  ///< the index of words by meaning (UTF-8): --thesaurus, else the built-in one
  std::string rhyme;      ///< --rhyme: the word, Windows-1251, its stress as a capital vowel if given
  std::string stress;     ///< the stress data (UTF-8): --stress, else the built-in one
  bool report = false;
  size_t suggest = 0;     ///< --suggest: how many next guesses to print instead of the words
  std::string guesses;    ///< --guesses: the dictionary of allowed guesses
  bool hard = false;      ///< --hard
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name. On a bad option returns nothing and sets
/// `error` to one line that says what is wrong.
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The text of --help.
const char* HelpText();

}  // namespace lexivor::cli
