// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a dictionary: the word list in the dictionary text format, written whole.
#include "dictionary_saver.h"

#include "file_write.h"

namespace lexivor {

void SaveDictionary(const QString& target, const WordList& words) {
  WriteFileBytes(target, words.Format());
}

}  // namespace lexivor
