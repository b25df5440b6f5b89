// SPDX-License-Identifier: GPL-3.0-or-later
// The causes of a failed file access in Russian words, for the front ends, which speak
// Russian whatever the system's language. Linux describes its error numbers in the locale's
// language, most often English; a Russian Windows describes its own codes in Russian, so
// there the system's words stay.
#pragma once

#include <string>

#include "file_error.h"

namespace lexivor {

/// A Russian description (UTF-8) of a system error number where one of ours exists (errno
/// on Linux); empty otherwise, and always on Windows.
std::string RussianReason(int error);

/// The message of `error` in the system's narrow encoding, its system description in
/// Russian where RussianReason has one.
std::string InRussianWords(const FileError& error);

}  // namespace lexivor
