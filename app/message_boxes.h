// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three kinds of modal box: the error box (stop icon, title of the program,
// the message with a full stop), the plain message of a failed search condition, and the
// About box. Each has one "OK" button and the application title as its title.
#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

namespace lexivor {

/// The title of a program file: its name without folder and extension, the first letter
/// upper case and every letter after it lower case ("/opt/bin/lexivor" gives "Lexivor").
QString ApplicationTitle(const QString& programPath);

/// ApplicationTitle of the running program.
QString ApplicationTitle();

/// The least width of a box titled `title` in whose frame the title shows whole (`metrics`:
/// the box's font).
int MessageBoxWidthForTitle(const QString& title, const QFontMetrics& metrics);

/// `message` with a full stop added when it does not end in one.
QString WithFullStop(const QString& message);

/// The error box: stop icon, one "OK", the application title, WithFullStop(message).
void ShowErrorBox(QWidget* parent, const QString& message);

/// A message box with no icon and one "OK", titled with the application title; the
/// informative text, when there is one, stands below the text.
void ShowMessage(QWidget* parent, const QString& text, const QString& informativeText = {});

}  // namespace lexivor
