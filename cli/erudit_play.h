// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli --erudit: the rules, the board and the word list read, every move of the rack
// found, and the moves as lines of TAB-separated fields (docs/erudit.md).
#pragma once

#include <stdexcept>
#include <string>

#include "cli_options.h"
#include "erudit_moves.h"

namespace lexivor::cli {

/// A rules file, board file or word list that the move finder cannot take, in the tool's words.
class EruditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One move as the tool prints it, in Windows-1251, without a line end.
std::string EruditMoveLine(const EruditMove& move);

/// The lines of the best moves (all of them, or --top), Windows-1251, each ended by LF;
/// `found` is set to the number of moves there are. Throws EruditError, FileError.
std::string EruditMovesText(const CliOptions& o, size_t& found);

}  // namespace lexivor::cli
