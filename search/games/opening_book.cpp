// SPDX-License-Identifier: GPL-3.0-or-later
// The stamp mixes each word (and each candidate's weight, to a millionth) into a 64-bit hash
// and sums them, so that the order does not count; the settings go in last.
#include "opening_book.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "colour_pattern.h"

namespace lexivor {
namespace {

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDu;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53u;
  return h ^ (h >> 33);
}

uint64_t HashOf(std::string_view word, uint64_t seed) {
  uint64_t h = 0xCBF29CE484222325u ^ seed;
  for (unsigned char c : word) h = (h ^ c) * 0x100000001B3u;
  return Mix(h);
}

}  // namespace

uint64_t PositionStamp(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                       const RankOptions& options) {
  uint64_t guesses = 0, answers = 0;
  for (std::string_view word : pool) guesses += HashOf(GameLetters(word, options.fold), 1);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const double weight = options.weights.empty() ? 1.0 : options.weights[i];
    answers += Mix(HashOf(GameLetters(candidates[i], options.fold), 2) + uint64_t(std::llround(weight * 1e6)));
  }
  uint64_t stamp = Mix(guesses ^ Mix(answers));
  for (uint64_t setting : {uint64_t(options.fold), uint64_t(options.by), uint64_t(options.hard != nullptr),
                           uint64_t(options.weights.empty()), uint64_t(options.turnsLeft)})
    stamp = Mix(stamp + setting);
  return stamp;
}

std::shared_ptr<const OpeningBook> OpeningBook::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  auto book = std::make_shared<OpeningBook>(FromText(text.str()));
  return book->size() ? book : nullptr;
}

OpeningBook OpeningBook::FromText(std::string_view text) {
  OpeningBook book;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    uint64_t stamp = 0;
    if (tab == std::string_view::npos ||
        std::from_chars(line.data(), line.data() + tab, stamp, 16).ptr != line.data() + tab)
      continue;
    std::vector<std::string> best;
    std::istringstream words{std::string(line.substr(tab + 1))};
    for (std::string word; words >> word;) best.push_back(word);
    if (!best.empty()) book.Add(stamp, std::move(best));
  }
  return book;
}

std::string OpeningBook::Text() const {
  std::vector<uint64_t> stamps;
  for (const auto& [stamp, best] : positions_) stamps.push_back(stamp);
  std::sort(stamps.begin(), stamps.end());  // the same book, the same file
  std::string text;
  for (uint64_t stamp : stamps) {
    char hex[17];
    const auto end = std::to_chars(hex, hex + 16, stamp, 16).ptr;
    text.append(hex, end).push_back('\t');
    for (const std::string& word : positions_.at(stamp)) text += word + ' ';
    text.back() = '\n';
  }
  return text;
}

void OpeningBook::Add(uint64_t stamp, std::vector<std::string> best) { positions_[stamp] = std::move(best); }

const std::vector<std::string>* OpeningBook::Find(uint64_t stamp) const {
  const auto it = positions_.find(stamp);
  return it == positions_.end() ? nullptr : &it->second;
}

}  // namespace lexivor
