// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the index of words by meaning and the index of words by relation. Any bytes taken for
// an index must look words up without a crash, and a word found must be the key of one of its
// lines, giving that line's words. The input's lines, made into a well-formed index (keys
// folded, sorted, each once), must find every key, in either case, and no word that is not a
// key. The relations' reader finds nothing in bytes without its header, and with it, only keys
// of the lines after it; a clue looked up in it never has a score beside no word.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "clue.h"
#include "relations.h"
#include "thesaurus.h"

using namespace lexivor;

namespace {

using Words = std::vector<std::string>;

constexpr size_t kMostLookUps = 64;  // a few dozen words an input keep each run short

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

// The index's lines as a look-up reads them: up to the LF, without a CR before it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (text.ends_with('\n')) lines.pop_back();  // nothing follows the last line end
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return lines;
}

Words Fields(std::string_view line) {
  const std::vector<std::string_view> pieces = Split(line, '|');
  return Words(pieces.begin() + 1, pieces.end());
}

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('|')); }

// Any bytes: whatever the look-up finds is a line of the text with that key.
void LookUpInAnyBytes(std::string_view bytes) {
  const Thesaurus thesaurus{std::string(bytes)};
  const std::vector<std::string_view> lines = Lines(bytes);
  for (size_t i = 0; i < std::min(lines.size(), kMostLookUps); ++i) {
    for (std::string_view word : {KeyOf(lines[i]), lines[i]}) {
      const auto related = thesaurus.Related(word);
      if (!related) continue;
      const std::string key = MeaningKey(word);
      const bool fromALine = std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return KeyOf(line) == key && Fields(line) == *related;
      });
      if (!fromALine) std::abort();
    }
  }
}

// The input's lines as an index made right: each key finds its own line's words.
void LookUpInAWellFormedIndex(std::string_view bytes) {
  std::map<std::string, std::pair<std::string, Words>> byKey;  // folded key: as written, words
  for (std::string_view line : Split(bytes, '\n')) {
    std::string clean(line);
    std::erase(clean, '\r');
    const std::string_view written = KeyOf(clean);
    byKey.try_emplace(MeaningKey(written), std::string(written), Fields(clean));
    if (byKey.size() == kMostLookUps) break;
  }
  const std::string lineEnd = !bytes.empty() && (bytes[0] & 1) ? "\r\n" : "\n";
  std::string index;
  for (const auto& [key, entry] : byKey) {  // std::map orders the keys by unsigned bytes
    index += key;
    for (const std::string& word : entry.second) index += "|" + word;
    index += lineEnd;
  }
  // Without the last line end, unless that leaves no text (which holds no line, not an empty one).
  if (!bytes.empty() && (bytes[0] & 2) && index.size() > lineEnd.size()) index.resize(index.size() - lineEnd.size());
  const Thesaurus thesaurus{index};
  for (const auto& [key, entry] : byKey) {
    for (const std::string& word : {key, entry.first}) {
      const auto related = thesaurus.Related(word);
      if (!related || *related != entry.second) std::abort();
    }
    const std::string longer = key + "\xFF";
    if (!byKey.contains(longer) && thesaurus.Related(longer)) std::abort();
  }
}

// Any bytes as an index of words by relation, with and without its header.
void LookUpRelationsInAnyBytes(std::string_view bytes) {
  const Relations without{std::string(bytes)};
  const std::string withHeader = std::string(kRelationsHeader) + "\n" + std::string(bytes);
  const Relations with{withHeader};
  const Thesaurus none{std::string()};
  const std::vector<std::string_view> lines = Lines(bytes);
  for (size_t i = 0; i < std::min(lines.size(), kMostLookUps); ++i) {
    const std::string_view key = KeyOf(lines[i]);
    if (!HoldsRelations(bytes) && without.Links(key)) std::abort();
    if (const auto links = with.Links(key)) {
      const bool fromALine = std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return KeyOf(line) == MeaningKey(key);
      });
      if (!fromALine) std::abort();
      for (const RelationLink& link : *links)
        if (link.score < 1 || link.score > 99 || link.word.empty()) std::abort();
    }
    const MeaningCondition clue = LookUpClue(&with, none, key);
    if (clue.Scores.size() != clue.Related.size() || clue.Relations.size() != clue.Related.size()) std::abort();
    if (clue.Related.empty() != !clue.Unknown.empty() && !clue.Word.empty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LookUpInAnyBytes(bytes);
  LookUpInAWellFormedIndex(bytes);
  LookUpRelationsInAnyBytes(bytes);
  return 0;
}
