// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the stress data: one pass over the lines into flat arrays (a million words would cost
// a map node each), a sorted index of the words to find one by, and the words by rhyme key.
#include "stress_index.h"

#include <algorithm>
#include <charconv>

#include "cp1251.h"
#include "rhyme_key.h"
#include "task_pool.h"
#include "word_list.h"

namespace lexivor {
namespace {

// The numbers of a comma-separated field; nothing when one is not a number.
bool ReadNumbers(std::string_view field, std::vector<uint32_t>& out) {
  while (!field.empty()) {
    const size_t comma = std::min(field.find(','), field.size());
    uint32_t n = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + comma, n);
    if (error != std::errc() || end != field.data() + comma) return false;
    out.push_back(n);
    field.remove_prefix(std::min(comma + 1, field.size()));
  }
  return true;
}

}  // namespace

StressIndex::StressIndex(std::string text) : text_(std::move(text)) {
  const std::string_view all = text_;
  for (size_t at = 0; at < all.size();) {
    size_t end = std::min(all.find('\n', at), all.size());
    const size_t next = end + 1;
    if (end > at && all[end - 1] == '\r') --end;
    ReadLine(all.substr(at, end - at));
    at = next;
  }
  byWord_.resize(entries_.size());
  for (uint32_t k = 0; k < byWord_.size(); ++k) byWord_[k] = k;
  std::stable_sort(byWord_.begin(), byWord_.end(), [&](uint32_t x, uint32_t y) { return Word(x) < Word(y); });
}

std::unique_ptr<StressIndex> StressIndex::Read(const std::string& path) {
  return std::make_unique<StressIndex>(ReadFileBytes(path));
}

void StressIndex::ReadLine(std::string_view line) {
  const size_t tab = line.find('\t');
  if (tab == 0 || tab == std::string_view::npos) return;
  const std::string_view word = line.substr(0, tab), rest = line.substr(tab + 1);
  const size_t tab2 = std::min(rest.find('\t'), rest.size());
  const std::string_view after = rest.substr(std::min(tab2 + 1, rest.size()));
  const size_t tab3 = std::min(after.find('\t'), after.size());
  std::vector<uint32_t> places, families;
  if (!ReadNumbers(rest.substr(0, tab2), places) || !ReadNumbers(after.substr(0, tab3), families)) return;
  Entry entry;
  entry.word = static_cast<uint32_t>(word.data() - text_.data());
  entry.wordSize = static_cast<uint32_t>(word.size());
  entry.places = static_cast<uint32_t>(places_.size());
  for (uint32_t place : places)
    if (place >= 1 && place <= word.size() && place <= 255 && IsVowel(static_cast<unsigned char>(word[place - 1])))
      places_.push_back(static_cast<uint8_t>(place - 1));
  entry.placeCount = static_cast<uint32_t>(places_.size()) - entry.places;
  if (entry.placeCount == 0) return;
  entry.families = static_cast<uint32_t>(families_.size());
  entry.familyCount = static_cast<uint32_t>(families.size());
  families_.insert(families_.end(), families.begin(), families.end());
  entry.head = tab3 < after.size() && ReadHead(after.substr(tab3 + 1), families, static_cast<uint32_t>(entries_.size()));
  entries_.push_back(entry);
}

// The head word's own family: one of its families, so that a stray number cannot claim another
// family's head (nor size the table by a huge number). The first line to claim a family is its
// head: the data folds ё into е to number the head words, so that силён, a form of сильный,
// claims the head word силен after it.
bool StressIndex::ReadHead(std::string_view field, std::span<const uint32_t> families, uint32_t entry) {
  uint32_t family = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), family);
  if (error != std::errc() || end != field.data() + field.size()) return false;
  if (std::find(families.begin(), families.end(), family) == families.end()) return false;
  if (family >= heads_.size()) heads_.resize(family + 1, kNoHead);
  if (heads_[family] != kNoHead) return false;
  heads_[family] = entry;
  return true;
}

size_t StressIndex::VowelOf(std::string_view key) {
  const size_t at = key.find_first_of("AOUEI");
  return at == std::string_view::npos ? kVowels : std::string_view("AOUEI").find(key[at]);
}

const StressIndex::VowelKeys* StressIndex::KeysOf(std::string_view key) const {
  const size_t vowel = VowelOf(key);
  return vowel == kVowels ? nullptr : KeysOf(vowel);
}

const StressIndex::VowelKeys* StressIndex::KeysOf(size_t vowel) const {
  VowelKeys& keys = keys_[vowel];
  std::call_once(keys.made, [&] { MakeKeys(vowel, keys); });
  return &keys;
}

std::span<const uint32_t> StressIndex::WithExactKey(const std::string& key) const {
  const VowelKeys* keys = KeysOf(key);
  return keys ? Look(keys->exact, key) : std::span<const uint32_t>();
}

std::span<const uint32_t> StressIndex::WithNearKey(const std::string& key) const {
  const VowelKeys* keys = KeysOf(key);
  return keys ? Look(keys->near, key) : std::span<const uint32_t>();
}

void StressIndex::MakeKeys() const {
  RunTasks(kVowels, [this](size_t vowel) { KeysOf(vowel); });
}

void StressIndex::MakeKeys(size_t vowel, VowelKeys& keys) const {
  // The stressed letter tells the vowel before any key is made: the others are passed by.
  static const std::array<std::string, kVowels> kLetters = {
      cp1251::Literal("аяАЯ"), cp1251::Literal("оёОЁ"), cp1251::Literal("уюУЮ"), cp1251::Literal("эеЭЕ"),
      cp1251::Literal("иыИЫ")};
  std::array<bool, 256> ofVowel{};
  for (char c : kLetters[vowel]) ofVowel[static_cast<unsigned char>(c)] = true;
  for (uint32_t k = 0; k < entries_.size(); ++k) {
    const std::string_view word = Word(k);
    std::string lastExact, lastNear;  // a homograph stressed twice alike is listed once
    for (uint8_t place : Places(k)) {
      if (!ofVowel[static_cast<unsigned char>(word[place])]) continue;
      std::string key = RhymeKey(word, place);
      if (key.empty()) continue;
      std::string near = NearRhymeKey(key);
      if (key != lastExact) keys.exact[key].push_back(k);
      if (near != lastNear) keys.near[near].push_back(k);
      lastExact = std::move(key);
      lastNear = std::move(near);
    }
  }
}

std::string_view StressIndex::Word(uint32_t entry) const {
  const Entry& e = entries_[entry];
  return std::string_view(text_).substr(e.word, e.wordSize);
}

std::span<const uint8_t> StressIndex::Places(uint32_t entry) const {
  const Entry& e = entries_[entry];
  return std::span<const uint8_t>(places_).subspan(e.places, e.placeCount);
}

std::span<const uint32_t> StressIndex::Families(uint32_t entry) const {
  const Entry& e = entries_[entry];
  return std::span<const uint32_t>(families_).subspan(e.families, e.familyCount);
}

int64_t StressIndex::HeadOf(uint32_t family) const {
  return family < heads_.size() && heads_[family] != kNoHead ? static_cast<int64_t>(heads_[family]) : int64_t{-1};
}

int64_t StressIndex::Find(std::string_view word) const {
  const auto at = std::lower_bound(byWord_.begin(), byWord_.end(), word,
                                   [&](uint32_t e, std::string_view w) { return Word(e) < w; });
  return at != byWord_.end() && Word(*at) == word ? static_cast<int64_t>(*at) : int64_t{-1};
}

std::span<const uint32_t> StressIndex::Look(const KeyMap& map, const std::string& key) {
  const auto at = map.find(key);
  return at == map.end() ? std::span<const uint32_t>() : std::span<const uint32_t>(at->second);
}

}  // namespace lexivor
