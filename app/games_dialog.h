// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the "Игры" menu: five pages, a mask for crosswords, the "5 букв" board, a
// rack of letters (Эрудит, Балда), a crossword clue answered by meaning (meaning_page.h) and a
// word whose rhymes are sought (rhyme_page.h). Every page that holds something takes part, and their
// conditions make one set, shown under the pages. The dialog only collects them: while it is
// open, every search of the window ("Найти" or Enter, here or in the window) runs with them,
// so the result and its report land in the result pane as any search's do. The board's
// guesses are searched among the nouns, the words "5 букв" hides, unless the player asks for
// the window's list; before its first row the board offers the best first guesses, and after
// each search it tells how many words are left and the best next guesses, ranked while the
// dialog goes on taking keys (the answer itself when one word is left). Every page shows the
// words of the last search its conditions took part in, in a list of its own, so that the
// dialog may cover the pane; it can be resized, and its lists take the room.
// Two pages after them, "Эрудит" and "Балда", show the moves of a position rather than words,
// and take no part in the search.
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
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lexivor {

class BaldaPage;
class CommonnessAside;
class EruditPage;
class FiveLettersBoard;
class GameResultList;
class MeaningPage;
class RhymePage;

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
  QComboBox* LengthBox = nullptr;        ///< the letters of a row: 4 to 7
  QCheckBox* HardCheck = nullptr;        ///< "Сложный режим": the guesses keep what the rows reveal
  QLabel* HardModeNote = nullptr;        ///< which row breaks hard mode, while one does
  QLabel* RemainingLabel = nullptr;      ///< which list the board searched, and how many words are left
  QLabel* SuggestionsTitle = nullptr;
  std::array<QPushButton*, GuessSuggestions::kShown> SuggestionKnopki{};  ///< the best next guesses
  GuessSuggestions* Suggestions = nullptr;  ///< the ranking after a search
  GuessSuggestions* Openings = nullptr;     ///< the ranking of the first guess, before any row

  enum Page { kMaskPage = 0, kBoardPage = 1, kRackPage = 2, kMeaningPage = 3, kRhymePage = 4, kPageCount = 5 };
  /// The pages of moves, after those whose conditions search.
  enum MovesPage { kEruditPage = kPageCount, kBaldaPage = kPageCount + 1 };
  EruditPage* Erudit = nullptr;
  BaldaPage* Balda = nullptr;
  MeaningPage* Meaning = nullptr;  ///< its clue field is MeaningOkno
  RhymePage* Rhyme = nullptr;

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
  /// The board has no row yet (openingWanted): `list`, named `listName`, is the one it
  /// searches. Its words of the board's length are listed beside it, most common first, and
  /// the best first guesses among them are shown, ranked once for a list, a length and how е
  /// and ё compare, then kept.
  void ShowOpening(const QString& listName, std::shared_ptr<const WordList> list);

 signals:
  /// "Найти" or Enter, with at least one page in use (or after the shown page's box was asked
  /// for).
  void searchRequested();
  /// A field that makes the conditions changed: a page's box, the board, the anagram, which
  /// list the board searches, е and ё.
  void conditionsChanged();
  /// The board's page is shown with no row on the board: the list it would search is wanted
  /// for the opening (ShowOpening).
  void openingWanted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// The words the next guesses are ranked for: of the last search, or of the opening.
  struct Left {
    Left(GuessRules rules, SearchResult found);
    GuessRules rules;
    SearchResult found;
    size_t distinct = 0;  ///< the words found once each as the game sees them
    QString answer;       ///< the one word left, when only one is
  };
  QWidget* MaskPage();
  QWidget* BoardPage();
  QWidget* RackPage();
  void PoiskKnopkaClick();
  void ClearKnopkaClick();
  /// Marks the pages that take part and lists them under the pages.
  void ShowPagesInUse();
  /// The page's own box takes the keys whenever a page is shown.
  void FocusPage();
  /// Any new input: the ranking under way stops and the guesses shown go.
  void DropSuggestions();
  void HideSuggestions();
  /// A word chosen in a page's list: the board types it as its next row, the other pages
  /// copy it for the game where it is to be played.
  void ChooseWord(Page page, const QString& word);
  void ShowSuggestions(const std::vector<GuessSuggestions::Suggestion>& best, NextGuesses::Refusal refusal);
  /// After a search: the board's list holds its words when its rows took part; with no row,
  /// on its page, the opening's words stay; else none.
  void ShowBoardFound(const SearchResult& result);
  void ClearBoardWords();
  /// The words of `result` on `page`, one that ranks them (by meaning, by rhyme), the common
  /// words first once the scores are read.
  void ShowRanked(Page page, const SearchResult& result);
  /// The scores were read: the pages that ranked without them rank again.
  void ShowRankedAgain();
  /// The board's list, its words most common first (dictionary order until the scores are read).
  void ShowBoardWords(std::shared_ptr<const WordList> source, std::vector<uint32_t> positions);
  /// The board with no row, on its page: the opening is asked for.
  void ShowBoardAtRest();
  /// What the last search, or the opening, left: the answer when one word is, a note when
  /// none is, else the ranking of the next guesses started.
  void ShowLeft(const Left& left);
  /// One word left: "Ответ: …", and that word alone offered.
  void ShowAnswer(const QString& word);
  void OpeningRanked(const std::vector<GuessSuggestions::Suggestion>& best, NextGuesses::Refusal refusal);
  /// "Сложный режим" on: the first row that drops what a row above revealed is told.
  void CheckHardMode();

  QString remaining_;  ///< the words left after the last search, as the label shows them

  std::optional<Left> left_;  ///< the last search's words, ranked again when hard mode is switched
  /// The first guesses for one list, length and fold, ranked once and kept.
  struct Opening {
    std::shared_ptr<const WordList> list;
    int length = 0;
    YoFold fold = YoFold::Apart;
    std::optional<Left> left;
    bool ranked = false;
    std::vector<GuessSuggestions::Suggestion> best;
    NextGuesses::Refusal refusal = NextGuesses::Refusal::None;
  };
  std::optional<Opening> opening_;
  bool openingShown_ = false;  ///< the board shows the opening, not a search's words
  /// The board's list in dictionary order, ordered again once the scores are read.
  std::shared_ptr<const WordList> boardSource_;
  std::vector<uint32_t> boardWords_;
  bool boardScored_ = false;  ///< the list shown is ordered by the scores
  CommonnessAside* commonness_ = nullptr;
  std::optional<SearchResult> rankedLater_;  ///< words ranked before the scores were read
};

}  // namespace lexivor
