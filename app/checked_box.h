// SPDX-License-Identifier: GPL-3.0-or-later
// The line edits of the games dialog's pages: a field that takes only the characters it lets
// through and says under it why a character was refused, or what is wrong with its whole text.
// Shared by the pages, so that a mask field checks its mask the same way on each of them.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace lexivor {

class FieldNote;

bool IsRussianLetter(QChar c);
/// A Russian letter or a mark of the mask.
bool IsMaskCharacter(QChar c);

/// What is wrong with a field's whole text, for the note under it; empty when nothing is.
using TextFault = std::function<QString(const QString&)>;

/// A field named `name` that takes the characters `allowed` lets through (`what` names them),
/// and `note`, to lay out under it, telling why a typed or pasted character was refused, or
/// else what `fault` finds wrong with the text. The next edit the field takes (or Enter, which
/// asks the filter again) replaces a refusal with the fault of the text, if any.
QLineEdit* CheckedBox(std::function<bool(QChar)> allowed, const QString& what, const char* name, FieldNote*& note,
                      TextFault fault = {});

/// What a mask field takes, for its note on a character refused.
QString MaskCharacters();

/// A mask that does not read, named at its place ("Маска, позиция 2: …."); empty when it reads.
QString MaskFault(const QString& text);

}  // namespace lexivor
