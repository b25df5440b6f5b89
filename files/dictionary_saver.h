// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a dictionary to a file. The file is written beside the target under a temporary
// name and renamed over it only when every byte is on disk, so a failed save never leaves
// a half-written file under the target name and never damages a file that was there.
#pragma once

#include <QString>

#include "word_list.h"

namespace lexivor {

/// Writes `words` to `target` in the dictionary text format (each word followed by CR LF,
/// bytes unchanged; an empty list gives an empty file), creating or replacing the file.
/// Throws FileError "Cannot create file "<full path>". <description>" when the target
/// cannot be created, and "Cannot write file "<full path>". <description>" when a write,
/// the last flush or the sync fails after creation (a full disk, a file-size limit).
void SaveDictionary(const QString& target, const WordList& words);

}  // namespace lexivor
