// SPDX-License-Identifier: GPL-3.0-or-later
// The text the error box shows for an error a handler raised. The window speaks Russian
// whatever the system's language: the system's own description of a failed file access is
// given in Russian words for the causes a user meets opening or saving a file (a Russian
// Windows gives its own), and a UTF-8 list that Windows-1251 cannot hold is told in Russian
// too.
#pragma once

#include <QString>
#include <exception>

namespace lexivor {

/// The message of `error` for the error box.
QString ErrorBoxText(const std::exception& error);

/// A Russian description of a system error number where one of ours exists (errno on
/// Linux); an empty string otherwise, and always on Windows, whose own texts are the user's
/// language.
QString RussianSystemErrorText(int error);

}  // namespace lexivor
