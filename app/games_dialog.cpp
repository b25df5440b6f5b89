// SPDX-License-Identifier: GPL-3.0-or-later
// Building the pages (the board's is games_dialog_board.cpp), turning what they hold into
// conditions, and showing on each the words its conditions found.
#include "games_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "balda_board_view.h"
#include "balda_page.h"
#include "built_in_dictionaries.h"
#include "checked_box.h"
#include "cp1251_text.h"
#include "erudit_board_view.h"
#include "erudit_page.h"
#include "field_note.h"
#include "five_letters_board.h"
#include "game_result_list.h"
#include "meaning_page.h"
#include "message_boxes.h"
#include "rhyme_page.h"
#include "word_mask.h"

namespace lexivor {
namespace {

QLabel* Hint(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// The letters of a box, lower case (a rack).
std::string LettersOf(const QString& text) {
  std::string letters;
  // The rack box lets spaces through; they are dropped here with whatever else has no letter
  // index. "А б" gives two small letters, and a rack of spaces alone gives an empty string.
  for (char c : ToCp1251(text.toLower()))
    if (LetterIndex(static_cast<unsigned char>(c)) >= 0) letters += c;
  return letters;
}

}  // namespace

GamesDialog::GamesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("GamesDialog");
  setWindowTitle(QStringLiteral("Игры"));
  for (int page = 0; page < kPageCount; ++page) {
    Results[page] = new GameResultList;
    Results[page]->setObjectName(QStringLiteral("Results%1").arg(page));
    connect(Results[page], &GameResultList::chosen, this,
            [this, page](const QString& word) { ChooseWord(static_cast<Page>(page), word); });
  }
  Pages = new QTabWidget;
  Pages->addTab(MaskPage(), QStringLiteral("&Маска"));
  Pages->addTab(BoardPage(), QStringLiteral("&5 букв"));
  Pages->addTab(RackPage(), QStringLiteral("&Набор букв"));
  Pages->addTab(Meaning = new MeaningPage(Results[kMeaningPage], BuiltInRelationsPath(), BuiltInThesaurusPath()), QStringLiteral("&По смыслу"));
  MeaningOkno = Meaning->ClueOkno;
  Pages->addTab(Rhyme = new RhymePage(Results[kRhymePage]), QStringLiteral("&Рифма"));
  Pages->addTab(Erudit = new EruditPage, QStringLiteral("&Эрудит"));
  Pages->addTab(Balda = new BaldaPage, QStringLiteral("&Балда"));
  Pages->setUsesScrollButtons(false);  // every page's name in sight: the dialog widens for them

  auto* buttons = new QDialogButtonBox;
  PoiskKnopka = buttons->addButton(QStringLiteral("Найти"), QDialogButtonBox::AcceptRole);
  ClearKnopka = buttons->addButton(QStringLiteral("Очистить"), QDialogButtonBox::ResetRole);
  buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);

  InUseLabel = Hint(QString());
  InUseLabel->setObjectName("InUseLabel");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  layout->addWidget(InUseLabel);
  layout->addWidget(Hint(QStringLiteral("Условия, отмеченные в окне, действуют вместе с этими, "
                                        "пока это окно открыто.")));
  layout->addWidget(buttons);
  setSizeGripEnabled(true);  // the lists take what room the player gives them

  // "Найти" keeps the dialog open: the next guess refines the same board.
  connect(PoiskKnopka, &QPushButton::clicked, this, &GamesDialog::PoiskKnopkaClick);
  connect(ClearKnopka, &QPushButton::clicked, this, &GamesDialog::ClearKnopkaClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Pages, &QTabWidget::currentChanged, this, &GamesDialog::FocusPage);
  connect(MaskOkno, &QLineEdit::textChanged, this, &GamesDialog::ShowPagesInUse);
  connect(RackOkno, &QLineEdit::textChanged, this, &GamesDialog::ShowPagesInUse);
  connect(AnagramCheck, &QCheckBox::toggled, this, &GamesDialog::ShowPagesInUse);
  connect(MeaningOkno, &QLineEdit::textChanged, this, &GamesDialog::ShowPagesInUse);
  connect(Rhyme->RhymeOkno, &QLineEdit::textChanged, this, &GamesDialog::ShowPagesInUse);
  // The rhymes are looked up aside: their condition changes once they are there.
  connect(Rhyme, &RhymePage::lookedUp, this, &GamesDialog::conditionsChanged);
  connect(Rhyme, &RhymePage::searchReady, this, &GamesDialog::searchRequested);
  connect(Board, &FiveLettersBoard::changed, this, &GamesDialog::ShowPagesInUse);
  // Another list or е and ё compared otherwise: the last search's guesses no longer hold,
  // and an empty board wants the opening of that list.
  for (QCheckBox* check : {WindowListCheck, YoCheck})
    connect(check, &QCheckBox::toggled, this, [this] {
      DropSuggestions();
      ShowBoardAtRest();
    });
  for (QLineEdit* box : {MaskOkno, RackOkno, MeaningOkno, Rhyme->RhymeOkno})
    connect(box, &QLineEdit::textChanged, this, &GamesDialog::conditionsChanged);
  for (QCheckBox* check : {AnagramCheck, WindowListCheck, YoCheck})
    connect(check, &QCheckBox::toggled, this, &GamesDialog::conditionsChanged);
  connect(Board, &FiveLettersBoard::changed, this, &GamesDialog::conditionsChanged);
  connect(Meaning, &MeaningPage::changed, this, &GamesDialog::conditionsChanged);
  ShowPagesInUse();
  FocusPage();
}

QWidget* GamesDialog::MaskPage() {
  auto* page = new QWidget;
  FieldNote* note = nullptr;
  // A mask that does not read is told as it is typed, naming the place; the search refuses it.
  MaskOkno = CheckedBox(IsMaskCharacter, MaskCharacters(), "MaskOkno", note, MaskFault);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Hint(QStringLiteral("Слово целиком: буквы, ? — одна буква, * — любые буквы (или ни одной), "
                                        "@ — гласная, # — согласная, [ао] — одна из букв в скобках, "
                                        "[^ао] — любая другая буква.\n"
                                        "Например: к??т?а, *ость, п*к, [кл]??т?а, #@#@#")));
  layout->addWidget(MaskOkno);
  layout->addWidget(note);
  layout->addWidget(Results[kMaskPage], 1);
  return page;
}

QWidget* GamesDialog::RackPage() {
  auto* page = new QWidget;
  FieldNote* note = nullptr;
  RackOkno = CheckedBox([](QChar c) { return IsRussianLetter(c) || c == ' '; }, QStringLiteral("русские буквы"),
                        "RackOkno", note);
  AnagramCheck = new QCheckBox(QStringLiteral("&Все буквы набора (анаграмма)"));
  AnagramCheck->setObjectName("AnagramCheck");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Hint(QStringLiteral("Слова из букв набора, каждая не чаще, чем в наборе.")));
  layout->addWidget(RackOkno);
  layout->addWidget(note);
  layout->addWidget(AnagramCheck);
  layout->addWidget(Results[kRackPage], 1);
  return page;
}

void GamesDialog::SetWindowList(const WindowList& list) {
  Erudit->SetWindowList(list);
  Balda->SetWindowList(list);
}

bool GamesDialog::InUse(Page page) const {
  switch (page) {
    case kMaskPage: return !MaskOkno->text().isEmpty();
    case kBoardPage: return !Board->Clues().empty();
    case kRackPage: return !LettersOf(RackOkno->text()).empty();
    case kMeaningPage: return Meaning->InUse();
    case kRhymePage: return Rhyme->InUse();
    case kPageCount: break;
  }
  return false;
}

std::optional<GameConditions> GamesDialog::Conditions(QString& refusal) const {
  GameConditions game;
  if (InUse(kBoardPage)) {
    game.Guesses = Board->Clues();
    game.Fold = YoCheck->isChecked() ? YoFold::AsYe : YoFold::Apart;
  }
  if (InUse(kMaskPage)) {
    // A mask that does not read goes as typed: the search plan refuses it, naming the place.
    const std::string typed = ToCp1251(MaskOkno->text());
    game.Mask = NormalMask(typed).value_or(typed);
  }
  if (InUse(kRackPage)) (AnagramCheck->isChecked() ? game.Anagram : game.From) = LettersOf(RackOkno->text());
  if (InUse(kMeaningPage) && !Meaning->AddConditions(game, refusal)) return std::nullopt;
  if (InUse(kRhymePage)) {
    std::optional<RhymeCondition> rhyme = Rhyme->Condition(refusal);
    if (!rhyme) return std::nullopt;
    game.Rhyme = std::move(*rhyme);
  }
  return game;
}

// The noun list goes with the board: with no clues on it this is false whatever the check box
// says, and with clues it holds even when other pages are in use too.
bool GamesDialog::SearchesNouns() const { return InUse(kBoardPage) && !WindowListCheck->isChecked(); }

void GamesDialog::ShowFound(const SearchResult& result, ResultOrder order) {
  rankedLater_.reset();  // a page ranks this search's words, not an older one's
  for (int page = 0; page < kPageCount; ++page) {
    if (page == kBoardPage) {
      ShowBoardFound(result);
      continue;
    }
    if (!InUse(static_cast<Page>(page))) {
      Results[page]->Clear();
      continue;
    }
    if (page == kMeaningPage || page == kRhymePage) {  // ranked, the common words first
      ShowRanked(static_cast<Page>(page), result);
      continue;
    }
    std::vector<uint32_t> positions = result.accepted;
    // The longest words score most on a rack; among equals, the pane's order. Asked for the
    // most common first, the rack's finds come so too.
    if (page == kRackPage && order != ResultOrder::CommonFirst)
      std::stable_sort(positions.begin(), positions.end(), [&list = *result.source](uint32_t a, uint32_t b) {
        return list[a].size() > list[b].size();
      });
    Results[page]->ShowWords(result.source, std::move(positions));
  }
}

void GamesDialog::ShowRanked(Page page, const SearchResult& result) {
  // The scores are read aside the first time: until then the words stand by what the page
  // knows alone, and are listed again once they are read.
  const Commonness* scores = commonness_->Scores();
  if (!scores) rankedLater_ = result;
  if (page == kMeaningPage) Meaning->ShowFound(result, scores);
  if (page == kRhymePage) Rhyme->ShowFound(result, scores);
}

void GamesDialog::ShowRankedAgain() {
  if (!rankedLater_) return;
  const SearchResult result = std::move(*rankedLater_);
  rankedLater_.reset();
  for (Page page : {kMeaningPage, kRhymePage})
    if (InUse(page)) ShowRanked(page, result);
}

void GamesDialog::ForgetSearched() {
  for (GameResultList* list : Results) list->Clear();
  rankedLater_.reset();
  ClearBoardWords();
  remaining_.clear();
  DropSuggestions();
  RemainingLabel->clear();
  ShowBoardAtRest();
}

void GamesDialog::ChooseWord(Page page, const QString& word) {
  if (page != kBoardPage) {
    // A rhyme shows its stress by a capital vowel, which the word copied does without.
    const QString copied = page == kRhymePage ? word.toLower() : word;
    QApplication::clipboard()->setText(copied);
    return Results[page]->ShowNote(QStringLiteral("«%1» скопировано.").arg(copied));
  }
  // The list may hold capitals (КОЛОС beside колос); the board takes small letters.
  const std::string letters = ToCp1251(word.toLower());
  if (letters.size() == static_cast<size_t>(Board->Length())) Board->TypeGuess(letters);
}

void GamesDialog::ShowPagesInUse() {
  DropSuggestions();
  static const char* const kNames[kPageCount] = {"маска", "5 букв", "набор букв", "по смыслу", "рифма"};
  QStringList names;
  for (int page = 0; page < kPageCount; ++page) {
    const bool used = InUse(static_cast<Page>(page));
    Pages->tabBar()->setTabTextColor(page, used ? QColor(0x1b, 0x6e, 0x20) : palette().color(QPalette::WindowText));
    if (used) names << QString::fromUtf8(kNames[page]);
  }
  InUseLabel->setText(names.isEmpty() ? QStringLiteral("В поиске участвуют только условия окна.")
                                      : QStringLiteral("В поиске участвуют: ") + names.join(QStringLiteral(", ")) + '.');
  ShowBoardAtRest();
}

// Enter, on either key and whatever the modifiers, searches from every box; a focused button
// takes its own Enter before this.
void GamesDialog::keyPressEvent(QKeyEvent* event) {
  // Key_Return is the main key and Key_Enter the one on the keypad. Returning here keeps QDialog
  // from also acting on the key by clicking its default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    PoiskKnopkaClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GamesDialog::PoiskKnopkaClick() {
  // A page of moves finds its moves again: it has no conditions for the window's search.
  if (Pages->currentIndex() == kEruditPage) return Erudit->FindMoves();
  if (Pages->currentIndex() == kBaldaPage) return Balda->FindMoves();
  // With no page in use, the page shown asks for its box, as the window asks for a condition.
  const bool anyInUse =
      InUse(kMaskPage) || InUse(kBoardPage) || InUse(kRackPage) || InUse(kMeaningPage) || InUse(kRhymePage);
  if (!anyInUse && Pages->currentIndex() == kMaskPage) return ShowMessage(this, QStringLiteral("Укажите маску слова !!!"));
  if (!anyInUse && Pages->currentIndex() == kRackPage) return ShowMessage(this, QStringLiteral("Укажите буквы набора !!!"));
  if (!anyInUse && (Pages->currentIndex() == kMeaningPage || Pages->currentIndex() == kRhymePage))
    return ShowMessage(this, QStringLiteral("Укажите слово !!!"));
  if (!anyInUse) return ShowMessage(this, QStringLiteral("Наберите хотя бы одну попытку !!!"));
  // The rhymes still being looked up: the search follows them.
  if (Rhyme->LookingUp()) return Rhyme->SearchWhenLookedUp();
  emit searchRequested();
}

void GamesDialog::ClearKnopkaClick() {
  MaskOkno->clear();
  Board->Clear();
  RackOkno->clear();
  AnagramCheck->setChecked(false);
  Meaning->Clear();
  Rhyme->RhymeOkno->clear();
  Erudit->Clear();
  Balda->Clear();
  FocusPage();
}

void GamesDialog::FocusPage() {
  QWidget* boxes[] = {MaskOkno, Board, RackOkno, MeaningOkno, Rhyme->RhymeOkno, Erudit->Board, Balda->Board};
  boxes[Pages->currentIndex()]->setFocus();
  ShowBoardAtRest();
}

}  // namespace lexivor
