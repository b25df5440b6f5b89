// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built-in dictionaries are: found from the running program's own file, so that an
// installed program never reads the build tree's lists, and a build-tree program never needs
// an installation.
#include "built_in_dictionaries.h"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lexivor {
namespace {

constexpr std::array<BuiltInDictionary, 3> kDictionaries = {{
    {"forms", "russian-forms.txt", "Все формы слов"},
    {"words", "russian-words.txt", "Начальные формы"},
    {"nouns", "russian-nouns.txt", "Существительные"},
}};

bool HoldsBuiltInDictionary(const std::filesystem::path& folder) {
  std::error_code error;
  for (const BuiltInDictionary& d : kDictionaries)
    if (std::filesystem::is_regular_file(folder / d.fileName, error)) return true;
  return false;
}

std::filesystem::path RunningProgram() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) return std::filesystem::path(buffer.substr(0, length));
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

// The folder of the built-in dictionaries for the running program.
std::filesystem::path RunningProgramsFolder() { return BuiltInDictionaryFolder(RunningProgram(), LEXIVOR_BUILD_DICT_DIR); }

}  // namespace

std::span<const BuiltInDictionary> BuiltInDictionaries() { return kDictionaries; }

const BuiltInDictionary* FindBuiltInDictionary(std::string_view name) {
  for (const BuiltInDictionary& d : kDictionaries)
    if (d.name == name) return &d;
  return nullptr;
}

std::filesystem::path BuiltInDictionaryFolder(const std::filesystem::path& program,
                                              const std::filesystem::path& buildTreeFolder) {
  const std::filesystem::path bin = program.parent_path();
  std::vector<std::filesystem::path> installed = {bin.parent_path() / "share" / "lexivor"};
#ifdef _WIN32
  installed.push_back(bin);
#endif
  for (const std::filesystem::path& folder : installed)
    if (!program.empty() && HoldsBuiltInDictionary(folder)) return folder;
  return buildTreeFolder;
}

std::filesystem::path BuiltInDictionaryPath(const BuiltInDictionary& dictionary) {
  return RunningProgramsFolder() / dictionary.fileName;
}

std::filesystem::path BuiltInThesaurusPath() { return RunningProgramsFolder() / kThesaurusFileName; }

std::filesystem::path BuiltInRulesPath(std::string_view fileName) {
  const std::filesystem::path beside = RunningProgramsFolder() / fileName;
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error)) return beside;
  return std::filesystem::path(LEXIVOR_BUILD_RULES_DIR) / fileName;
}

std::filesystem::path BuiltInCommonnessPath() { return RunningProgramsFolder() / kCommonnessFileName; }

std::filesystem::path BuiltInRelationsPath() { return RunningProgramsFolder() / kRelationsFileName; }

std::filesystem::path BuiltInStressPath() { return RunningProgramsFolder() / kStressFileName; }

}  // namespace lexivor
