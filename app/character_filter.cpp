// SPDX-License-Identifier: GPL-3.0-or-later
// The first character that the field does not take decides the note.
#include "character_filter.h"

namespace lexivor {

// Checks each edit as a whole: validate runs allowed_ over the text, stops at the first character
// it rejects and signals the note from RefusalNote. When none is rejected, as with an empty text,
// it signals accepted.
CharacterFilter::CharacterFilter(std::function<bool(QChar)> allowed, QString what, QObject* parent)
    : QValidator(parent), allowed_(std::move(allowed)), what_(std::move(what)) {}

QValidator::State CharacterFilter::validate(QString& input, int&) const {
  for (QChar c : input)
    if (!allowed_(c)) {
      emit refused(RefusalNote(c));
      return Invalid;
    }
  emit accepted();
  return Acceptable;
}

QString CharacterFilter::RefusalNote(QChar refused) const {
  const QString shown = refused.isSpace() ? QStringLiteral("пробел") : QStringLiteral("«%1»").arg(refused);
  // Below 0x80 is ASCII, so "q" gets the hint about the layout while "é" falls through to the
  // general note.
  if (refused.isLetter() && refused.unicode() < 0x80)
    return QStringLiteral("%1 — латинская буква: переключите раскладку на русскую. Здесь: %2.").arg(shown, what_);
  return QStringLiteral("%1 не принимается. Здесь: %2.").arg(shown, what_);
}

}  // namespace lexivor
