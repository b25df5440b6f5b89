// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the dictionary reader: any bytes must cut into words without a crash, every word
// must be indexed as if read letter by letter, and writing the list and reading it again
// must give the same words.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "alphabet.h"
#include "word_list.h"

using namespace lexivor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto list = WordList::Parse(std::string(reinterpret_cast<const char*>(data), size));
  for (size_t i = 0; i < list->size(); ++i) {
    std::string_view word = (*list)[i];
    LetterSet letters = 0;
    for (char c : word) {
      if (c == '\r' || c == '\n' || c == '\0') std::abort();  // line ends never stand in a word
      int index = LetterIndex(static_cast<unsigned char>(c));
      if (index >= 0) letters |= LetterBit(index);
    }
    const int first = word.empty() ? -1 : LetterIndex(static_cast<unsigned char>(word[0]));
    if (letters != list->Letters(i) || list->Length(i) != word.size() ||
        list->FirstLetter(i) != (first >= 0 ? first : kNoFirstLetter))
      std::abort();
  }
  auto again = WordList::Parse(list->Format());
  if (again->size() != list->size()) std::abort();
  for (size_t i = 0; i < list->size(); ++i)
    if ((*again)[i] != (*list)[i]) std::abort();
  return 0;
}
