// SPDX-License-Identifier: GPL-3.0-or-later
// How likely a game of "5 букв" picks a word as its hidden answer, from the word's commonness
// score: a logistic in the score, sharp about a threshold, since games pick words players know
// and a soft prior ranks almost as if every word were as likely. A prior, never a filter: a
// word no one knows keeps a small weight (the floor) and stays a candidate.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lexivor {

class Commonness;

struct AnswerWeight {
  /// Fitted on the tuned part of data/five-letter-answers.tsv: the score at which a game
  /// is as likely to pick a word as not, and how many score points the odds take to grow e-fold.
  /// Chosen by self-play on the tuned words, in hard mode and out of it: a step a little
  /// lower and softer than 700 and 30 found them in fewer guesses in both (docs/performance.md).
  double threshold = 680;
  double width = 40;
  /// The weight of a word far below the threshold, so that it is never ruled out.
  double floor = 0.002;

  /// The weight of a word with `score` (Commonness::Score, 0 unknown): floor..1.
  double Of(uint16_t score) const;
};

/// The weights of `words` under `weight`, in order.
std::vector<double> AnswerWeights(const Commonness& commonness, std::span<const std::string_view> words,
                                  const AnswerWeight& weight = {});

}  // namespace lexivor
