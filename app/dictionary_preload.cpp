// SPDX-License-Identifier: GPL-3.0-or-later
// One read on one thread, handed over once.
#include "dictionary_preload.h"

namespace lexivor {

BackgroundRead<DictionaryWords> ReadAside(const std::string& path) {
  return BackgroundRead<DictionaryWords>([path] {
    DictionaryWords words;
    words.list = ReadDictionaryFile(path, DictionaryEncoding::Detect, words.readAs);
    return words;
  });
}

DictionaryPreload::DictionaryPreload(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) read_.emplace(ReadAside(path_));
}

std::optional<BackgroundRead<DictionaryWords>> DictionaryPreload::Take(const std::string& path) {
  if (!read_ || path != path_) return std::nullopt;
  return std::exchange(read_, std::nullopt);
}

}  // namespace lexivor
