// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists for the "5 букв" tests: random words over a few letters, so that letters repeat
// in most of them, and views on words for the ranking.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor::test {

/// `count` random words of `length` from `letters` (Windows-1251 bytes).
inline std::vector<std::string> RandomWords(std::mt19937& random, size_t count, int length, const std::string& letters) {
  std::vector<std::string> words(count);
  for (std::string& word : words)
    for (int i = 0; i < length; ++i) word += letters[random() % letters.size()];
  return words;
}

/// Views on the words.
inline std::vector<std::string_view> Views(const std::vector<std::string>& words) { return {words.begin(), words.end()}; }

}  // namespace lexivor::test
