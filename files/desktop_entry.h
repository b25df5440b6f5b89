// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the per-user desktop registration on Linux: the shared-mime-info package
// that names the ".poisk" type, the desktop entry that opens it with this program, and the
// line of mimeapps.list that makes that entry the default, and that list without the line
// again. Pure functions, so they can be
// tested without touching the user's folders.
#pragma once

#include <string>
#include <string_view>

namespace lexivor::desktop {

inline constexpr char kMimeType[] = "application/x-lexivor-dictionary";
inline constexpr char kDesktopId[] = "lexivor.desktop";
inline constexpr char kAppIcon[] = "lexivor";
inline constexpr char kTypeIcon[] = "application-x-lexivor-dictionary";

/// One argument of an Exec line, quoted by the Desktop Entry rules and escaped as a string
/// value, so that a launcher hands it over unchanged: in double quotes, with the double
/// quote, backtick, dollar and backslash preceded by a backslash and % doubled; then every
/// backslash doubled and line breaks and tabs written as \n, \r, \t.
std::string ExecArgument(std::string_view argument);

/// The shared-mime-info package: "*.poisk" as our type, with its comment and icon.
std::string MimePackage();

/// The desktop entry that opens one file with the program at `programPath`.
std::string DesktopEntry(std::string_view programPath);

/// Whether the desktop entry `entry` (the text of a .desktop file) opens a file with the
/// program at `programPath`: its [Desktop Entry] group has the Exec line DesktopEntry writes.
/// An installed Lexivor's system-wide entry is written so, with the installed path.
bool StartsProgram(std::string_view entry, std::string_view programPath);

/// `list` (the text of a mimeapps.list) with our entry as the default for our type only:
/// earlier lines for our type are removed from [Default Applications], ours is put first in
/// that group (created at the end when missing), and every other line stays as it was.
std::string WithDefaultApplication(std::string_view list);

/// `list` without the line WithDefaultApplication puts in; a [Default Applications] group it
/// leaves empty goes too, at the end with the blank line before it. Empty when nothing else
/// is left, the text of a file that is no longer needed.
std::string WithoutDefaultApplication(std::string_view list);

}  // namespace lexivor::desktop
