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

/// `list` folded. Of the words that share a folded spelling with a word holding ё, only the
/// first is kept; every other word stays, duplicates included, as the list has them.
YoFoldedList FoldYo(const WordList& list);

}  // namespace lexivor
