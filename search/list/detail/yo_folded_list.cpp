// SPDX-License-Identifier: GPL-3.0-or-later
// Folding a list: only the spellings that a word with ё folds to can meet twice, so they
// alone are looked up; every other word is copied as it stands.
#include "yo_folded_list.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace lexivor {
namespace {

constexpr char kYo = '\xB8', kYe = '\xE5', kBigYo = '\xA8', kBigYe = '\xC5';  // ё е Ё Е

std::string Folded(std::string_view word) {
  std::string folded(word);
  for (char& c : folded) c = c == kYo ? kYe : c == kBigYo ? kBigYe : c;
  return folded;
}

}  // namespace

YoFoldedList FoldYo(const WordList& list) {
  // The folded spellings of the words with ё, each with whether a word has taken it yet.
  std::unordered_map<std::string, bool> taken;
  for (size_t i = 0; i < list.size(); ++i)
    if (list.HasYo(i)) taken.emplace(Folded(list[i]), false);
  YoFoldedList folded;
  std::string text;
  text.reserve(list.Bytes().size() + list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    std::string word = list.HasYo(i) ? Folded(list[i]) : std::string(list[i]);
    if (const auto at = taken.find(word); at != taken.end()) {
      if (at->second) continue;
      at->second = true;
    }
    text += word;
    text += '\n';
    folded.origin.push_back(static_cast<uint32_t>(i));
  }
  folded.words = WordList::Parse(std::move(text));
  return folded;
}

}  // namespace lexivor
