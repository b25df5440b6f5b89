// SPDX-License-Identifier: GPL-3.0-or-later
// The index of words by relation that the set-up makes for crossword clues (scripts/dictionary/
// relations.py tells its format): after a line naming the format and its version, one line a
// word or phrase, "key|Rscore:word|…", Windows-1251, sorted by the bytes of the keys. Held as
// read, like the thesaurus, and halved down to the line a look-up needs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

/// How a word is related to the word or phrase looked up.
enum class Relation : char {
  Synonym = 's',   ///< a word of the same meaning (the thesaurus)
  Kind = 'k',      ///< a kind of it: птица → сокол
  Instance = 'n',  ///< a thing of its kind named: река → Обь
  KindOf = 'a',    ///< what it is a kind of: сокол → птица
  Part = 'p',      ///< a part of it: птица → клюв
  Whole = 'w',     ///< what it is a part of
};

/// The relation's name as the report gives it, Windows-1251: "синоним", "вид", …
std::string RelationName(Relation relation);

/// One related word: how it is related, how sure the index is of it (1..99), the word as the
/// word list spells it.
struct RelationLink {
  Relation relation;
  int score;
  std::string word;
  bool operator==(const RelationLink&) const = default;
};

/// The first line of an index of this format and version.
inline constexpr std::string_view kRelationsHeader = "#lexivor-relations 1";

/// Whether `bytes` begin with the header of this version, ended by CR LF or LF.
bool HoldsRelations(std::string_view bytes);

class Relations {
 public:
  /// Reads the index file. Throws FileError "Cannot open file "%s". %s" when it cannot be read.
  static std::shared_ptr<const Relations> ReadFile(const std::string& path);
  /// The index held in `bytes`; bytes that HoldsRelations refuses find nothing.
  explicit Relations(std::string bytes);

  /// The links of `key` (a word or words separated by one space, Windows-1251, either case,
  /// е and ё alike) as its line lists them, best first; nothing when the index lacks it or its
  /// line holds no link. A field of another shape is left out.
  std::optional<std::vector<RelationLink>> Links(std::string_view key) const;
  /// Calls `each(key, links)` for the lines whose keys begin with `prefix` (folded as a key),
  /// in key order, at most `most` of them.
  void WithPrefix(std::string_view prefix, size_t most,
                  const std::function<void(std::string_view, std::vector<RelationLink>)>& each) const;

 private:
  /// The position of the first line, past the header, whose key is not less than `key`.
  size_t LowerBound(std::string_view key) const;

  std::string bytes_;
  size_t first_ = 0;  ///< where the first line after the header starts
};

}  // namespace lexivor
