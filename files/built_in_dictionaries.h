// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionaries that come with the program, generated at set-up (scripts/make-dictionary):
// which there are, and where each is found, for the window's menu and for lexivor-cli alike;
// the index of words by meaning and the scores of how common words are, made at the same
// time, lie beside them.
// An installed program finds them in the share/lexivor folder beside its bin folder (on
// Windows in its own folder, as the packages lay them out); a program in the build tree
// finds the ones generated into the build (LEXIVOR_DICT_DIR).
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace lexivor {

/// One built-in dictionary.
struct BuiltInDictionary {
  std::string_view name;      ///< how lexivor-cli's --builtin names it
  std::string_view fileName;  ///< its file in the folder of the built-in dictionaries
  std::string_view caption;   ///< what it holds, as the window's menu says (UTF-8)
};

/// The built-in dictionaries: all word forms, the head words, the nouns.
std::span<const BuiltInDictionary> BuiltInDictionaries();

/// The built-in dictionary called `name`, or nullptr.
const BuiltInDictionary* FindBuiltInDictionary(std::string_view name);

/// The folder of the built-in dictionaries for the program file `program`: the installed
/// folder (PREFIX/share/lexivor for PREFIX/bin/program; on Windows also the program's own
/// folder) when one of them holds a built-in dictionary, otherwise `buildTreeFolder`.
std::filesystem::path BuiltInDictionaryFolder(const std::filesystem::path& program,
                                              const std::filesystem::path& buildTreeFolder);

/// Where `dictionary` is for the running program. The file need not exist: opening it then
/// fails with the usual "Cannot open file" naming this path.
std::filesystem::path BuiltInDictionaryPath(const BuiltInDictionary& dictionary);

/// The file name of the index of words by meaning.
inline constexpr std::string_view kThesaurusFileName = "russian-thesaurus.idx";

/// Where the index of words by meaning is for the running program: in the folder of the
/// built-in dictionaries. The file need not exist, as with BuiltInDictionaryPath.
std::filesystem::path BuiltInThesaurusPath();

/// Where the built-in rules file `fileName` (erudit.rules, scrabble.rules) is: beside the
/// built-in dictionaries when it is there, else in the source tree's data/rules (a program in
/// the build tree, whose dictionaries are generated elsewhere).
std::filesystem::path BuiltInRulesPath(std::string_view fileName);

/// The file name of the scores of how common words are ("Частые слова первыми", --sort common).
inline constexpr std::string_view kCommonnessFileName = "russian-commonness.txt";

/// Where the scores of how common words are for the running program: in the folder of the
/// built-in dictionaries. The file need not exist, as with BuiltInDictionaryPath.
std::filesystem::path BuiltInCommonnessPath();

/// The file name of the index of words by relation (crossword clues), and where it is for the
/// running program, beside the thesaurus.
inline constexpr std::string_view kRelationsFileName = "russian-relations.idx";
std::filesystem::path BuiltInRelationsPath();

/// The file name of the stress data that rhymes are found by, and where it is for the running
/// program, beside the index of words by meaning.
inline constexpr std::string_view kStressFileName = "russian-stress.txt";
std::filesystem::path BuiltInStressPath();

}  // namespace lexivor
