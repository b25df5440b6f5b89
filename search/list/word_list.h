// SPDX-License-Identifier: GPL-3.0-or-later
// A word list read from a dictionary file: the file's bytes in one piece and, per word, a
// small record (where the word stands, its length, its letters as a set, its first letter
// and its last four characters), so that the letter, first-letter, length and ending
// conditions start as bit and integer tests. Words are views into the bytes; no word is ever
// copied. The records are kept column by column, so that a pre-filter on first letters or
// lengths walks one small array instead of every record, and kept small (17 bytes a word):
// the 32 letters other than ё fill 32 bits, and ё rides in the first-letter byte.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_read.h"
#include "letter_set.h"
#include "page_block.h"

namespace lexivor {

inline constexpr int kNoFirstLetter = 63;

/// The index's own form of a letter set: the 32 letters other than ё, in alphabet order, one
/// bit each (ё, LetterIndex 6, is kept apart). A letter set is its packed letters plus ё.
inline constexpr uint32_t PackedLetters(LetterSet set) {
  return static_cast<uint32_t>((set & 0x3F) | ((set >> 7) << 6));
}
inline constexpr int kYoIndex = 6;
inline constexpr LetterSet UnpackedLetters(uint32_t packed, bool yo) {
  return (packed & LetterSet{0x3F}) | ((LetterSet{packed} >> 6) << 7) | (LetterSet{yo} << kYoIndex);
}

/// An immutable list of words in file order, empty words and duplicates included.
class WordList {
 public:
  /// Cuts bytes into words by the dictionary format: a line ends at CR LF, CR or LF (one
  /// CR, then one LF, is skipped); a last line without a line end is a word; a line end
  /// at the very end adds no empty word; a NUL byte ends the text. `reading` tells how the
  /// bytes were read, when they are a file's (decoded, perhaps).
  static std::shared_ptr<const WordList> Parse(std::string bytes, FileReading reading = {});
  /// Reads a dictionary file and cuts it as Parse does, without a copy of its bytes.
  /// Throws FileError as ReadFileBytes.
  static std::shared_ptr<const WordList> ReadFile(const std::string& path);
  /// The empty list.
  static std::shared_ptr<const WordList> Empty();

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Word i, exactly as it stands in the file.
  std::string_view operator[](size_t i) const { return {text_.data() + offsets_[i], lengths_[i]}; }
  /// Length of word i in bytes (which is its number of characters).
  uint32_t Length(size_t i) const { return lengths_[i]; }
  /// The letters that occur in word i, in either case.
  LetterSet Letters(size_t i) const { return UnpackedLetters(letters_[i], HasYo(i)); }
  /// The letters of word i other than ё, packed (see PackedLetters).
  uint32_t Packed(size_t i) const { return letters_[i]; }
  /// Whether ё or Ё occurs in word i.
  bool HasYo(size_t i) const { return firsts_[i] & kYoFlag; }
  /// LetterIndex of the first character of word i when it is a letter, else kNoFirstLetter.
  int FirstLetter(size_t i) const { return firsts_[i] & ~kYoFlag; }
  /// The last four bytes of word i as they stand, the last one in the high byte; bytes in
  /// front of a shorter word's start are 0.
  uint32_t Tail(size_t i) const { return tails_[i]; }
  /// The record's columns as arrays, for a walk that reads them word after word (which the
  /// compiler can do several words at a time only through pointers of its own).
  struct Columns {
    const uint32_t* letters;
    const uint32_t* offsets;  ///< where each word starts in text
    const uint32_t* lengths;
    const uint32_t* tails;
    const uint8_t* firsts;  ///< the first letter, with kYoFlag
    const char* text;       ///< with kPadding bytes readable after its end
  };
  Columns ColumnArrays() const { return {letters_, offsets_, lengths_, tails_, firsts_, text_.data()}; }
  static constexpr uint8_t kYoFlag = 0x80;  ///< in Columns::firsts, beside the first letter's index
  /// The positions of the words whose first letter is in `first`, in order (a word that
  /// starts with no letter has kNoFirstLetter, which no set of letters holds).
  std::vector<uint32_t> StartingWith(LetterSet first) const;
  /// The same, of the words of `length` only.
  std::vector<uint32_t> StartingWith(LetterSet first, uint32_t length) const;
  /// The bytes the list was cut from.
  std::string_view Bytes() const { return {text_.data(), textSize_}; }
  /// How its file was read: whether a search of the whole list may read the file again.
  FileReading Reading() const { return reading_; }

  /// Where a NUL byte ended the text: the line (from 1) it stands in, and the bytes from it
  /// to the end, which hold no word. A pipe or device is read no further than the NUL: then
  /// the rest is not known, and unreadBytes counts the NUL alone.
  struct NulCut {
    size_t line = 0;
    size_t unreadBytes = 0;
    bool restUnknown = false;
  };
  /// The NUL that ended the text before its end, if one did.
  std::optional<NulCut> CutAtNul() const;

  /// The words in the dictionary text format: each followed by CR LF, bytes unchanged.
  std::string Format() const;

  /// Bytes readable after the text, so that line ends can be sought eight bytes at a time.
  static constexpr size_t kPadding = 8;

  WordList() = default;

 private:
  /// Cuts the text into words and fills the index columns.
  void Index();
  /// Indexes the words firstWord..endWord-1, which stand in p[from, to).
  void IndexWords(const unsigned char* p, size_t from, size_t to, size_t firstWord, size_t endWord);
  /// From this text size on, two threads index the two halves.
  static constexpr size_t kTwoHalvesFrom = size_t{1} << 20;

  PageBlock text_;         // the bytes, then kPadding zero bytes
  size_t textSize_ = 0;
  size_t textEnd_ = 0;     // where the words end: the first NUL, or textSize_
  size_t count_ = 0;
  FileReading reading_;

  PageBlock index_;        // the columns below, one after the other
  uint32_t* letters_ = nullptr;
  uint32_t* offsets_ = nullptr;
  uint32_t* lengths_ = nullptr;
  uint32_t* tails_ = nullptr;
  uint8_t* firsts_ = nullptr;
};

/// The last four bytes of `word` as WordList::Tail gives them: the last one in the high byte,
/// 0 in front of a shorter word's start.
uint32_t TailOf(std::string_view word);

/// Reads a whole file as bytes. Throws FileError "Cannot open file "%s". %s" when it
/// cannot be opened or read (missing, a folder, no permission, too large).
std::string ReadFileBytes(const std::string& path);

}  // namespace lexivor
