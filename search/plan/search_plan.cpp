// SPDX-License-Identifier: GPL-3.0-or-later
// Making the plan: the checks in the order the run makes them, then the choices, each from the
// one source it has.
#include "search_plan.h"

#include <stdexcept>

#include "condition_rules.h"
#include "criteria_check.h"
#include "game_check.h"
#include "matcher_rules.h"

namespace lexivor {
namespace {

// lexivor-cli's words (UTF-8, as the tool's own messages are) for the one clash of switches
// the table has (an ending with the letter conditions), which are also the only place it is
// ever shown.
constexpr const char* kEndingWithLetters = "--ending не задаётся вместе с --has, --not, --count или --pos";

}  // namespace

SearchPlan::SearchPlan(const ConditionState& state, const PoiskSettings& settings, const GameConditions& game)
    : SearchPlan(state, settings, game, 0) {}

SearchPlan SearchPlan::WithMatcher(int poiskMode, const ConditionState& state, const PoiskSettings& settings,
                                   const GameConditions& game) {
  if (poiskMode < 1 || poiskMode >= static_cast<int>(kMatcherRules.size()))
    throw std::out_of_range("no matcher " + std::to_string(poiskMode));
  return SearchPlan(state, settings, game, poiskMode);
}

SearchPlan::SearchPlan(const ConditionState& state, const PoiskSettings& settings, const GameConditions& game,
                       int poiskMode)
    : state_(state), settings_(settings), game_(game) {
  if (SwitchesClash(settings)) switchConflict_ = kEndingWithLetters;
  // The game conditions count as a condition for the start guard.
  if (!StartGuard(state.Table(), settings) && game.Empty()) {
    outcome_ = SearchOutcome::GuardFailed;
    message_ = StartGuardMessage();
    return;
  }
  if (!ProverkaPoisk(state.Table(), settings, message_)) {
    outcome_ = SearchOutcome::CheckFailed;
    return;
  }
  // A mask that does not read would search for something else than what was typed: it is
  // refused, naming the place where it breaks.
  if (const MaskReading mask = ReadMask(game.Mask); mask.error) {
    outcome_ = SearchOutcome::CheckFailed;
    message_ = MaskErrorText(*mask.error) + " !!!\r\n";
    return;
  }
  // A word the thesaurus does not know leaves nothing to search by; the user is told which.
  if (!game.Meaning.Empty() && game.Meaning.Related.empty()) {
    outcome_ = SearchOutcome::CheckFailed;
    message_ = UnknownMeaningMessage(game.Meaning) + "\r\n";
    return;
  }
  // So does a word whose stress no source knows: the user is told how to give it.
  if (!game.Rhyme.Empty() && !game.Rhyme.Stress) {
    outcome_ = SearchOutcome::CheckFailed;
    message_ = UnknownStressMessage(game.Rhyme) + "\r\n";
    return;
  }
  poiskMode_ = poiskMode != 0 ? poiskMode : ChoosePoiskMode(settings);
  AddInArrayBukva(state, lists_);
  shapes_.AddSwitches(state.Table(), settings);
  shapes_.AddMatcher(kMatcherRules[poiskMode_].tests, lists_, settings.LastText);
  shapes_.AddGame(game);
  if (!CheckGuesses(game.Guesses, game.Fold, message_) || !CheckGameConditions(shapes_, message_)) {
    outcome_ = SearchOutcome::CheckFailed;
    return;
  }
  filter_ = ChoosePreFilter(shapes_);
  tests_.emplace(poiskMode_, shapes_, lists_, settings.LastText, filter_);
}

}  // namespace lexivor
