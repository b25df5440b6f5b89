// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the index of words by meaning that --thesaurus names and the index of words by
// relation that --relations names, refusing a file that is none.
#include "thesaurus_file.h"

#include "system_text.h"
#include "word_list.h"

namespace lexivor::cli {

std::shared_ptr<const Thesaurus> ReadThesaurusFile(const std::string& utf8Path) {
  std::string bytes = ReadFileBytes(SystemFileName(utf8Path));
  if (!HoldsThesaurusEntry(bytes)) throw NotAThesaurus("Файл «" + utf8Path + "» не является словарём синонимов");
  return std::make_shared<const Thesaurus>(std::move(bytes));
}

std::shared_ptr<const Relations> ReadRelationsFile(const std::string& utf8Path) {
  std::string bytes = ReadFileBytes(SystemFileName(utf8Path));
  if (!HoldsRelations(bytes)) throw NotAThesaurus("Файл «" + utf8Path + "» не является указателем связей этой версии");
  return std::make_shared<const Relations>(std::move(bytes));
}

}  // namespace lexivor::cli
