// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of one search, made once from the grid, the switches and the game conditions
// before anything is searched: whether the search may run (or the message that refuses it),
// how the dictionary is narrowed (SpisokMode and its values), which matcher runs (PoiskMode),
// the condition lists, and the tests of the walk, derived from the shape of every condition.
// The search run, the report, the window, lexivor-cli and the tests read the plan; nothing
// after it decides again (a test of one matcher asks the plan for that matcher).
#pragma once

#include <optional>
#include <string>

#include "condition_lists.h"
#include "condition_shapes.h"
#include "condition_state.h"
#include "game_conditions.h"
#include "matchers.h"
#include "poisk_settings.h"
#include "pre_filter.h"
#include "search_outcome.h"

namespace lexivor {

class SearchPlan {
 public:
  /// The plan for the condition state, the settings read from the switches and boxes, and the
  /// game conditions. The conditions are kept in the plan, as the report reads them.
  SearchPlan(const ConditionState& state, const PoiskSettings& settings, const GameConditions& game = {});
  /// The same plan with matcher `poiskMode` (1..11, else std::out_of_range) in place of the one
  /// the switches choose: for a test of one matcher's rules on condition lists that the
  /// switches would give another matcher. The checks, the lists and the pre-filter are those
  /// of the conditions; the shapes and the tests are that matcher's.
  static SearchPlan WithMatcher(int poiskMode, const ConditionState& state, const PoiskSettings& settings,
                                const GameConditions& game = {});

  const ConditionState& State() const { return state_; }
  const PoiskSettings& Settings() const { return settings_; }
  const GameConditions& Game() const { return game_; }

  /// How a search on this plan comes out as far as its checks decide: refused (and why), or
  /// Done when it may run.
  SearchOutcome Outcome() const { return outcome_; }
  /// The text of the message box that refuses the search (Windows-1251): the start guard's
  /// message, one line that is not closed, as its box shows it; or the criteria check's
  /// messages, else the fault of a mask that does not read, else the line that the thesaurus
  /// lacks the word of a search by meaning, else the game check's, each of their lines closed
  /// by CR LF, as their box shows them. Empty when the search may run.
  const std::string& Message() const { return message_; }

  /// A combination of switches the window never makes, in lexivor-cli's words (UTF-8): an ending
  /// together with the letter conditions (the ending switch turns those off). A front end that
  /// lets both be set refuses it with this text; the run itself searches as the matcher table
  /// says (no matcher then tests the ending, and the report lists it). Empty when there is none.
  const std::string& SwitchConflict() const { return switchConflict_; }

  // What a search that may run does; unset when it is refused.
  const PreFilter& Filter() const { return filter_; }
  int SpisokMode() const { return filter_.SpisokMode; }
  int PoiskMode() const { return poiskMode_; }
  /// YesBukvy, NoBukvy, VsegoBukvy and PosBukvy as AddInArrayBukva builds them.
  const ConditionLists& Lists() const { return lists_; }
  /// The shape of each condition.
  const ConditionShapes& Shapes() const { return shapes_; }
  /// The tests of the walk (std::bad_optional_access when the plan is refused).
  const MatcherTests& Tests() const { return tests_.value(); }

 private:
  /// With `poiskMode` 0 the matcher is the switches' choice.
  SearchPlan(const ConditionState& state, const PoiskSettings& settings, const GameConditions& game, int poiskMode);

  ConditionState state_;
  PoiskSettings settings_;
  GameConditions game_;
  SearchOutcome outcome_ = SearchOutcome::Done;
  std::string message_;
  std::string switchConflict_;
  PreFilter filter_;
  int poiskMode_ = 0;
  ConditionLists lists_;
  ConditionShapes shapes_;
  std::optional<MatcherTests> tests_;
};

}  // namespace lexivor
