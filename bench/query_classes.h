// SPDX-License-Identifier: GPL-3.0-or-later
// The query classes the engine is measured on, each as the condition state and search
// settings that the window would make for it. Shared by the benchmarks and the memory
// probe so that both measure exactly the same searches.
#pragma once

#include <string>
#include <vector>

#include "condition_state.h"
#include "game_conditions.h"
#include "poisk_settings.h"
#include "result_order.h"

namespace lexivor::bench {

/// One query class: its name, the conditions, and the order its words are shown in.
struct QueryClass {
  std::string name;
  ConditionState state;
  PoiskSettings settings;
  GameConditions game{};  ///< mask, letters not at a place, rack
  ResultOrder order = ResultOrder::Dictionary;  ///< how the words are put before they are shown
};

/// The seven classes, in a fixed order.
std::vector<QueryClass> QueryClasses();

/// The classes of the game conditions: each kind alone, and a "5 букв" position.
std::vector<QueryClass> GameQueryClasses();

/// The searches by meaning, on the index of words by meaning of ThesaurusPath().
std::vector<QueryClass> MeaningQueryClasses();
/// The searches by rhyme, on the stress data of StressPath() (none when it is missing), their
/// rhymes looked up beforehand.
std::vector<QueryClass> RhymeQueryClasses();
/// The words the rhyme classes rhyme with, Windows-1251, stress marked.
std::vector<std::string> RhymeWords();

/// The classes whose words are shown in another order than the dictionary's.
std::vector<QueryClass> OrderedQueryClasses();

/// The default dictionary of all word forms: $LEXIVOR_DICT when set, else the generated one.
std::string DictionaryPath();

/// The index of words by meaning generated beside the dictionaries.
std::string ThesaurusPath();
/// The index of words by relation of the default dictionaries.
std::string RelationsPath();
/// The built-in commonness file, which ranks the words of a clue.
std::string CommonnessPath();
/// The stress data of the default dictionaries.
std::string StressPath();

}  // namespace lexivor::bench
