// SPDX-License-Identifier: GPL-3.0-or-later
// The stress data as read (russian-stress.txt, scripts/dictionary/stress.py): each word with
// its stressed vowels and the head words it is a form of, and the words by rhyme key. The keys
// of the words stressed on one vowel (а, о, у, э, и, each with its soft and ы twin) are worked
// out the first time a key of that vowel is asked for, and kept, so that a search looks its
// rhymes up instead of keying a million words each time, and a single search keys a fifth of
// them; the words are kept in the file's (dictionary) order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexivor {

class StressIndex {
 public:
  /// The file's text (Windows-1251): "word\tplaces\tfamilies" a line, the places of the
  /// stressed vowels from 1, the families (numbers of head words) comma-separated, and for a
  /// head word "\tnumber", its own family. A line that does not read so, or a place that is no
  /// vowel of its word, is left out; a number that is none of the line's families is ignored.
  explicit StressIndex(std::string text);
  /// Reads the file at `path` (FileError as ReadFileBytes throws it).
  static std::unique_ptr<StressIndex> Read(const std::string& path);

  size_t Size() const { return entries_.size(); }
  std::string_view Word(uint32_t entry) const;
  /// The stressed places (from 0) of the entry, the more usual first.
  std::span<const uint8_t> Places(uint32_t entry) const;
  /// The head words the entry is a form of.
  std::span<const uint32_t> Families(uint32_t entry) const;
  /// Whether the file names the head words (older files do not).
  bool NamesHeads() const { return !heads_.empty(); }
  /// Whether the entry is the head word of one of its families.
  bool IsHead(uint32_t entry) const { return entries_[entry].head; }
  /// The entry of the head word of `family`, or -1 when the file does not name it.
  int64_t HeadOf(uint32_t family) const;
  /// The entry of `word` (Windows-1251, lower case), or -1 when the file lacks it.
  int64_t Find(std::string_view word) const;

  /// The entries that have a stress keyed `key` (RhymeKey, NearRhymeKey), in file order.
  /// Safe to call from several threads at once.
  std::span<const uint32_t> WithExactKey(const std::string& key) const;
  std::span<const uint32_t> WithNearKey(const std::string& key) const;
  /// Keys every word now, the vowels on threads of their own, for a program that will search
  /// by rhyme again and again: no later search then waits for the keys of its vowel.
  void MakeKeys() const;

 private:
  struct Entry {
    uint32_t word = 0, wordSize = 0;
    uint32_t places = 0, placeCount = 0;
    uint32_t families = 0, familyCount : 31 = 0, head : 1 = 0;
  };
  using KeyMap = std::unordered_map<std::string, std::vector<uint32_t>>;
  /// The keys of the words stressed on one vowel.
  struct VowelKeys {
    std::once_flag made;
    KeyMap exact, near;
  };
  static constexpr size_t kVowels = 5;
  /// The vowel (0..4) a key is stressed on, or kVowels when it names none.
  static size_t VowelOf(std::string_view key);
  const VowelKeys* KeysOf(std::string_view key) const;
  const VowelKeys* KeysOf(size_t vowel) const;
  static std::span<const uint32_t> Look(const KeyMap& map, const std::string& key);
  void ReadLine(std::string_view line);
  bool ReadHead(std::string_view field, std::span<const uint32_t> families, uint32_t entry);
  void MakeKeys(size_t vowel, VowelKeys& keys) const;

  std::string text_;
  std::vector<Entry> entries_;
  std::vector<uint8_t> places_;
  std::vector<uint32_t> families_;
  std::vector<uint32_t> byWord_;  ///< the entries sorted by their words' bytes
  std::vector<uint32_t> heads_;   ///< by family: its head word's entry, or kNoHead
  static constexpr uint32_t kNoHead = UINT32_MAX;
  mutable std::array<VowelKeys, kVowels> keys_;
};

}  // namespace lexivor
