// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the scores of --sort common, refusing a file that is missing or scores nothing.
#include "commonness_file.h"

#include <filesystem>
#include <system_error>

#include "file_error.h"
#include "system_text.h"
#include "word_list.h"

namespace lexivor::cli {
namespace {

bool Exists(const std::string& utf8Path) {
  std::error_code error;
  const std::filesystem::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
  return utf8Path == "-" || std::filesystem::exists(path, error);
}

}  // namespace

std::shared_ptr<const Commonness> ReadCommonnessFile(const std::string& utf8Path) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(SystemFileName(utf8Path));
  } catch (const FileError&) {
    // Only a file that is not there is the missing data; any other failure is told as a
    // file that cannot be read.
    if (!Exists(utf8Path)) throw NoCommonness("--sort common: нет файла частотности слов «" + utf8Path + "»");
    throw;
  }
  auto commonness = std::make_shared<const Commonness>(std::move(bytes));
  if (commonness->size() == 0) throw NoCommonness("Файл «" + utf8Path + "» не является списком частотности слов");
  return commonness;
}

}  // namespace lexivor::cli
