// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists the "5 букв" benchmarks play with: the allowed guesses (every five-letter
// word form in small letters) and the answers (the five-letter words in small letters of a
// list given as a file, of the nouns, or of the head words), read from the generated
// dictionaries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexivor::bench {

/// The five-letter words of a dictionary file made of small Russian letters only (no
/// capitalised names, no hyphens), in file order, once each.
std::vector<std::string> FiveLetterWords(const std::string& path);

/// Every five-letter word form: FiveLetterWords of the dictionary of all word forms.
std::vector<std::string> FiveLetterForms();

/// The answer list: `path`, or when it is empty the generated dictionary of nouns, or the
/// head words where there is none.
std::string AnswersPath(const std::string& path);

/// The answers: FiveLetterWords of AnswersPath(path).
std::vector<std::string> Answers(const std::string& path);

/// About `count` words spread evenly over `words`, in order (all of them when fewer).
std::vector<std::string> EvenSample(const std::vector<std::string>& words, size_t count);

/// Views on the words, for the ranking.
std::vector<std::string_view> Views(const std::vector<std::string>& words);

}  // namespace lexivor::bench
