// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dictionary file for the word list: whole into a page block that the words then
// point into, or piece by piece against bytes already held, so that re-reading an unchanged
// file needs no second copy of it. Both fail as ReadFileBytes does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page_block.h"

namespace lexivor {

/// The bytes of a file in a page block.
struct FileText {
  PageBlock block;  ///< the bytes, then at least the asked padding, zeroed
  size_t size = 0;  ///< number of bytes of the file
};

/// Reads the whole file, followed by `padding` zero bytes. Throws FileError "Cannot open
/// file "%s". %s" when it cannot be opened or read.
FileText ReadFileText(const std::string& path, size_t padding);

/// Nothing when the file holds exactly the bytes `known`, otherwise the file's bytes. Reads
/// in pieces and compares as it goes. Throws FileError as ReadFileText.
std::optional<std::string> ReadFileIfChanged(const std::string& path, std::string_view known);

}  // namespace lexivor
