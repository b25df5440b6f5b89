// SPDX-License-Identifier: GPL-3.0-or-later
// Looking the rhymes of a word up in the stress data, leaving out its own forms, and the order
// the rhymes are shown in.
#include "rhyme_condition.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "commonness.h"
#include "cp1251.h"
#include "form_kind.h"
#include "rhyme_key.h"
#include "stress_index.h"

namespace lexivor {
namespace {

bool SharesFamily(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  return std::any_of(a.begin(), a.end(), [&](uint32_t f) { return std::find(b.begin(), b.end(), f) != b.end(); });
}

bool IsName(std::string_view word) {
  const auto first = static_cast<unsigned char>(word.front());
  return cp1251::Lower(first) != first;
}

// Each word's standing worked out once, not at every comparison of the sort.
void MostCommonFirst(std::vector<std::string_view>::iterator begin, std::vector<std::string_view>::iterator end,
                     const Commonness* commonness, const std::vector<std::string>& alike) {
  std::vector<std::pair<int, std::string_view>> scored;
  scored.reserve(static_cast<size_t>(end - begin));
  for (auto at = begin; at != end; ++at) {
    int score = commonness ? commonness->Score(*at) : 0;
    if (std::binary_search(alike.begin(), alike.end(), *at)) score += kAlikeBonus;
    if (!at->empty() && IsName(*at)) score -= 2 * (Commonness::kMostScore + kAlikeBonus);
    scored.emplace_back(score, *at);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  for (auto& [score, word] : scored) *begin++ = word;
}

}  // namespace

std::optional<size_t> KnownStress(const StressIndex& index, std::string_view word) {
  if (auto marked = MarkedStress(word)) return marked;
  const int64_t entry = index.Find(cp1251::LowerWord(word));
  if (entry < 0) return std::nullopt;
  return index.Places(static_cast<uint32_t>(entry)).front();
}

RhymeCondition LookUpRhymes(const StressIndex& index, std::string_view word, std::optional<size_t> stress) {
  RhymeCondition rhyme;
  rhyme.Word = cp1251::LowerWord(word);
  rhyme.Stress = stress;
  const std::string key = stress ? RhymeKey(rhyme.Word, *stress) : std::string();
  if (key.empty()) {
    rhyme.Stress.reset();
    return rhyme;
  }
  const int64_t own = index.Find(rhyme.Word);
  const std::span<const uint32_t> families =
      own < 0 ? std::span<const uint32_t>() : index.Families(static_cast<uint32_t>(own));
  const auto rhymes = [&](uint32_t entry) {
    return index.Word(entry) != rhyme.Word && !SharesFamily(index.Families(entry), families);
  };
  // A homograph found by the key of its second stress alone is a rare reading of its spelling,
  // whose commonness is the other reading's.
  const auto rare = [&](uint32_t entry, bool exact) {
    const std::span<const uint8_t> places = index.Places(entry);
    if (places.size() < 2) return false;
    const std::string usual = RhymeKey(index.Word(entry), places.front());
    return exact ? usual != key : NearRhymeKey(usual) != NearRhymeKey(key);
  };
  const std::string kinds = own < 0 ? std::string() : FormKinds(index, static_cast<uint32_t>(own));
  const auto alike = [&](uint32_t entry) { return !kinds.empty() && SameKind(FormKinds(index, entry), kinds); };
  for (uint32_t entry : index.WithExactKey(key))
    if (rhymes(entry)) {
      rhyme.Exact.emplace_back(index.Word(entry));
      if (rare(entry, true)) rhyme.Rare.emplace_back(index.Word(entry));
      if (alike(entry)) rhyme.Alike.emplace_back(index.Word(entry));
    }
  // The exact rhymes are near ones too; both lists are in the data's order, so one merge-like
  // step leaves them out.
  const std::span<const uint32_t> exact = index.WithExactKey(key);
  for (uint32_t entry : index.WithNearKey(NearRhymeKey(key)))
    if (rhymes(entry) && !std::binary_search(exact.begin(), exact.end(), entry)) {
      rhyme.Near.emplace_back(index.Word(entry));
      if (rare(entry, false)) rhyme.Rare.emplace_back(index.Word(entry));
      if (alike(entry)) rhyme.Alike.emplace_back(index.Word(entry));
    }
  std::sort(rhyme.Rare.begin(), rhyme.Rare.end());
  std::sort(rhyme.Alike.begin(), rhyme.Alike.end());
  return rhyme;
}

std::string UnknownStressMessage(const RhymeCondition& rhyme) {
  return cp1251::Literal("Ударение в слове «") + rhyme.Word +
         cp1251::Literal("» неизвестно: отметьте ударную гласную заглавной буквой (замОк)");
}

void OrderRhymes(std::vector<std::string_view>& words, const RhymeCondition& rhyme, const Commonness* commonness) {
  std::vector<std::string_view> exact(rhyme.Exact.begin(), rhyme.Exact.end());
  std::sort(exact.begin(), exact.end());
  const auto isExact = [&](std::string_view w) { return std::binary_search(exact.begin(), exact.end(), w); };
  const auto middle = std::stable_partition(words.begin(), words.end(), isExact);
  RankRhymes(words.begin(), middle, commonness, rhyme.Rare, rhyme.Alike);
  RankRhymes(middle, words.end(), commonness, rhyme.Rare, rhyme.Alike);
}

void RankRhymes(std::vector<std::string_view>::iterator begin, std::vector<std::string_view>::iterator end,
                const Commonness* commonness, const std::vector<std::string>& rare,
                const std::vector<std::string>& alike) {
  const auto usual = [&](std::string_view w) { return !std::binary_search(rare.begin(), rare.end(), w); };
  const auto middle = rare.empty() ? end : std::stable_partition(begin, end, usual);
  MostCommonFirst(begin, middle, commonness, alike);
  MostCommonFirst(middle, end, commonness, alike);
}

}  // namespace lexivor
