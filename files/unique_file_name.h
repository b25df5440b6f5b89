// SPDX-License-Identifier: GPL-3.0-or-later
// The name a saved dictionary is written to. An existing file is never replaced: when the
// chosen name or its ".poisk" form is taken, the first free numbered name is used instead.
// Plain C++ (std::filesystem) so that it builds without the window toolkit.
#pragma once

#include <string>

namespace lexivor {

/// The path to write for `chosen`, the full name returned by the save dialog, given the
/// dialog's default extension (".poisk", dot included). The candidate is `chosen` with its
/// extension replaced by `defaultExtension` (appended when it has none; ExtensionStart says
/// where an extension starts). When neither `chosen` nor the candidate names an existing
/// entry that is not a folder, the candidate is returned; otherwise the first of
/// stem(1).poisk, stem(2).poisk, ... that does not exist. Changes nothing on disk.
std::string UniqueFileName(const std::string& chosen, const std::string& defaultExtension);

}  // namespace lexivor
