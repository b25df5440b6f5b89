// SPDX-License-Identifier: GPL-3.0-or-later
// The counts are made once a ranking, a few per word and pair of places; a guess's bound is
// then a few dozen look-ups. The pairs are chosen greedily by how much their places tell
// about each other (the sum of two entropies less their joint one): any choice of disjoint
// pairs bounds the entropy, the greedy one just bounds it closely.
#include "information_bound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "colour_pattern.h"

namespace lexivor {
namespace {

constexpr size_t kMostEntries = size_t{1} << 22;  // of the table of pairs of places

}  // namespace

InformationBound::InformationBound(std::span<const std::string> candidates) : count_(candidates.size()) {
  if (candidates.empty()) return;
  length_ = static_cast<int>(candidates[0].size());
  kindOf_.assign(256, -1);
  for (const std::string& word : candidates)
    for (unsigned char c : word)
      if (kindOf_[c] < 0) kindOf_[c] = kinds_++;
  const int other = kinds_++;  // a letter no candidate holds: every count 0
  for (int& kind : kindOf_)
    if (kind < 0) kind = other;
  const size_t places = size_t(length_), kinds = size_t(kinds_);
  if (places * places * kinds * kinds > kMostEntries) return;
  usable_ = true;

  log2Count_ = std::log2(double(count_));
  nLogN_.resize(count_ + 1);
  for (size_t n = 0; n <= count_; ++n) nLogN_[n] = n < 2 ? 0.0 : double(n) * std::log2(double(n));
  at_.assign(places * kinds, 0);
  in_.assign(kinds, 0);
  atAt_.assign(places * places * kinds * kinds, 0);
  atIn_.assign(places * kinds * kinds, 0);
  inIn_.assign(kinds * kinds, 0);
  std::vector<int> kind(places), held;
  for (const std::string& word : candidates) {
    held.clear();
    for (size_t i = 0; i < places; ++i) {
      kind[i] = kindOf_[static_cast<unsigned char>(word[i])];
      if (std::find(held.begin(), held.end(), kind[i]) == held.end()) held.push_back(kind[i]);
    }
    for (int x : held) {
      ++in_[x];
      for (int y : held) ++inIn_[x * kinds + y];
    }
    for (int i = 0; i < length_; ++i) {
      ++at_[i * kinds + kind[i]];
      for (int y : held) ++atIn_[(i * kinds + kind[i]) * kinds + y];
      for (int j = i + 1; j < length_; ++j) ++atAt_[AtAt(i, kind[i], j, kind[j])];
    }
  }
}

template <size_t Size>
double InformationBound::Entropy(const uint32_t (&sizes)[Size]) const {
  double sum = 0;
  for (uint32_t n : sizes) sum += NLogN(n);
  return log2Count_ - sum / double(count_);
}

// A place whose letter the guess holds once is green, yellow or grey as the candidate has the
// letter there, elsewhere or not at all. For a repeated letter, the candidates that are not
// green may be yellow or grey, at most one bit more for them; or only those that hold the
// letter elsewhere may, at most one bit more for those: whichever bound is lower.
double InformationBound::PlaceEntropy(int place, int letter, bool once) const {
  const uint32_t n = static_cast<uint32_t>(count_);
  const uint32_t green = at_[place * kinds_ + letter], held = in_[letter];
  const uint32_t colours[3] = {green, held - green, n - held};
  if (once) return Entropy(colours);
  const uint32_t greenOrNot[2] = {green, n - green};
  return std::min(Entropy(greenOrNot) + double(n - green) / double(n),
                  Entropy(colours) + double(held - green) / double(n));
}

// The nine joint colours of places i < j holding letters x and y once each: from the words
// with x at i (A), holding x (X), with y at j (B), holding y (Y), and those of two at once.
double InformationBound::PairEntropy(int i, int x, int j, int y) const {
  const uint32_t n = static_cast<uint32_t>(count_);
  const uint32_t a = at_[i * kinds_ + x], xs = in_[x], b = at_[j * kinds_ + y], ys = in_[y];
  const uint32_t ab = atAt_[AtAt(i, x, j, y)], ay = atIn_[(i * kinds_ + x) * kinds_ + y];
  const uint32_t xb = atIn_[(j * kinds_ + y) * kinds_ + x], xy = inIn_[x * kinds_ + y];
  const uint32_t colours[9] = {ab,      ay - ab,       a - ay,                           // green at i
                               xb - ab, xy + ab - ay - xb, xs - a - (xy - ay),           // yellow
                               b - xb,  ys - b - (xy - xb), n + xy - xs - ys};           // grey
  return Entropy(colours);
}

double InformationBound::Of(std::string_view guess) const {
  std::array<int, kMaxGuessLength> kind{};
  std::array<bool, kMaxGuessLength> once{};
  std::array<double, kMaxGuessLength> alone{};
  double bound = 0;
  for (int i = 0; i < length_; ++i) kind[i] = kindOf_[static_cast<unsigned char>(guess[i])];
  for (int i = 0; i < length_; ++i) {
    once[i] = std::count(kind.begin(), kind.begin() + length_, kind[i]) == 1;
    alone[i] = PlaceEntropy(i, kind[i], once[i]);
    bound += alone[i];
  }
  struct Pair {
    double gain;
    int i, j;
  };
  std::array<Pair, kMaxGuessLength * (kMaxGuessLength - 1) / 2> pairs;
  size_t count = 0;
  for (int i = 0; i < length_; ++i)
    for (int j = i + 1; j < length_; ++j)
      if (once[i] && once[j]) pairs[count++] = {alone[i] + alone[j] - PairEntropy(i, kind[i], j, kind[j]), i, j};
  std::sort(pairs.begin(), pairs.begin() + count, [](const Pair& p, const Pair& q) { return p.gain > q.gain; });
  std::array<bool, kMaxGuessLength> taken{};
  for (const Pair& p : std::span(pairs).first(count))
    if (p.gain > 0 && !taken[p.i] && !taken[p.j]) {
      taken[p.i] = taken[p.j] = true;
      bound -= p.gain;
    }
  return bound;
}

}  // namespace lexivor
