// SPDX-License-Identifier: GPL-3.0-or-later
// The words the move pages of the games dialog play with, when the player does not ask for
// the window's list: the built-in nouns, as lexivor-cli's --erudit and --balda take them, and
// the built-in scores of how common words are, which order Балда's moves. Each is read once a
// run, on whichever thread first needs it (the pages read off the window's thread).
#pragma once

#include <functional>
#include <memory>

#include "word_list.h"

namespace lexivor {

class Commonness;

/// Gives the window's list as it stands (called on the window's thread).
using WindowList = std::function<std::shared_ptr<const WordList>()>;

/// The built-in nouns, read on first use and kept. A read that fails throws FileError (or
/// EncodingError) and is tried again next time.
std::shared_ptr<const WordList> BuiltInNouns();

/// The built-in scores of how common words are, read on first use and kept; nullptr when
/// they cannot be read (the moves then come in the list's order, as the tool's do).
std::shared_ptr<const Commonness> BuiltInCommonness();

}  // namespace lexivor
