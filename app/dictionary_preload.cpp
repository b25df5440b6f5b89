// SPDX-License-Identifier: GPL-3.0-or-later
// One read on one thread, handed over once.
#include "dictionary_preload.h"

namespace lexivor {

DictionaryPreload::DictionaryPreload(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  read_ = std::async(std::launch::async, [path = path_] {
    Words words;
    words.list = ReadDictionaryFile(path, DictionaryEncoding::Detect, words.readAs);
    return words;
  });
}

DictionaryPreload::~DictionaryPreload() {
  if (read_.valid()) read_.wait();
}

std::optional<DictionaryPreload::Words> DictionaryPreload::Take(const std::string& path) {
  if (!read_.valid() || path != path_) return std::nullopt;
  return read_.get();
}

}  // namespace lexivor
