// SPDX-License-Identifier: GPL-3.0-or-later
// A word list with е and ё as one letter, for the word games that write е for ё: every ё of
// the list written е (Ё as Е), and a word spelled both ways kept once, where it first stands.
// A search walks the folded words as it walks any list, and each word it finds is traced
// back to the word of the original list, which is the one shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "word_list.h"

namespace lexivor {

struct YoFoldedList {
  std::shared_ptr<const WordList> words;  ///< the folded words, in the original list's order
  std::vector<uint32_t> origin;           ///< origin[i]: the position of folded word i in the original list
};

/// `list` folded: a word whose folded spelling an earlier word with ё, or an earlier word
/// that a word with ё folds to, already has is left out.
YoFoldedList FoldYo(const WordList& list);

}  // namespace lexivor
