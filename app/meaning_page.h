// SPDX-License-Identifier: GPL-3.0-or-later
// The "По смыслу" page of the games dialog: a crossword clue, a word or a phrase, with a length
// and a mask of its own, answered on the page itself: the words found, most likely first, each
// with the relation that found it ("вид: птица"), and a note line that says what answered the
// clue, or names what was tried when nothing did. The clue is looked up in the index of words
// by relation (the dialog gives the one beside the built-in dictionaries), read aside from the
// page's first showing on, and in the thesaurus alone when that index is missing, as
// lexivor-cli does.
#pragma once

#include <QWidget>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "game_conditions.h"
#include "search_engine.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace lexivor {

class Commonness;
class FieldNote;
class GameResultList;
class Relations;
class Thesaurus;

class MeaningPage : public QWidget {
  Q_OBJECT
 public:
  /// The page, listing its answers in `results`, looking clues up in the index of words by
  /// relation at `relations` (none when there is no such file) and the thesaurus at `thesaurus`.
  MeaningPage(GameResultList* results, std::filesystem::path relations, std::filesystem::path thesaurus,
              QWidget* parent = nullptr);

  QLineEdit* ClueOkno = nullptr;   ///< Russian letters, spaces and hyphens
  QComboBox* LengthBox = nullptr;  ///< empty: any length; else 2..25
  QLineEdit* MaskOkno = nullptr;   ///< the mask page's syntax
  FieldNote* MaskNote = nullptr;   ///< a mask that does not read, or does not fit the length
  QLabel* NoteLabel = nullptr;     ///< what answered the last clue looked up, or what was tried
  GameResultList* Results = nullptr;

  /// Whether the clue holds a letter, and so the page takes part in the search.
  bool InUse() const;
  /// Looks the clue up and adds the page's conditions to `game`: the clue's related words (those
  /// of the page's length, when it has one) and the page's mask. False, with `refusal` saying
  /// why, when an index cannot be read, when `game` has a mask (the mask page's) other than the
  /// page's own, or when the mask and the length disagree. The note line tells what answered.
  bool AddConditions(GameConditions& game, QString& refusal);
  /// Lists `result`'s words, those of the clue last looked up, most likely first: with
  /// `scores`, a rare word below a common one.
  void ShowFound(const SearchResult& result, const Commonness* scores);
  /// Empties the clue, the length and the mask.
  void Clear();

 signals:
  /// The length or the mask changed (the clue's field tells its own changes).
  void changed();

 protected:
  /// The index of words by relation starts being read the first time the page shows.
  void showEvent(QShowEvent* event) override;

 private:
  /// The length chosen; nothing for any length.
  std::optional<int> Length() const;
  /// Why `mask` (Windows-1251, read) and the page's length cannot hold together; empty when
  /// they can, or when there is no length.
  QString Disagreement(const QString& mask) const;
  /// The mask field's note: a mask that does not read, or that the length rules out.
  QString MaskFieldFault(const QString& text) const;
  void ShowMaskFault();
  /// Starts the read of the index of words by relation on a thread of its own, once.
  void StartReading();
  /// The index of words by relation, read aside; null when there is none.
  /// Throws FileError when it is there but cannot be read.
  const Relations* IndexOfRelations();
  const Thesaurus& ReadThesaurus();
  /// The note line after a look-up: what answered, or why nothing did.
  void ShowAnswered(bool withRelations);

  std::filesystem::path relationsPath_;
  std::filesystem::path thesaurusPath_;
  MeaningCondition meaning_;  ///< the clue last looked up, of the page's length
  std::shared_ptr<const Thesaurus> thesaurus_;
  std::shared_future<std::shared_ptr<const Relations>> relations_;
};

}  // namespace lexivor
