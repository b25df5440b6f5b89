// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of form a word of the stress data is: a head word, or a form of one by the letter it
// ends in. Rhymes of the asked word's kind come first (волна for луна, not важна of важный; звуки
// for руки): the stress data knows head words, not parts of speech, and the last letter of a
// form tells its case and number, or a short adjective's gender, well enough to sort by.
#pragma once

#include <cstdint>
#include <string>

namespace lexivor {

class StressIndex;

/// The kinds of form `entry` is, one a character: '=' when it is the head word of one of its
/// families, its last letter when it is a form of another head word. Empty when the data names
/// no head words, or the entry is of no head word's paradigm.
std::string FormKinds(const StressIndex& index, uint32_t entry);

/// Whether two sets of kinds share one.
bool SameKind(const std::string& a, const std::string& b);

}  // namespace lexivor
