// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the "Игры" menu: four pages, a mask for crosswords, the "5 букв" board, a
// rack of letters (Эрудит, Балда) and a word whose related words are sought (by meaning). Every page that holds something takes part, and their
// conditions make one set, shown under the pages. The dialog only collects them: while it is
// open, every search of the window ("Найти" or Enter, here or in the window) runs with them,
// so the result and its report land in the result pane as any search's do. The board's
// guesses are searched among the nouns, the words "5 букв" hides, unless the player asks for
// the window's list; after each search the board tells how many words are left and the best
// next guesses, ranked while the dialog goes on taking keys. Every page shows the words of the
// last search its conditions took part in, in a list of its own, so that the dialog may cover
// the pane; it can be resized, and its lists take the room. Two pages after them, "Эрудит" and
// "Балда", show the moves of a position rather than words, and take no part in the search.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game_conditions.h"
#include "game_words.h"
#include "guess_suggestions.h"
#include "search_engine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lexivor {

class BaldaPage;
class EruditPage;
class FiveLettersBoard;
class GameResultList;
class Thesaurus;

class GamesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamesDialog(QWidget* parent = nullptr);

  QTabWidget* Pages = nullptr;
  QLineEdit* MaskOkno = nullptr;
  FiveLettersBoard* Board = nullptr;
  QLineEdit* RackOkno = nullptr;
  QCheckBox* AnagramCheck = nullptr;
  QLineEdit* MeaningOkno = nullptr;
  QPushButton* PoiskKnopka = nullptr;
  QPushButton* ClearKnopka = nullptr;

  QLabel* InUseLabel = nullptr;  ///< which pages take part
  QCheckBox* WindowListCheck = nullptr;  ///< the board searches the window's list, not the nouns
  QCheckBox* YoCheck = nullptr;          ///< е and ё are one letter
  QLabel* RemainingLabel = nullptr;      ///< which list the board searched, and how many words are left
  QLabel* SuggestionsTitle = nullptr;
  std::array<QPushButton*, GuessSuggestions::kShown> SuggestionKnopki{};  ///< the best next guesses
  GuessSuggestions* Suggestions = nullptr;

  enum Page { kMaskPage = 0, kBoardPage = 1, kRackPage = 2, kMeaningPage = 3, kPageCount = 4 };
  /// The pages of moves, after those whose conditions search.
  enum MovesPage { kEruditPage = kPageCount, kBaldaPage = kPageCount + 1 };
  EruditPage* Erudit = nullptr;
  BaldaPage* Balda = nullptr;

  /// Where the window's list comes from, for the pages of moves that ask for it.
  void SetWindowList(const WindowList& list);

  /// Each page's words of the last search it took part in.
  std::array<GameResultList*, kPageCount> Results{};

  /// Whether page `page` holds something, and so takes part in the search.
  bool InUse(Page page) const;
  /// The conditions of every page that holds something, as one set (empty when none does);
  /// nothing when a page cannot say what it holds (the index of words by meaning cannot be
  /// read), with `refusal` saying why. Pages that contradict each other, and a mask that does
  /// not read, are the search plan's to refuse.
  std::optional<GameConditions> Conditions(QString& refusal) const;
  /// Whether the board takes part and searches the nouns rather than the window's list.
  bool SearchesNouns() const;
  /// After any search while the dialog is open: the pages in use list the words found, each in
  /// its order (the rack's longest first, the others as the pane has them; with the pane's
  /// words most common first, `order`, every page as the pane, the common finds first); the
  /// others list none, since their conditions took no part.
  void ShowFound(const SearchResult& result, ResultOrder order);
  /// After a search on `plan` with the board in use: which list it searched (`listName`),
  /// how many words are left, and the ranking of the next guesses started.
  void ShowSearched(const QString& listName, const SearchPlan& plan, const SearchResult& result);
  /// After a search that was refused: the words left by the last one no longer stand under
  /// the board, nor its next guesses, nor in the pages' lists.
  void ForgetSearched();

 signals:
  /// "Найти" or Enter, with at least one page in use (or after the shown page's box was asked
  /// for).
  void searchRequested();
  /// A field that makes the conditions changed: a page's box, the board, the anagram, which
  /// list the board searches, е and ё.
  void conditionsChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* MaskPage();
  QWidget* BoardPage();
  QWidget* RackPage();
  QWidget* MeaningPage();
  /// The index of words by meaning that comes with the program, read on first use and kept.
  const Thesaurus& BuiltInThesaurus() const;
  void PoiskKnopkaClick();
  void ClearKnopkaClick();
  /// Marks the pages that take part and lists them under the pages.
  void ShowPagesInUse();
  /// The page's own box takes the keys whenever a page is shown.
  void FocusPage();
  /// Any new input: the ranking under way stops and the guesses shown go.
  void DropSuggestions();
  /// A word chosen in a page's list: the board types it as its next row, the other pages
  /// copy it for the game where it is to be played.
  void ChooseWord(Page page, const QString& word);
  void ShowSuggestions(const std::vector<GuessSuggestions::Suggestion>& best, NextGuesses::Refusal refusal);

  QString remaining_;  ///< the words left after the last search, as the label shows them

  mutable std::shared_ptr<const Thesaurus> thesaurus_;
};

}  // namespace lexivor
