// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a word or a phrase up in the index of words by relation.
#include "relations.h"

#include <charconv>

#include "cp1251.h"
#include "thesaurus.h"
#include "word_list.h"

namespace lexivor {
namespace {

constexpr char kSeparator = '|';

// The line that starts at `at`, without its line end, and where the next one starts.
std::pair<std::string_view, size_t> LineFrom(std::string_view text, size_t at) {
  size_t end = text.find('\n', at);
  const size_t next = end == std::string_view::npos ? text.size() : end + 1;
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(at, end - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return {line, next};
}

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find(kSeparator)); }

bool IsRelation(char c) { return c == 's' || c == 'k' || c == 'n' || c == 'a' || c == 'p' || c == 'w'; }

// "k12:сокол", or nothing when the field is of another shape.
std::optional<RelationLink> ParseField(std::string_view field) {
  const size_t colon = field.find(':');
  if (field.size() < 4 || !IsRelation(field[0]) || colon == std::string_view::npos || colon + 1 == field.size())
    return std::nullopt;
  int score = 0;
  const auto [end, error] = std::from_chars(field.data() + 1, field.data() + colon, score);
  if (error != std::errc{} || end != field.data() + colon || score < 1 || score > 99) return std::nullopt;
  return RelationLink{static_cast<Relation>(field[0]), score, std::string(field.substr(colon + 1))};
}

std::vector<RelationLink> FieldsOf(std::string_view line) {
  std::vector<RelationLink> links;
  for (size_t at = line.find(kSeparator); at != std::string_view::npos;) {
    const size_t next = line.find(kSeparator, at + 1);
    if (auto link = ParseField(line.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1)))
      links.push_back(std::move(*link));
    at = next;
  }
  return links;
}

}  // namespace

std::string RelationName(Relation relation) {
  switch (relation) {
    case Relation::Synonym: return cp1251::Literal("синоним");
    case Relation::Kind: return cp1251::Literal("вид");
    case Relation::Instance: return cp1251::Literal("название");
    case Relation::KindOf: return cp1251::Literal("род");
    case Relation::Part: return cp1251::Literal("часть");
    case Relation::Whole: return cp1251::Literal("целое");
  }
  return {};
}

bool HoldsRelations(std::string_view bytes) {
  if (!bytes.starts_with(kRelationsHeader)) return false;
  const std::string_view rest = bytes.substr(kRelationsHeader.size());
  return rest.starts_with("\n") || rest.starts_with("\r\n");
}

Relations::Relations(std::string bytes) : bytes_(std::move(bytes)) {
  // Bytes of another format or version hold no line this reader could trust.
  first_ = HoldsRelations(bytes_) ? LineFrom(bytes_, 0).second : bytes_.size();
}

std::shared_ptr<const Relations> Relations::ReadFile(const std::string& path) {
  return std::make_shared<const Relations>(ReadFileBytes(path));
}

size_t Relations::LowerBound(std::string_view key) const {
  // The lines that start in [low, high) are the ones left; each step reads the line around
  // the middle: one whose key is less drops it and what is before it.
  const std::string_view text = bytes_;
  size_t low = first_, high = text.size();
  while (low < high) {
    size_t start = low + (high - low) / 2;
    while (start > low && text[start - 1] != '\n') --start;
    const auto [line, next] = LineFrom(text, start);
    if (KeyOf(line).compare(key) < 0)
      low = next;
    else
      high = start;
  }
  return low;
}

std::optional<std::vector<RelationLink>> Relations::Links(std::string_view key) const {
  const std::string folded = MeaningKey(key);
  const size_t at = LowerBound(folded);
  if (at >= bytes_.size()) return std::nullopt;
  const std::string_view line = LineFrom(bytes_, at).first;
  if (KeyOf(line) != folded) return std::nullopt;
  std::vector<RelationLink> links = FieldsOf(line);
  if (links.empty()) return std::nullopt;  // a key with no word is no answer
  return links;
}

void Relations::WithPrefix(std::string_view prefix, size_t most,
                           const std::function<void(std::string_view, std::vector<RelationLink>)>& each) const {
  const std::string folded = MeaningKey(prefix);
  for (size_t at = LowerBound(folded); at < bytes_.size() && most > 0; --most) {
    const auto [line, next] = LineFrom(bytes_, at);
    if (!KeyOf(line).starts_with(folded)) break;
    each(KeyOf(line), FieldsOf(line));
    at = next;
  }
}

}  // namespace lexivor
