// SPDX-License-Identifier: GPL-3.0-or-later
// The options of lexivor-cli and how they become the same condition state and settings
// that the window would make: letters mark rows of the table through the same operations,
// and marks the window's grid cannot make together are refused. (Switches the window cannot
// make together are the search plan's to refuse.)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balda_board.h"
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
  bool orderGiven = false;  ///< --sort was given: the words of --meaning keep that order
  std::string meaning;    ///< --meaning: the word or phrase, Windows-1251, as given; empty: none
  std::string thesaurus;  ///< the index of words by meaning (UTF-8): --thesaurus, else the built-in one
  std::string commonness; ///< the scores of --sort common and --balda (UTF-8): --commonness, else the built-in ones
  bool commonnessIfAny = false;  ///< the built-in scores for --balda and --rhyme, used only where they are there
  /// The index of words by relation (UTF-8): --relations; else the built-in one when neither
  /// --thesaurus nor --relations is given and it is there; empty: the thesaurus alone.
  std::string relations;
  std::string rhyme;      ///< --rhyme: the word, Windows-1251, its stress as a capital vowel if given
  std::string stress;     ///< the stress data (UTF-8): --stress, else the built-in one
  bool report = false;
  size_t suggest = 0;     ///< --suggest: how many next guesses to print instead of the words
  std::string guesses;    ///< --guesses: the dictionary of allowed guesses
  bool hard = false;      ///< --hard
  bool uniform = false;   ///< --uniform: --suggest weighs every candidate alike
  std::string erudit;     ///< --erudit: the board file of the move finder; empty: a word search
  std::string rack;       ///< --rack: Windows-1251 letters and * for a blank
  std::string rules;      ///< --rules: the rules file (UTF-8 path), by default the built-in erudit.rules
  size_t top = 0;         ///< --top: how many moves to print; 0: all
  std::optional<BaldaBoard> balda;  ///< --balda: the board whose moves are printed instead of words
  std::vector<std::string> used;    ///< --used: the words played, Windows-1251, as given
  bool diagonal = false;            ///< --diagonal
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name. On a bad option returns nothing and sets
/// `error` to one line that says what is wrong.
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The text of --help.
const char* HelpText();

}  // namespace lexivor::cli
