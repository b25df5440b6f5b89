// A word list read from a dictionary file: the file's bytes in one piece and, per word,
// a small record (where the word stands, its length, its letters as a 33-bit set and its
// first letter), so that the letter, first-letter and length conditions become bit and
// integer tests. Words are views into the bytes; no word is ever copied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "alphabet.h"

namespace lexivor {

/// Bit i of a letter set stands for the letter with LetterIndex i.
using LetterSet = uint64_t;
inline constexpr LetterSet LetterBit(int letterIndex) { return LetterSet{1} << letterIndex; }
inline constexpr int kNoFirstLetter = 63;

/// An immutable list of words in file order, empty words and duplicates included.
class WordList {
 public:
  /// Cuts bytes into words by the dictionary format: a line ends at CR LF, CR or LF (one
  /// CR, then one LF, is skipped); a last line without a line end is a word; a line end
  /// at the very end adds no empty word; a NUL byte ends the text.
  static std::shared_ptr<const WordList> Parse(std::string bytes);
  /// The empty list.
  static std::shared_ptr<const WordList> Empty();

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// Word i, exactly as it stands in the file.
  std::string_view operator[](size_t i) const {
    return {bytes_.data() + entries_[i].offset, entries_[i].length};
  }
  /// Length of word i in bytes (which is its number of characters).
  uint32_t Length(size_t i) const { return entries_[i].length; }
  /// The letters that occur in word i, in either case.
  LetterSet Letters(size_t i) const { return entries_[i].info & kLetterMask; }
  /// LetterIndex of the first character of word i when it is a letter, else kNoFirstLetter.
  int FirstLetter(size_t i) const { return static_cast<int>(entries_[i].info >> kFirstShift); }
  /// The bytes the list was cut from.
  const std::string& Bytes() const { return bytes_; }

  /// The words in the dictionary text format: each followed by CR LF, bytes unchanged.
  std::string Format() const;

 private:
  static constexpr LetterSet kLetterMask = (LetterSet{1} << kLetterCount) - 1;
  static constexpr int kFirstShift = 40;
  struct Entry {
    uint32_t offset;
    uint32_t length;
    uint64_t info;  // letter set in bits 0..32, first letter from bit 40
  };
  std::string bytes_;
  std::vector<Entry> entries_;
};

/// Reads a whole file as bytes. Throws FileError "Cannot open file "%s". %s" when it
/// cannot be opened or read (missing, a folder, no permission, too large).
std::string ReadFileBytes(const std::string& path);

}  // namespace lexivor
