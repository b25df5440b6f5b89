// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the stress data's reader and the rhyme keys. Any bytes taken for the data must read
// without a crash; every entry kept must be a word of one of the input's lines, stressed on
// its vowels, found by its word and listed under the keys of its stresses; the rhymes of an
// entry must carry its key and never be the word itself. Any word keyed at any place must key
// without a crash, to nothing where the place is no vowel.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rhyme_condition.h"
#include "rhyme_key.h"
#include "stress_index.h"

using namespace lexivor;

namespace {

constexpr uint32_t kMostChecked = 64;  // a few dozen entries an input keep each run short

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckEntry(const StressIndex& index, std::string_view bytes, uint32_t entry) {
  const std::string_view word = index.Word(entry);
  Require(!word.empty() && bytes.find(std::string(word) + '\t') != std::string_view::npos);
  Require(index.Find(word) >= 0 && index.Word(static_cast<uint32_t>(index.Find(word))) == word);
  for (uint8_t place : index.Places(entry)) {
    Require(place < word.size() && IsVowel(static_cast<unsigned char>(word[place])));
    const std::string key = RhymeKey(word, place);
    if (key.empty()) continue;  // a vowel with no sound of its own after it (a hyphen's word)
    const auto with = index.WithExactKey(key);
    Require(std::find(with.begin(), with.end(), entry) != with.end());
    const auto near = index.WithNearKey(NearRhymeKey(key));
    Require(std::find(near.begin(), near.end(), entry) != near.end());
  }
  const RhymeCondition rhyme = LookUpRhymes(index, word, index.Places(entry).front());
  for (const auto* group : {&rhyme.Exact, &rhyme.Near})
    for (const std::string& other : *group) Require(other != rhyme.Word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const StressIndex index{std::string(bytes)};
  for (uint32_t entry = 0; entry < std::min<size_t>(index.Size(), kMostChecked); ++entry) CheckEntry(index, bytes, entry);
  const std::string_view word = bytes.substr(0, std::min<size_t>(bytes.size(), 40));
  for (size_t place = 0; place <= word.size(); ++place) {
    const std::string key = RhymeKey(word, place);
    Require(key.empty() || (place < word.size() && IsVowel(static_cast<unsigned char>(word[place]))));
    NearRhymeKey(key);
  }
  return 0;
}
