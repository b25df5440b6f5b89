// SPDX-License-Identifier: GPL-3.0-or-later
#include "move_page_parts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "character_filter.h"
#include "field_note.h"
#include "game_result_list.h"

namespace lexivor {

MovePageParts MakeMovePageParts(const QString& page, const QString& play, const QString& playName) {
  MovePageParts parts{};
  parts.windowList = new QCheckBox(QStringLiteral("Искать в словаре &окна (иначе — в существительных)"));
  parts.windowList->setObjectName(page + "WindowListCheck");
  parts.status = new QLabel;
  parts.status->setObjectName(page + "Status");
  parts.status->setWordWrap(true);
  parts.moves = new GameResultList;
  parts.moves->setObjectName(page + "Moves");
  parts.play = new QPushButton(play);
  parts.play->setObjectName(page + playName);
  parts.play->setAutoDefault(false);
  parts.play->setEnabled(false);
  return parts;
}

FieldNote* FilterWithNote(QLineEdit* field, CharacterFilter* filter, const QString& noteName) {
  field->setValidator(filter);
  auto* note = new FieldNote(field);  // why a character typed was refused
  note->setObjectName(noteName);
  QObject::connect(filter, &CharacterFilter::refused, note, &FieldNote::Show);
  QObject::connect(filter, &CharacterFilter::accepted, note, &FieldNote::Clear);
  return note;
}

QString MovesCountLine(size_t found, size_t kept, const QString& which) {
  QString line = QStringLiteral("Найдено ходов — %1.").arg(QLocale(QLocale::Russian).toString(static_cast<qulonglong>(found)));
  if (found > kept) line += QStringLiteral(" Показаны %1 %2.").arg(which).arg(kept);
  return line;
}

}  // namespace lexivor
