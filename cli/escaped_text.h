// SPDX-License-Identifier: GPL-3.0-or-later
// What the tool's messages show of a text the user gave (an option's value, a file name): a
// message is one line of UTF-8 on standard error, so a line end, another control character or
// a byte that is no UTF-8 in that text is shown as an escape instead of being written raw.
#pragma once

#include <string>
#include <string_view>

namespace lexivor::cli {

/// `text` with \n, \r and \t for those characters, \xNN for each byte of another control
/// character (C0, DEL, C1) or of a sequence that is no UTF-8; everything else as it is.
/// Showing a shown text again changes nothing.
std::string Escaped(std::string_view text);

}  // namespace lexivor::cli
