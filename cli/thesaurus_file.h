// SPDX-License-Identifier: GPL-3.0-or-later
// The file --thesaurus names, read and checked before a word is looked up in it: a file that
// is no index of words by meaning (empty, a word list, another encoding, random bytes) would
// otherwise know no word, and the user would be told that the word is unknown.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "relations.h"
#include "thesaurus.h"

namespace lexivor::cli {

/// A file that can be read but holds no index of words by meaning (or, for --rhyme, no stress
/// data).
class NotAThesaurus : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the index at `utf8Path`. Throws FileError when the file cannot be read and
/// NotAThesaurus ("Файл «…» не является словарём синонимов", UTF-8) when it is no index.
std::shared_ptr<const Thesaurus> ReadThesaurusFile(const std::string& utf8Path);

/// Reads the index of words by relation at `utf8Path`. Throws FileError when the file cannot be
/// read and NotAThesaurus ("Файл «…» не является указателем связей этой версии", UTF-8) when
/// it does not open with this version's header: an index of an older set-up is refused rather
/// than read wrong.
std::shared_ptr<const Relations> ReadRelationsFile(const std::string& utf8Path);

}  // namespace lexivor::cli
