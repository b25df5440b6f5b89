// SPDX-License-Identifier: GPL-3.0-or-later
// Words by meaning: the index that the set-up makes from a thesaurus (one line a word, "key|
// related|related…", Windows-1251, sorted by the bytes of the keys; scripts/dictionary/
// thesaurus.py). The file is held as read, and a look-up halves it down to the one line it
// needs, so opening costs one read and no tree of thirty thousand words is built.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

/// The form in which words by meaning are compared: lower case, ё written е (the thesaurus
/// mostly writes е where the dictionaries have ё, so that наутек finds наутёк).
std::string MeaningKey(std::string_view word);
/// One byte in that form.
unsigned char MeaningFold(unsigned char c);
/// MeaningFold of every byte, as a table for loops over many words; made on first use, as
/// the tables MeaningFold reads may not be made yet while the program's statics are.
const std::array<unsigned char, 256>& MeaningFoldTable();

/// Whether `bytes` open as an index does: the first line is an entry, a key and at least one
/// related word, each Russian small letters in Windows-1251 (hyphens between them), separated
/// by "|" and ended by CR LF, LF or the end of the text. A file that does not (empty, a word
/// list, another encoding) would know no word, and the user be told the word is unknown.
bool HoldsThesaurusEntry(std::string_view bytes);

/// The index of words by meaning, read from its file.
class Thesaurus {
 public:
  /// Reads the index file. Throws FileError "Cannot open file "%s". %s" when it cannot be read.
  static std::shared_ptr<const Thesaurus> ReadFile(const std::string& path);
  /// The index held in `bytes`.
  explicit Thesaurus(std::string bytes) : bytes_(std::move(bytes)) {}

  /// The words related to `word` (Windows-1251, either case, е and ё alike): the words of its
  /// senses and the head words whose senses hold it, lower case, as the index lists them;
  /// nothing when the thesaurus does not know the word.
  std::optional<std::vector<std::string>> Related(std::string_view word) const;

 private:
  /// The line whose key is `key`, without its line end, or nothing.
  std::optional<std::string_view> FindLine(std::string_view key) const;

  std::string bytes_;
};

}  // namespace lexivor
