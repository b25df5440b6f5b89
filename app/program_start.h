// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up before its window is made, shared by main() and the start
// benchmark so that both start the same way.
#pragma once

namespace lexivor {

/// The application's icon for every window, and Qt's own texts in Russian: the standard
/// dialogs, message box buttons and edit menus speak the language of the program's captions,
/// whatever the user's locale. (The heap's policy, heap_policy.h, is set before this, first of
/// all in main(), as the dictionary's read starts beside Qt's.)
void SetUpApplication();

}  // namespace lexivor
