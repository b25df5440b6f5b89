// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a word up in the index of words by meaning.
#include "thesaurus.h"

#include "alphabet.h"
#include "cp1251.h"
#include "word_list.h"

namespace lexivor {
namespace {

constexpr char kSeparator = '|';

// The line of `text` that holds position `at`, from its start (not before `from`) up to its LF.
std::string_view LineAt(std::string_view text, size_t from, size_t at) {
  size_t start = at;
  while (start > from && text[start - 1] != '\n') --start;
  size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(start, end - start);
}

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find(kSeparator)); }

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
    const size_t bar = line.find(kSeparator, at);
    if (!IsEntryWord(line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at))) return false;
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  return words >= 1;  // the key and at least one related word
}

unsigned char MeaningFold(unsigned char c) { return cp1251::LowerYe(c); }

const std::array<unsigned char, 256>& MeaningFoldTable() {
  static const std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c) fold[c] = MeaningFold(static_cast<unsigned char>(c));
    return fold;
  }();
  return kFold;
}

std::string MeaningKey(std::string_view word) {
  std::string key(word.size(), '\0');
  for (size_t i = 0; i < word.size(); ++i) key[i] = static_cast<char>(MeaningFold(static_cast<unsigned char>(word[i])));
  return key;
}

std::shared_ptr<const Thesaurus> Thesaurus::ReadFile(const std::string& path) {
  return std::make_shared<const Thesaurus>(ReadFileBytes(path));
}

std::optional<std::string_view> Thesaurus::FindLine(std::string_view key) const {
  // The lines that start in [low, high) are the ones left; each step reads the line around
  // the middle and drops it with the half on the wrong side of it.
  const std::string_view text = bytes_;
  size_t low = 0, high = text.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    std::string_view line = LineAt(text, low, middle);
    const size_t start = static_cast<size_t>(line.data() - text.data());
    const size_t next = start + line.size() + 1;  // past its LF
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const int order = KeyOf(line).compare(key);  // bytes compared as unsigned, as the keys are sorted
    if (order == 0) return line;
    if (order < 0)
      low = next;
    else
      high = start;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> Thesaurus::Related(std::string_view word) const {
  const std::optional<std::string_view> line = FindLine(MeaningKey(word));
  if (!line) return std::nullopt;
  std::vector<std::string> related;
  size_t at = line->find(kSeparator);
  while (at != std::string_view::npos) {
    const size_t next = line->find(kSeparator, at + 1);
    related.emplace_back(line->substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1));
    at = next;
  }
  return related;
}

}  // namespace lexivor
