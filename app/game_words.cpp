// SPDX-License-Identifier: GPL-3.0-or-later
// One mutex a file: two pages asking at once read it once, and the second waits for it.
#include "game_words.h"

#include <mutex>

#include "built_in_dictionaries.h"
#include "commonness.h"
#include "local_path.h"
#include "search_engine.h"

namespace lexivor {

std::shared_ptr<const WordList> BuiltInNouns() {
  static std::mutex mutex;
  static std::shared_ptr<const WordList> nouns;
  const std::lock_guard lock(mutex);
  if (!nouns) {
    DictionaryEncoding readAs;
    nouns = ReadDictionaryFile(LocalPath(BuiltInDictionaryPath(*FindBuiltInDictionary("nouns"))),
                               DictionaryEncoding::Cp1251, readAs);
  }
  return nouns;
}

std::shared_ptr<const Commonness> BuiltInCommonness() {
  static std::mutex mutex;
  static std::shared_ptr<const Commonness> scores;
  static bool tried = false;
  const std::lock_guard lock(mutex);
  if (!tried) {
    tried = true;
    try {
      scores = Commonness::ReadFile(LocalPath(BuiltInCommonnessPath()));
    } catch (const std::exception&) {  // missing or unreadable: the list's order, as the tool without them
    }
  }
  return scores;
}

}  // namespace lexivor
