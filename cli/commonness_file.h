// SPDX-License-Identifier: GPL-3.0-or-later
// The scores --sort common orders by, read from the file --commonness names (by default the
// one beside the built-in dictionaries) before the search: without them the words would come
// out in dictionary order as if they were ordered, so a missing file, or one that gives no
// word a score, is refused in the user's words.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commonness.h"

namespace lexivor::cli {

/// The scores cannot be had: the file is missing, or it holds no line that reads.
class NoCommonness : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the scores at `utf8Path`. Throws NoCommonness ("--sort common: нет файла
/// частотности слов «…»", "Файл «…» не является списком частотности слов", UTF-8) when the
/// file does not exist or scores no word, FileError when it cannot be read otherwise.
std::shared_ptr<const Commonness> ReadCommonnessFile(const std::string& utf8Path);

}  // namespace lexivor::cli
