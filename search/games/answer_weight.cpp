// SPDX-License-Identifier: GPL-3.0-or-later
// The logistic of a word's commonness, kept above a floor.
#include "answer_weight.h"

#include <cmath>

#include "commonness.h"

namespace lexivor {

double AnswerWeight::Of(uint16_t score) const {
  const double known = 1.0 / (1.0 + std::exp(-(double(score) - threshold) / width));
  return floor + (1.0 - floor) * known;
}

std::vector<double> AnswerWeights(const Commonness& commonness, std::span<const std::string_view> words,
                                  const AnswerWeight& weight) {
  std::vector<double> weights;
  weights.reserve(words.size());
  for (std::string_view word : words) weights.push_back(weight.Of(commonness.Score(word)));
  return weights;
}

}  // namespace lexivor
