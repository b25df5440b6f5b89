// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit's filter that refuses visibly. A character the field cannot take is never
// dropped in silence: the edit is refused as a whole (so the field never holds, nor searches
// for, anything other than what it shows) and `refused` says which character and why, for
// the note under the field. Latin letters are told apart: they mean the keyboard layout.
#pragma once

#include <QValidator>
#include <functional>

namespace lexivor {

class CharacterFilter : public QValidator {
  Q_OBJECT
 public:
  /// `allowed` decides each character; `what` names what the field takes, for the note
  /// ("буквы, ? и *").
  CharacterFilter(std::function<bool(QChar)> allowed, QString what, QObject* parent = nullptr);

  State validate(QString& input, int& position) const override;

  /// The note for a refused character.
  QString RefusalNote(QChar refused) const;

 signals:
  /// An edit was refused for `note`.
  void refused(const QString& note) const;
  /// An edit was taken.
  void accepted() const;

 private:
  std::function<bool(QChar)> allowed_;
  QString what_;
};

}  // namespace lexivor
