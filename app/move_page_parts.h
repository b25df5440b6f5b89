// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of moves ("Эрудит", "Балда") build alike: a field that refuses characters
// with a note under it, the switch to the window's list, the status line, the list of moves
// and the button that plays the chosen one, and the count line over the moves.
#pragma once

#include <QString>
#include <cstddef>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lexivor {

class CharacterFilter;
class FieldNote;
class GameResultList;

struct MovePageParts {
  QCheckBox* windowList;  ///< the window's list instead of the built-in nouns
  QLabel* status;
  GameResultList* moves;
  QPushButton* play;  ///< disabled until a move is chosen
};

/// The parts of a page whose objects are named after `page` ("Balda": "BaldaWindowListCheck",
/// "BaldaStatus", "BaldaMoves", and `page` + `playName` for the button captioned `play`).
MovePageParts MakeMovePageParts(const QString& page, const QString& play, const QString& playName);

/// `field` takes only what `filter` lets through, and the note named `noteName` returned, to be
/// laid out under it, says why a character was refused.
FieldNote* FilterWithNote(QLineEdit* field, CharacterFilter* filter, const QString& noteName);

/// "Найдено ходов — N." and, when only the first `kept` are listed, " Показаны `which` K."
QString MovesCountLine(size_t found, size_t kept, const QString& which);

}  // namespace lexivor
