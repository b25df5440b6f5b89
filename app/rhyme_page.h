// SPDX-License-Identifier: GPL-3.0-or-later
// The "Рифма" page of the games dialog: a word, whose stress a capital vowel or an acute accent
// may mark, the stress it was taken with, and the rhymes the search found, exact ones first,
// each with its stressed vowel in capitals. Its condition joins the dialog's set as the other pages' do. Reading
// the stress data (a quarter of a second), keying the words of a vowel the first time, and
// asking espeak-ng about a word the data lacks are all done off the window's thread, one
// word at a time, the latest typed counting; until the word's rhymes are looked up the page's
// condition refuses the search, and a search asked for on the page waits for them instead.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "latest_job.h"
#include "rhyme_condition.h"
#include "search_engine.h"

class QLabel;
class QLineEdit;

namespace lexivor {

class Commonness;
class FieldNote;
class GameResultList;
class StressIndex;

class RhymePage : public QWidget {
  Q_OBJECT
 public:
  /// The page lists its rhymes in `results`, which it lays out.
  explicit RhymePage(GameResultList* results, QWidget* parent = nullptr);

  QLineEdit* RhymeOkno = nullptr;
  QLabel* StressLabel = nullptr;  ///< the stress taken, or why there is none yet
  GameResultList* Results = nullptr;

  /// The stress data to read instead of the built-in one (before the first word).
  void SetStressFile(std::string path) { stressFile_ = std::move(path); }
  /// Whether the field holds a letter, and so the page takes part.
  bool InUse() const;
  /// Whether the rhymes of the word typed are being looked up.
  bool LookingUp() const;
  /// The page's condition: empty when it is not in use; nothing, with `refusal` saying why,
  /// while its rhymes are being looked up, or when the word or the stress data cannot be read.
  std::optional<RhymeCondition> Condition(QString& refusal) const;
  /// The rhymes among the words a search with this page's condition found, exact ones first,
  /// each group the most common first by `scores` (none: the dictionary's order), each stressed
  /// as it rhymes.
  void ShowFound(const SearchResult& result, const Commonness* scores);
  /// A search asked for while the rhymes are looked up: asked for again once they are.
  void SearchWhenLookedUp() { searchWanted_ = true; }

 signals:
  /// The rhymes of the word typed were looked up (or could not be): the condition changed.
  void lookedUp();
  /// The rhymes that a search waited for are there (SearchWhenLookedUp).
  void searchReady();

 private:
  /// What one look-up gave.
  struct LookUp {
    QString text{};  ///< the field's text it was made for
    std::string typed{};  ///< the word as typed, its stress marked by a capital, if at all
    RhymeCondition rhyme{};
    bool byEspeak = false;  ///< espeak-ng gave the stress
    QString error{};        ///< the word or the stress data could not be read
    std::shared_ptr<const StressIndex> index{};
  };
  struct Reader;
  /// The field's word in Windows-1251, its stress marked by a capital vowel; nothing when an
  /// accent follows no vowel.
  std::optional<std::string> Word() const;
  void WordChanged();
  void Take(LookUp lookUp);
  /// The note under the field: the stress taken, a homograph's other stress, or why none.
  QString StressNote() const;

  std::string stressFile_;
  std::shared_ptr<Reader> reader_;
  LookUp last_;  ///< the last look-up answered
  bool searchWanted_ = false;
  LatestJob job_{this};
};

}  // namespace lexivor
