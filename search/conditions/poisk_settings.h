// SPDX-License-Identifier: GPL-3.0-or-later
// The conditions that do not concern a single letter: which switches are on, the chosen
// length and the ending. The window fills it from its controls, lexivor-cli from its options.
#pragma once

#include <string>

namespace lexivor {

/// The search settings read when a search starts.
struct PoiskSettings {
  bool FirstCheck = false;  ///< allowed first letters
  bool YesCheck = false;    ///< letters that must occur
  bool NoCheck = false;     ///< letters that must not occur
  bool VsegoCheck = false;  ///< numbers of occurrences
  bool PosCheck = false;    ///< positions
  bool DlinaCheck = false;  ///< word length
  bool LastCheck = false;   ///< word ending
  int Dlina = 5;            ///< the chosen length, 2..25
  std::string LastText;     ///< the ending, Windows-1251, 0..5 characters
};

}  // namespace lexivor
