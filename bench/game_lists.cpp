// SPDX-License-Identifier: GPL-3.0-or-later
// Five-letter game words from the generated dictionaries.
#include "game_lists.h"

#include <filesystem>
#include <unordered_set>

#include "alphabet.h"
#include "query_classes.h"
#include "word_list.h"

namespace lexivor::bench {
namespace {

// Compares byte by byte, so each letter must be a single char as in LowAlfavit; an empty word
// would pass.
bool SmallLetters(std::string_view word) {
  for (char c : word)
    if (LowAlfavit.find(c) == std::string_view::npos) return false;
  return true;
}

}  // namespace

std::vector<std::string> FiveLetterWords(const std::string& path) {
  const auto list = WordList::ReadFile(path);
  // Holds views, not copies, so the list must outlive it; the returned words are copies.
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> words;
  for (size_t i = 0; i < list->size(); ++i)
    if (list->Length(i) == 5 && SmallLetters((*list)[i]) && seen.insert((*list)[i]).second)
      words.emplace_back((*list)[i]);
  return words;
}

std::vector<std::string> FiveLetterForms() { return FiveLetterWords(DictionaryPath()); }

std::string AnswersPath(const std::string& path) {
  // A given path is returned without checking that it exists; only the nouns file is tested.
  if (!path.empty()) return path;
  const std::string nouns = LEXIVOR_DICT_DIR "/russian-nouns.txt";
  return std::filesystem::exists(nouns) ? nouns : LEXIVOR_DICT_DIR "/russian-words.txt";
}

std::vector<std::string> Answers(const std::string& path) { return FiveLetterWords(AnswersPath(path)); }

std::vector<std::string> EvenSample(const std::vector<std::string>& words, size_t count) {
  if (words.size() <= count) return words;
  std::vector<std::string> sample;
  // Here size exceeds count, so the indices strictly increase and stay in range: 10 words with
  // count 4 give 0, 2, 5, 7.
  for (size_t k = 0; k < count; ++k) sample.push_back(words[k * words.size() / count]);
  return sample;
}

// The views point into the strings of `words`, which must outlive them unchanged.
std::vector<std::string_view> Views(const std::vector<std::string>& words) { return {words.begin(), words.end()}; }

}  // namespace lexivor::bench
