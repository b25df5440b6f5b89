// SPDX-License-Identifier: GPL-3.0-or-later
// How a user marks the stress of a word he types: a capital vowel among small letters (замОк),
// which the rhyme keys read, or an acute accent after the vowel (замо́к, U+0301), as
// dictionaries print it and as text pasted from them holds it. Every front end turns the
// accent into the capital here, so that both marks mean one thing everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivor {

/// `utf8` with each acute accent (U+0301) taken away and the vowel before it made a capital;
/// nothing when an accent follows no vowel (or begins the text). Text without an accent is
/// given back as it is.
std::optional<std::string> AcuteAsCapital(std::string_view utf8);

}  // namespace lexivor
