// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the index of words by meaning and telling it from any other file by its first line.
#include "thesaurus_file.h"

#include "alphabet.h"
#include "system_text.h"
#include "word_list.h"

namespace lexivor::cli {
namespace {

bool IsSmallLetter(char c) {
  const int index = LetterIndex(static_cast<unsigned char>(c));
  return index >= 0 && LowAlfavit[index] == c;
}

// One word of an entry: small letters, a hyphen only between two of them (кто-то).
bool IsEntryWord(std::string_view word) {
  if (word.empty() || word.front() == '-' || word.back() == '-') return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (!IsSmallLetter(word[i]) && !(word[i] == '-' && word[i + 1] != '-')) return false;
  return true;
}

}  // namespace

bool HoldsThesaurusEntry(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  size_t words = 0;
  for (size_t at = 0;; ++words) {
    const size_t bar = line.find('|', at);
    if (!IsEntryWord(line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at))) return false;
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  return words >= 1;  // the key and at least one related word
}

std::shared_ptr<const Thesaurus> ReadThesaurusFile(const std::string& utf8Path) {
  std::string bytes = ReadFileBytes(SystemFileName(utf8Path));
  if (!HoldsThesaurusEntry(bytes)) throw NotAThesaurus("Файл «" + utf8Path + "» не является словарём синонимов");
  return std::make_shared<const Thesaurus>(std::move(bytes));
}

}  // namespace lexivor::cli
