// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file through QSaveFile: the bytes go to a temporary file beside the
// target, which replaces the target only once everything is written. A failure therefore
// leaves neither a half-written file nor a damaged old one under the target name.
#pragma once

#include <QString>
#include <string_view>

namespace lexivor {

/// Creates or replaces `target` with `bytes`. Throws FileError "Cannot create file
/// "<full path>". <system description>" when the file cannot be created (the message names
/// the target, never the temporary file), and "Cannot write file "<full path>". <system
/// description>" when the bytes do not all reach the disk after it was created (a full disk,
/// a file-size limit): then nothing is left under the target name or beside it.
void WriteFileBytes(const QString& target, std::string_view bytes);

}  // namespace lexivor
