// SPDX-License-Identifier: GPL-3.0-or-later
// The stress of a word that the stress data lacks, asked of espeak-ng at once: the program is
// run with the word as one argument (no shell between), and the stressed vowel read from the
// IPA it prints. Both front ends ask it (the window from a thread of its own), and neither
// waits on it for long: an espeak-ng that hangs is stopped. On Windows the program is not
// asked, and such a word is refused with the message that says how to mark its stress.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivor {

/// The place (from 0) of the stressed vowel of `word` (Windows-1251, lower case) as espeak-ng
/// says it; nothing when espeak-ng is not installed, fails, gives no answer within a few
/// seconds (it answers a word in some tens of milliseconds), or its answer cannot be read.
std::optional<size_t> EspeakStress(std::string_view word);

/// The place of the stressed vowel of `word` that the IPA `ipa` (UTF-8, espeak-ng's "ˈ" before
/// the stressed syllable) names: the last primary stress of a compound; nothing when the IPA
/// counts another number of vowels than the word.
std::optional<size_t> StressOfIpa(std::string_view word, std::string_view ipa);

}  // namespace lexivor
