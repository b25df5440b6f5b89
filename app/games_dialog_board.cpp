// SPDX-License-Identifier: GPL-3.0-or-later
// The "5 букв" page of the games dialog: the board, its length and hard mode, the words left
// beside it most common first, and the guesses offered. Before any row the board offers the
// best first guesses of the whole list, ranked once per list, length and fold and kept, since
// a player starts many games alike; after a search, the best next guesses, or the answer when
// one word is left. A guess that may itself be the answer is bold and starred. The guesses
// are ranked as lexivor-cli ranks them by default: weighted by the commonness scores beside
// the dictionaries, and from the opening book beside them when it holds the position.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "built_in_dictionaries.h"
#include "commonness_aside.h"
#include "cp1251_text.h"
#include "five_letters_board.h"
#include "game_result_list.h"
#include "games_dialog.h"
#include "guess_ranker.h"
#include "local_path.h"
#include "result_order.h"

namespace lexivor {
namespace {

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

const QString kCandidateMark = QStringLiteral("★");

QString Count(size_t n) { return QLocale(QLocale::Russian).toString(static_cast<qulonglong>(n)); }

// Why no next guess stands beside the board, after the count of words left. The board's
// guesses give the words found their length, and the guesses come from the list searched, so
// the engine refuses nothing here as the dialog is used; should it, the player is told why.
QString RefusalNote(NextGuesses::Refusal refusal) {
  switch (refusal) {
    case NextGuesses::Refusal::None: break;
    case NextGuesses::Refusal::MixedLengths: return QStringLiteral(" Слова разной длины: лучших попыток нет.");
    case NextGuesses::Refusal::TooLong:
      return QStringLiteral(" Слова длиннее %1 букв: лучших попыток нет.").arg(kMaxGuessLength);
    case NextGuesses::Refusal::NoGuessOfLength: return QStringLiteral(" Нет слов для попыток такой длины.");
  }
  return QString();
}

// The board's candidates before any row: every word of the list of `length` Russian letters
// (a word with a hyphen or a Latin letter is no answer of the game).
std::vector<uint32_t> WordsOfLength(const WordList& list, size_t length) {
  std::vector<uint32_t> positions;
  for (uint32_t i = 0; i < list.size(); ++i) {
    const std::string_view word = list[i];
    if (word.size() == length &&
        std::all_of(word.begin(), word.end(), [](char c) { return LetterIndex(static_cast<unsigned char>(c)) >= 0; }))
      positions.push_back(i);
  }
  return positions;
}

// A button of the column beside the board: the word it types, and whether it may be the answer.
void ShowGuess(QPushButton* knopka, const QString& word, const QString& text, bool candidate) {
  knopka->setText(candidate ? text + QStringLiteral("  ") + kCandidateMark : text);
  knopka->setProperty("word", word);
  knopka->setStyleSheet(candidate ? QStringLiteral("text-align: left; font-weight: bold")
                                  : QStringLiteral("text-align: left"));
  knopka->setToolTip(candidate ? kCandidateMark + QStringLiteral(" — может быть ответом")
                               : QStringLiteral("не может быть ответом, но отсеет больше слов"));
  knopka->show();
}

}  // namespace

// The words found once each as the game sees them, and the one left, when only one is.
GamesDialog::Left::Left(GuessRules rules, SearchResult found) : rules(std::move(rules)), found(std::move(found)) {
  std::vector<std::string_view> words;
  words.reserve(this->found.AcceptedCount());
  for (size_t i = 0; i < this->found.AcceptedCount(); ++i) words.push_back(this->found.Word(i));
  const std::vector<std::string_view> once = DistinctWords(words, this->rules.fold);
  distinct = once.size();
  if (distinct == 1) answer = FromCp1251(std::string(once[0])).toLower();
}

QWidget* GamesDialog::BoardPage() {
  auto* page = new QWidget;
  Board = new FiveLettersBoard;
  Board->setObjectName("Board");
  WindowListCheck = new QCheckBox(QStringLiteral("Искать в словаре &окна (иначе — в существительных)"));
  WindowListCheck->setObjectName("WindowListCheck");
  YoCheck = new QCheckBox(QStringLiteral("&Е и Ё — одна буква"));
  YoCheck->setObjectName("YoCheck");
  LengthBox = new QComboBox;
  LengthBox->setObjectName("LengthBox");
  for (int length = FiveLettersBoard::kShortest; length <= FiveLettersBoard::kLongest; ++length)
    LengthBox->addItem(QString::number(length), length);
  LengthBox->setCurrentIndex(kFiveLetters - FiveLettersBoard::kShortest);
  auto* lengthLabel = new QLabel(QStringLiteral("&Букв в слове:"));
  lengthLabel->setBuddy(LengthBox);
  HardCheck = new QCheckBox(QStringLiteral("&Сложный режим"));
  HardCheck->setObjectName("HardCheck");
  HardCheck->setToolTip(QStringLiteral("Попытки сохраняют открытое: зелёные буквы на своих местах, жёлтые — в слове"));
  HardModeNote = WrappedLabel(QString());
  HardModeNote->setObjectName("HardModeNote");
  QPalette red = HardModeNote->palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
  HardModeNote->setPalette(red);
  HardModeNote->hide();
  RemainingLabel = WrappedLabel(QString());
  RemainingLabel->setObjectName("RemainingLabel");
  Suggestions = new GuessSuggestions(this);
  Openings = new GuessSuggestions(this);
  commonness_ = new CommonnessAside(LocalPath(BuiltInCommonnessPath()), this);
  // The best next guesses stand in a column beside the board, their place kept while none
  // is shown, so that the dialog never changes its size under the player's hands.
  auto* suggestions = new QVBoxLayout;
  SuggestionsTitle = new QLabel(QStringLiteral("Лучшие попытки:"));
  SuggestionsTitle->setObjectName("SuggestionsTitle");
  suggestions->addWidget(SuggestionsTitle);
  for (size_t i = 0; i < SuggestionKnopki.size(); ++i) {
    auto* knopka = new QPushButton;
    knopka->setObjectName(QStringLiteral("SuggestionKnopka%1").arg(i));
    knopka->setAutoDefault(false);
    knopka->setFlat(true);
    knopka->setStyleSheet(QStringLiteral("text-align: left"));
    // A click types the guess into the next row, ready for its marks.
    connect(knopka, &QPushButton::clicked, this, [this, knopka] {
      Board->TypeGuess(ToCp1251(knopka->property("word").toString()));
    });
    suggestions->addWidget(knopka);
    SuggestionKnopki[i] = knopka;
  }
  suggestions->addStretch();
  std::vector<QWidget*> column(SuggestionKnopki.begin(), SuggestionKnopki.end());
  column.push_back(SuggestionsTitle);
  for (QWidget* shown : column) {
    QSizePolicy policy = shown->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    shown->setSizePolicy(policy);
    shown->hide();
  }
  SuggestionsTitle->setMinimumWidth(SuggestionsTitle->fontMetrics().horizontalAdvance(QStringLiteral("Лучшие попытки: ")));
  auto* settings = new QHBoxLayout;
  settings->addWidget(lengthLabel);
  settings->addWidget(LengthBox);
  settings->addSpacing(16);
  settings->addWidget(HardCheck);
  settings->addStretch();
  auto* boardRow = new QHBoxLayout;
  // The words left stand beside the board, which keeps its height: the list takes the width.
  boardRow->addWidget(Board, 0, Qt::AlignTop);
  boardRow->addLayout(suggestions);
  boardRow->addWidget(Results[kBoardPage], 1);
  // Room for its three lines, so that the page keeps its height whatever the label says.
  RemainingLabel->setMinimumHeight(3 * RemainingLabel->fontMetrics().lineSpacing());
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(QStringLiteral("Наберите слово попытки, Home — к началу строки, затем цвет каждой буквы: "
                                                "1 — серая, 2 — жёлтая, 3 — зелёная (пробел — следующий цвет).")));
  layout->addLayout(settings);
  layout->addLayout(boardRow, 1);
  layout->addWidget(WindowListCheck);
  layout->addWidget(YoCheck);
  layout->addWidget(HardModeNote);
  layout->addWidget(RemainingLabel);

  connect(Suggestions, &GuessSuggestions::ranked, this, &GamesDialog::ShowSuggestions);
  connect(Openings, &GuessSuggestions::ranked, this, &GamesDialog::OpeningRanked);
  connect(commonness_, &CommonnessAside::ready, this, [this] {
    if (boardSource_) ShowBoardWords(boardSource_, boardWords_);
    ShowRankedAgain();
  });
  connect(LengthBox, &QComboBox::currentIndexChanged, this,
          [this] { Board->SetLength(LengthBox->currentData().toInt()); });  // the board tells its change
  connect(Board, &FiveLettersBoard::changed, this, &GamesDialog::CheckHardMode);
  // Hard mode changes the guesses offered, not the words left: no search is asked for.
  connect(HardCheck, &QCheckBox::toggled, this, [this] {
    CheckHardMode();
    if (!left_) return;
    Suggestions->Cancel();
    HideSuggestions();
    ShowLeft(*left_);
  });
  return page;
}

void GamesDialog::ShowBoardFound(const SearchResult& result) {
  if (InUse(kBoardPage)) return ShowBoardWords(result.source, result.accepted);
  if (openingShown_ && Pages->currentIndex() == kBoardPage) return;  // the opening's words stay
  ClearBoardWords();
}

void GamesDialog::ClearBoardWords() {
  boardSource_.reset();
  boardWords_.clear();
  Results[kBoardPage]->Clear();
}

void GamesDialog::ShowBoardWords(std::shared_ptr<const WordList> source, std::vector<uint32_t> positions) {
  // Dictionary order among equal scores, whatever order the pane has.
  std::sort(positions.begin(), positions.end());
  const Commonness* scores = commonness_->Scores();
  // Each letter of a first row shows the opening again: the list, and the player's place in
  // it, stay as they are.
  if (source == boardSource_ && positions == boardWords_ && boardScored_ == (scores != nullptr)) return;
  std::vector<uint32_t> ordered = positions;
  OrderResult(*source, ordered, ResultOrder::CommonFirst, scores);
  boardSource_ = source;
  boardWords_ = std::move(positions);
  boardScored_ = scores != nullptr;
  Results[kBoardPage]->ShowWords(std::move(source), std::move(ordered));
}

void GamesDialog::ShowBoardAtRest() {
  if (InUse(kBoardPage) || Pages->currentIndex() != kBoardPage) return;
  emit openingWanted();
}

void GamesDialog::ShowOpening(const QString& listName, std::shared_ptr<const WordList> list) {
  if (InUse(kBoardPage) || !list) return;  // a row came first
  const YoFold fold = YoCheck->isChecked() ? YoFold::AsYe : YoFold::Apart;
  const int length = Board->Length();
  if (!opening_ || opening_->list != list || opening_->length != length || opening_->fold != fold) {
    SearchResult all;
    all.outcome = SearchOutcome::Done;
    all.source = list;
    all.accepted = WordsOfLength(*list, static_cast<size_t>(length));
    GameConditions game;
    game.Fold = fold;
    opening_.emplace();
    opening_->list = list;
    opening_->length = length;
    opening_->fold = fold;
    opening_->left.emplace(GuessRules(SearchPlan({}, {}, game)), std::move(all));
    if (opening_->left->distinct > 1)
      Openings->Start(opening_->left->rules, opening_->left->found, false, commonness_->Read());
    else
      Openings->Cancel();  // nothing to rank, or the answer itself
  }
  Suggestions->Cancel();
  HideSuggestions();
  left_.reset();
  openingShown_ = true;
  remaining_ = QStringLiteral("Список «%1»: слов из %2 букв — %3.")
                   .arg(listName, QString::number(length), Count(opening_->left->found.AcceptedCount()));
  ShowBoardWords(list, opening_->left->found.accepted);
  ShowLeft(*opening_->left);
}

void GamesDialog::OpeningRanked(const std::vector<GuessSuggestions::Suggestion>& best, NextGuesses::Refusal refusal) {
  opening_->ranked = true;
  opening_->best = best;
  opening_->refusal = refusal;
  if (openingShown_) ShowSuggestions(best, refusal);
}

void GamesDialog::ShowSearched(const QString& listName, const SearchPlan& plan, const SearchResult& result) {
  DropSuggestions();
  remaining_ = QStringLiteral("Поиск в списке «%1»: осталось слов — %2.").arg(listName, Count(result.AcceptedCount()));
  left_.emplace(GuessRules(plan), result);
  ShowLeft(*left_);
}

void GamesDialog::ShowLeft(const Left& left) {
  if (left.found.AcceptedCount() == 0) {
    // With no row the count says the list has no word of the length; with rows, either
    // they were marked wrong or the answer is missing from the list.
    return RemainingLabel->setText(openingShown_ ? remaining_
                                                 : remaining_ + QStringLiteral(" Ни одно слово не подходит: строки "
                                                                               "противоречат друг другу, или в списке "
                                                                               "нет загаданного слова."));
  }
  if (left.distinct == 1) return ShowAnswer(left.answer);
  if (openingShown_ && opening_->ranked) return ShowSuggestions(opening_->best, opening_->refusal);
  RemainingLabel->setText(remaining_ + (openingShown_ ? QStringLiteral(" Первые попытки считаются…")
                                                      : QStringLiteral(" Лучшие попытки считаются…")));
  if (!openingShown_) Suggestions->Start(left.rules, left.found, HardCheck->isChecked(), commonness_->Read());
}

void GamesDialog::ShowAnswer(const QString& word) {
  RemainingLabel->setText(remaining_);
  SuggestionsTitle->setText(QStringLiteral("Ответ: ") + word);
  SuggestionsTitle->show();
  for (QPushButton* knopka : SuggestionKnopki) knopka->hide();
  ShowGuess(SuggestionKnopki[0], word, word, true);
  SuggestionKnopki[0]->setToolTip(QStringLiteral("Осталось одно слово — это ответ"));
}

void GamesDialog::ShowSuggestions(const std::vector<GuessSuggestions::Suggestion>& best,
                                  NextGuesses::Refusal refusal) {
  RemainingLabel->setText(remaining_ + (best.empty() ? RefusalNote(refusal)
                                                     : QStringLiteral(" Рядом с доской — лучшие попытки и сколько слов "
                                                                      "останется после каждой в среднем; ★ — слово "
                                                                      "может быть ответом.")));
  SuggestionsTitle->setText(QStringLiteral("Лучшие попытки:"));
  SuggestionsTitle->setVisible(!best.empty());
  for (size_t i = 0; i < SuggestionKnopki.size(); ++i) {
    if (i < best.size())
      ShowGuess(SuggestionKnopki[i], best[i].word, best[i].word + QStringLiteral("  ") + best[i].expectedLeft,
                best[i].candidate);
    else
      SuggestionKnopki[i]->hide();
  }
}

void GamesDialog::HideSuggestions() {
  SuggestionsTitle->hide();
  for (QPushButton* knopka : SuggestionKnopki) knopka->hide();
}

void GamesDialog::DropSuggestions() {
  Suggestions->Cancel();
  left_.reset();
  openingShown_ = false;
  HideSuggestions();
  if (!remaining_.isEmpty()) RemainingLabel->setText(remaining_);
}

void GamesDialog::CheckHardMode() {
  QString note;
  if (HardCheck->isChecked()) {
    const std::vector<GuessClue> rows = Board->Clues();
    const YoFold fold = YoCheck->isChecked() ? YoFold::AsYe : YoFold::Apart;
    // Each row against each row above on its own, so that the note names the row it drops.
    for (size_t row = 1; row < rows.size() && note.isEmpty(); ++row)
      for (size_t above = 0; above < row; ++above)
        if (!HardModeRule::FromClues(std::span(&rows[above], 1), fold).Allows(rows[row].guess)) {
          note = QStringLiteral("Строка %1 («%2») нарушает сложный режим: зелёные буквы строки %3 должны "
                                "остаться на своих местах, а жёлтые — в слове.")
                     .arg(row + 1)
                     .arg(FromCp1251(rows[row].guess))
                     .arg(above + 1);
          break;
        }
  }
  HardModeNote->setText(note);
  HardModeNote->setVisible(!note.isEmpty());
}

}  // namespace lexivor
