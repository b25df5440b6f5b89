// SPDX-License-Identifier: GPL-3.0-or-later
// The rhyme keys of a word: its sounds from the stressed vowel to the end, as Russian verse
// hears them, worked out from the spelling and the stressed vowel by the rules of
// pronunciation (docs/rhymes.md). One set of rules serves every word, whichever source gave
// its stress, so that a word the user stresses himself ("замОк") is keyed as the list's are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivor {

/// The exact key of `word` (Windows-1251, lower case) stressed on its character at `stressed`
/// (from 0, a vowel): the sounds from the stressed vowel on, a final consonant devoiced
/// ("плод" and "пот" both "Ot"), the vowels after it reduced as they sound; for a word that
/// ends in its stressed vowel, the consonant before it too ("луна", "волна": "nA"), as an
/// open rhyme needs it. Symbols: stressed vowels A O U E I, the others a i y u; consonants in
/// Latin letters (Z ж, S ш, W щ, C ч, c ц, x х, j й), "'" after a soft one. Empty when
/// `stressed` is not a vowel of the word.
std::string RhymeKey(std::string_view word, size_t stressed);

/// The looser key of near rhymes, from an exact key: softness dropped, the consonants taken by
/// kind (b p; v f; g k x; d t; z s c; ж ш щ ч; m n; l r; j), the vowels after the stress by
/// sound (a; i y; u), and an open rhyme's consonant before the vowel left out: "Ozy" and
/// "Osi" are near, as are "Om" and "On", "nA" and "dA".
std::string NearRhymeKey(std::string_view exactKey);

/// The place (from 0) of the stressed vowel that `word` (Windows-1251) marks with a capital
/// vowel among small letters ("замОк"), or the place of its one vowel, or of its ё; nothing
/// when it marks none, or more than one.
std::optional<size_t> MarkedStress(std::string_view word);

/// Whether the byte is a Russian vowel letter, of either case.
bool IsVowel(unsigned char c);

}  // namespace lexivor
