// SPDX-License-Identifier: GPL-3.0-or-later
// TSortForm, the program's one window: the letter grid at the left; at the right the
// condition switches, the two buttons and the result pane; the menu shown as a tool bar at
// the top and a status bar of two panels at the bottom. The window owns the condition
// state and one search engine: the grid and the switches write the state, a search fills
// the settings from the controls and runs the engine, and the window shows what it found.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background_read.h"
#include "condition_rules.h"
#include "condition_state.h"
#include "dictionary_preload.h"
#include "search_engine.h"

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;

namespace lexivor {

class EndingBox;
class EnterKeyPreview;
class GamesDialog;
class GradientToolBar;
class ToolBarKeys;
class HelpDialog;
class LetterGrid;
class LetterGridModel;
class NumberBox;
class PaneFill;
class ResultPane;

class TSortForm : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 512;
  static constexpr int kClientHeight = 646;
  /// The outer width the layout was drawn for; the first status panel takes half of it.
  static constexpr int kOuterWidth = 520;
  /// How long the status bar tells how a dictionary was read (UTF-8, a NUL byte).
  static constexpr int kLoadNotesShownMs = 15000;
  /// How long the status bar names the file a dictionary was saved to.
  static constexpr int kSaveNoteShownMs = 15000;

  /// `arguments`: the command-line items after the program; RunFromFile joins them and takes
  /// the dictionary from `preload` when it read that file.
  explicit TSortForm(std::vector<std::string> arguments, QWidget* parent = nullptr,
                     DictionaryPreload* preload = nullptr);
  ~TSortForm() override;

  // The controls, in the order of the layout.
  QStatusBar* StatusInfo = nullptr;
  QLabel* StatusPanel0 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  LetterGrid* MyTable = nullptr;
  NumberBox* VsegoBox = nullptr;
  NumberBox* PosBox = nullptr;
  QFileDialog* OpenFile = nullptr;  ///< made on first use, as SaveFile
  QFrame* RPanel = nullptr;
  QFrame* KPanel = nullptr;
  QPushButton* PoiskKnopka = nullptr;
  QPushButton* OpenKnopka = nullptr;
  QFrame* UPanel = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* FirstL = nullptr;
  QLabel* YesL = nullptr;
  QLabel* NoL = nullptr;
  QLabel* VsegoL = nullptr;
  QLabel* PosL = nullptr;
  QLabel* DlinaL = nullptr;
  QLabel* LastL = nullptr;
  QCheckBox* LastCheck = nullptr;
  QCheckBox* DlinaCheck = nullptr;
  QCheckBox* PosCheck = nullptr;
  QCheckBox* VsegoCheck = nullptr;
  QCheckBox* NoCheck = nullptr;
  QCheckBox* YesCheck = nullptr;
  QCheckBox* FirstCheck = nullptr;
  NumberBox* DlinaBox = nullptr;
  EndingBox* LastOkno = nullptr;
  QFrame* OPanel = nullptr;
  ResultPane* OknoSort = nullptr;
  QMenu* N1 = nullptr;
  QAction* MenuOpen = nullptr;
  QAction* MenuSaveAs = nullptr;
  QAction* MenuExit = nullptr;
  QMenu* N6 = nullptr;
  QAction* MenuUsage = nullptr;   ///< "Как пользоваться" (F1): the help page
  QAction* MenuHelp = nullptr;    ///< "О программе"
  HelpDialog* Help = nullptr;     ///< made on first use
  QMenu* N7 = nullptr;            ///< "Игры", after "Справка"
  QAction* MenuGames = nullptr;
  GamesDialog* Games = nullptr;   ///< made on first use
  QMenu* N8 = nullptr;            ///< "Словари", after "Игры": the built-in dictionaries
  std::vector<QAction*> MenuSlovari;  ///< one item a built-in dictionary, in their order
  QMenu* N9 = nullptr;            ///< "Вид", after "Словари": how the words are shown
  QAction* MenuLongFirst = nullptr;  ///< "Длинные слова первыми", a check item
  /// "Частые слова первыми", a check item, exclusive with MenuLongFirst (neither: dictionary
  /// order); greyed out while the scores file is missing.
  QAction* MenuCommonFirst = nullptr;
  QAction* MenuLiveSearch = nullptr;  ///< "Искать сразу", a check item: search on every change
  GradientToolBar* MyToolBar = nullptr;
  ToolBarKeys* MyToolBarKeys = nullptr;  ///< Alt alone, then the arrows, along the tool bar
  QFileDialog* SaveFile = nullptr;

  /// The letter conditions and the grid texts.
  const ConditionState& State() const { return state_; }
  /// The dictionary, the working list and the file name.
  const SearchEngine& Engine() const { return engine_; }
  /// The settings as a search would read them from the controls now.
  PoiskSettings ReadSettings() const;
  /// The five switches have been enabled by a first successful load.
  bool ChecksEnabled() const { return checksEnabled_; }
  /// The cell last offered for selection.
  int SelCol() const { return selCol_; }
  int SelRow() const { return selRow_; }

  // Handlers of the window's events, each run through Guard.
  void FormShow();
  void FormKeyUp(int key);
  void PoiskKnopkaClick();
  void OpenKnopkaClick();
  void RunFromFile();
  void MenuSaveAsClick();
  void MenuExitClick();
  void MenuHelpClick();
  /// "Как пользоваться": the help page, beside the window, which stays usable meanwhile.
  void MenuUsageClick();
  void MenuGamesClick();
  /// Loads built-in dictionary `index` (of BuiltInDictionaries()) as the open dialog would.
  void MenuSlovarClick(size_t index);
  /// "Длинные слова первыми" or "Частые слова первыми" checked or not: the order of the next
  /// searches' words. The scores are read when "Частые слова первыми" is first checked; a file
  /// that cannot be read, or scores no word, unchecks it again (Guard tells why).
  void MenuOrderClick();
  /// Where "Частые слова первыми" takes its scores from (the file beside the built-in
  /// dictionaries unless set, as a test sets its own): the item is offered only while the file
  /// is there, and the scores are read again at its next check.
  void SetCommonnessFile(const std::string& path);
  /// "Искать сразу" checked or not: whether every change of a condition searches.
  void MenuLiveSearchClick();
  /// The search "Искать сразу" runs once the changes of a turn of the event loop are in: a
  /// refusal goes to the status bar and the pane keeps its result; the words go into the
  /// pane a slice at a time, then the report.
  void LivePoisk();
  /// The conditions of the games dialog's pages in use while it is open (none when it is
  /// closed); nothing when a page cannot say what it holds, with `refusal` saying why.
  std::optional<GameConditions> GamesInUse(QString& refusal) const;
  /// The engine of the built-in nouns, which the "5 букв" board searches; loaded on first use.
  SearchEngine& NounsEngine();

  // The letter grid.
  bool MyTableSelectCell(int column, int row);
  void MyTableMouseUp();
  /// Space in the grid: a mark toggled as by a click, or the number editor's list opened.
  void MyTableSpace();
  /// F2 or Alt+Down in the grid: the list of the number editor over the current cell.
  void MyTableOpenEditor();
  void VsegoBoxCloseUp();
  void PosBoxCloseUp();
  void ColColor();

  // The condition switches.
  void FirstCheckClick();
  void YesCheckClick();
  void NoCheckClick();
  void VsegoCheckClick();
  void PosCheckClick();
  void DlinaCheckClick();
  void LastCheckClick();

 signals:
  /// A search ran in the engine ("Найти", Enter or "Искать сразу").
  void searchRun();
  /// The pane shows a search's words and report in full.
  void resultShown();

 protected:
  void changeEvent(QEvent* event) override;
  /// Where the window goes when first shown in the free area `free`.
  QPoint CentredPosition(const QRect& free) const;
  /// The frame around the client as far as the window system has told it (none yet: null).
  QMargins KnownFrame() const;
  void showEvent(QShowEvent* event) override;

 private:
  // Layout, one part of the window each.
  void BuildMenu();
  void BuildDictionariesMenu();
  void BuildViewMenu();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildGrid(QWidget* client);
  void BuildRightPanel(QWidget* client);
  void BuildConditions(QWidget* parent);
  void SetTabOrder();
  void Connect();
  /// The trigger and the pane's fill of "Искать сразу", and the changes that pull the trigger.
  void SetUpLiveSearch();

  /// Runs a handler; an error it throws ends it and is shown in the error box. This is the
  /// one place where the window catches errors.
  template <typename Handler>
  void Guard(Handler&& handler);
  /// A slot that runs `method` through Guard.
  auto Slot(void (TSortForm::*method)());

  /// The file dialogs, made when first needed.
  QFileDialog* OpenFileDialog();
  QFileDialog* SaveFileDialog();
  /// Runs a file dialog; whether a file was chosen.
  static bool ExecFileDialog(QFileDialog* dialog);

  /// Loads the dictionary file `path` (in the system's encoding) and makes the window ready
  /// for it; a load that fails throws before anything has changed.
  void OpenDictionary(const std::string& path);
  /// While a file is read on a thread of its own (sort_form_files.cpp).
  class Reading;
  /// Waits for `read` with the event loop turning, the window Reading meanwhile; nothing
  /// when the program was told to close first.
  std::optional<DictionaryWords> WaitFor(BackgroundRead<DictionaryWords> read);
  /// After a successful load: the button, the count, the caption and, once, the switches.
  void ShowLoaded();
  /// The "Словари" items: their word counts, and a check on the one that is loaded.
  void CountBuiltInDictionaries();
  void CheckLoadedBuiltInDictionary();
  void SetSlovarFile(const std::string& path);

  /// Shows or hides the number editors by the rule of which editor lies over which cell.
  void PlaceEditors();
  void PlaceEditor(NumberBox* box, int column, const QCheckBox* on);
  /// Stores the number chosen in `box` in the record and the cell it lies over.
  void StoreChosenNumber(NumberBox* box, int column);

  /// A label's band in a colour, or in the panel's colour when `on` is false.
  void SetBand(QLabel* label, bool on, const QColor& colour);
  /// The steps shared by the switches of grid columns 1, 3, 4 and 5: on, the band in the
  /// column's colour and the grid repainted; off, the band in the panel colour and the
  /// column's conditions erased.
  void ColumnSwitchClick(const QCheckBox* check, QLabel* band, const QColor& colour, int column);
  static void SetTextColour(QLabel* label, const QColor& colour);
  /// The check box of a switch, and its label.
  QCheckBox* SwitchBox(Switch s) const;
  QLabel* SwitchLabel(Switch s) const;
  /// The switches that are checked.
  SwitchSet SwitchesChecked() const;
  /// Turns the switches of `set` off and makes them unusable, their columns erased, as a
  /// switch that excludes them, or one they need, goes on or off (condition_rules.h).
  void LockSwitches(SwitchSet set);
  /// Makes the switches of `set` usable where the table lets them be now.
  void FreeSwitches(SwitchSet set);
  bool ColumnOn(int column) const;
  void GridRowChanged(int row);
  void GridChanged();

  /// The plan of a search on the conditions now, the games dialog's with the window's; null
  /// when the dialog cannot say what it holds, with `refusal` saying why.
  std::unique_ptr<SearchPlan> PlanSearch(QString& refusal) const;
  /// Whether a search runs among the nouns: the board's guesses, unless it asks for the
  /// window's list.
  bool SearchesNouns() const;
  /// After a search while the games dialog is open: its pages list the words found, and with
  /// the board's guesses it is told what is left.
  void TellGames(const SearchPlan& plan, const SearchResult& result, bool nouns);
  /// The name the games dialog gives the list it searched: the nouns or the window's file.
  QString GamesListName(bool nouns) const;
  /// The board wants its opening: the list it would search, given to it.
  void ShowGamesOpening();
  /// The games dialog at its size beside the window, the window moved aside where the screen
  /// needs it (PlaceBesideTheWindow).
  void PlaceGames();
  /// A refused search: the games dialog, if open, forgets what the last search left.
  void ForgetGamesSearched();
  /// A refusal of "Найти" in its message box.
  void ShowRefusal(const QString& message);

  /// A condition changed: with "Искать сразу" on, a search once the event loop turns, one
  /// for every change made until then.
  void ConditionChanged();
  /// A live search's refusal, on one line in the status bar.
  void ShowLiveRefusal(const QString& message);
  /// The rest of a live search once its words are in the pane: the report.
  void LiveFilled();
  /// Drops a live search's fill under way and its result.
  void StopLiveFill();

  ConditionState state_;
  SearchEngine engine_;
  std::unique_ptr<SearchEngine> nouns_;  ///< made by NounsEngine
  std::vector<std::string> arguments_;
  DictionaryPreload* preload_ = nullptr;
  LetterGridModel* model_ = nullptr;
  EnterKeyPreview* keyPreview_ = nullptr;
  bool shown_ = false;
  bool checksEnabled_ = false;
  /// A file is being read (Reading); a live search asked for meanwhile waits for its end.
  bool reading_ = false;
  bool livePending_ = false;
  int selCol_ = 0;
  int selRow_ = 0;
  /// The row each editor lies over, -1 while hidden.
  int vsegoRow_ = -1;
  int posRow_ = -1;
  std::string commonnessFile_;   ///< the scores of "Частые слова первыми" (the system's encoding)
  bool commonnessRead_ = false;  ///< engine_ holds that file's scores
  /// The built-in dictionaries' word counts, taken when the menu first shows each.
  std::vector<size_t> builtInCounts_;

  /// "Искать сразу": the zero-delay trigger every change restarts, the pane's fill, the
  /// search being filled (its plan and result, which the report reads when the words are
  /// in), and the refusal shown in the status bar.
  QTimer* liveTrigger_ = nullptr;
  PaneFill* paneFill_ = nullptr;
  struct LiveRun {
    std::unique_ptr<SearchPlan> plan;
    std::shared_ptr<SearchResult> result;
    std::chrono::steady_clock::time_point searched;  ///< when the engine's run ended
  };
  std::optional<LiveRun> liveRun_;
  QString liveRefusal_;
};

}  // namespace lexivor
