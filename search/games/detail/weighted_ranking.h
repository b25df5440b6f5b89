// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking of "5 букв" guesses when the candidates are not equally likely: each guess
// scored by the expected number of guesses still to come under the candidates' weights, the
// groups it leaves valued by an estimate from their weighted information; then the best few
// looked at one level deeper (each group's own best guess found), and with a limit of turns
// checked for the worst case (outside hard mode, also for five guesses in all). Kept apart from
// the uniform ranking, which stays exactly as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "guess_ranker.h"

namespace lexivor {

/// How many guesses are weighed against `candidates` at most: of a larger pool only those
/// the uniform ranking puts best, as weighing every pair would take many seconds on the
/// word forms, and a guess the weights put best splits the candidates well whatever they weigh.
size_t WeighedGuesses(size_t candidates);

/// Ranks `eligible` (positions in `pool`, all of the candidates' length and allowed by hard
/// mode) against `candidates` weighted by options.weights. Nothing when cancelled.
std::optional<Ranking> RankWeighted(std::span<const std::string_view> pool, std::vector<uint32_t> eligible,
                                    std::span<const std::string_view> candidates, const RankOptions& options);

}  // namespace lexivor
