// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests: Windows-1251 literals, temporary files and folders,
// and word lists shown as UTF-8 so that failures read well.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cp1251.h"
#include "word_list.h"

namespace lexivor::test {

/// A UTF-8 literal as Windows-1251 bytes.
inline std::string W(std::string_view utf8) { return cp1251::Literal(utf8); }

/// Windows-1251 bytes as UTF-8.
inline std::string U(std::string_view bytes) { return cp1251::ToUtf8(bytes); }

/// The words of a list as UTF-8.
inline std::vector<std::string> Words(const WordList& list) {
  std::vector<std::string> words;
  for (size_t i = 0; i < list.size(); ++i) words.push_back(U(list[i]));
  return words;
}

/// The accepted words of a search result as UTF-8.
template <typename SearchResult>
std::vector<std::string> AcceptedWords(const SearchResult& result) {
  std::vector<std::string> words;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.push_back(U(result.Word(i)));
  return words;
}

/// A fresh folder under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
#ifdef _WIN32
    // No mkdtemp on Windows: try random names until one is new.
    std::random_device random;
    do path_ = std::filesystem::temp_directory_path() / ("lexivor-test-" + std::to_string(random()));
    while (!std::filesystem::create_directory(path_));
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "lexivor-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
#endif
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  /// Writes `bytes` to the file `name` in this folder and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace lexivor::test
