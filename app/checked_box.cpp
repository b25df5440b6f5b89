// SPDX-License-Identifier: GPL-3.0-or-later
// The field, its filter and its note wired together: the note follows each edit the field
// takes or refuses.
#include "checked_box.h"

#include <QLineEdit>

#include "character_filter.h"
#include "cp1251_text.h"
#include "field_note.h"
#include "word_mask.h"

namespace lexivor {

bool IsRussianLetter(QChar c) { return (c >= QChar(0x410) && c <= QChar(0x44F)) || c == QChar(0x401) || c == QChar(0x451); }

bool IsMaskCharacter(QChar c) {
  return IsRussianLetter(c) || QLatin1String(kMaskMarks.data(), static_cast<qsizetype>(kMaskMarks.size())).contains(c);
}

QLineEdit* CheckedBox(std::function<bool(QChar)> allowed, const QString& what, const char* name, FieldNote*& note,
                      TextFault fault) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  auto* filter = new CharacterFilter(std::move(allowed), what, box);
  box->setValidator(filter);
  box->setContextMenuPolicy(Qt::DefaultContextMenu);
  note = new FieldNote(box);
  const auto showFault = [box, note, fault = std::move(fault)] {
    const QString text = fault ? fault(box->text()) : QString();
    if (text.isEmpty())
      note->Clear();
    else
      note->Show(text);
  };
  QObject::connect(filter, &CharacterFilter::refused, note, &FieldNote::Show);
  QObject::connect(filter, &CharacterFilter::accepted, note, showFault);
  QObject::connect(box, &QLineEdit::textChanged, note, showFault);
  return box;
}

QString MaskCharacters() { return QStringLiteral("русские буквы, ? * @ # и буквы в скобках [ ]"); }

QString MaskFault(const QString& text) {
  const MaskReading mask = ReadMask(ToCp1251(text));
  return mask.error ? FromCp1251(MaskErrorText(*mask.error)) + '.' : QString();
}

}  // namespace lexivor
