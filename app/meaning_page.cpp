// SPDX-License-Identifier: GPL-3.0-or-later
// The page's fields, the clue looked up as a search asks for the conditions, and its answers
// listed with their relations. The page's length narrows the clue's related words themselves
// (so it joins any mask, the mask page's too); the page's mask joins the game's conditions as
// the mask page's does, and the two pages must not ask for two different masks.
#include "meaning_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <future>
#include <unordered_map>

#include "checked_box.h"
#include "clue.h"
#include "cp1251_text.h"
#include "error_text.h"
#include "field_note.h"
#include "file_error.h"
#include "game_result_list.h"
#include "local_path.h"
#include "relations.h"
#include "thesaurus.h"
#include "word_mask.h"

namespace lexivor {
namespace {

constexpr int kShortestLength = 2;
constexpr int kLongestLength = 25;

bool IsClueCharacter(QChar c) { return IsRussianLetter(c) || c == ' ' || c == '-'; }

// "из 5 букв", "из 21 буквы".
QString OfLetters(int count) {
  return QStringLiteral("из %1 %2").arg(count).arg(count % 10 == 1 && count % 100 != 11 ? QStringLiteral("буквы")
                                                                                          : QStringLiteral("букв"));
}

// Keeps the related words of `length` letters; a clue left with none says so by its length.
void KeepLength(MeaningCondition& meaning, int length) {
  const bool hadAny = !meaning.Related.empty();
  KeepRelatedOfLength(meaning, static_cast<size_t>(length));
  if (hadAny && meaning.Related.empty())
    meaning.Unknown = ToCp1251(QStringLiteral("Среди слов, связанных по смыслу с «%1», нет слов %2")
                                   .arg(FromCp1251(meaning.Word), OfLetters(length)));
}

std::shared_ptr<const Relations> ReadRelationsAt(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return nullptr;  // the thesaurus alone answers
  return Relations::ReadFile(LocalPath(path));
}

}  // namespace

MeaningPage::MeaningPage(GameResultList* results, std::filesystem::path relations, std::filesystem::path thesaurus,
                         QWidget* parent)
    : QWidget(parent), Results(results), relationsPath_(std::move(relations)), thesaurusPath_(std::move(thesaurus)) {
  FieldNote* clueNote = nullptr;
  ClueOkno = CheckedBox(IsClueCharacter, QStringLiteral("русские буквы, пробел и дефис"), "MeaningOkno", clueNote);
  LengthBox = new QComboBox;
  LengthBox->setObjectName("ClueLengthBox");
  LengthBox->addItem(QString());  // any length
  for (int length = kShortestLength; length <= kLongestLength; ++length) LengthBox->addItem(QString::number(length));
  MaskOkno = CheckedBox(IsMaskCharacter, MaskCharacters(), "ClueMaskOkno", MaskNote,
                        [this](const QString& text) { return MaskFieldFault(text); });
  NoteLabel = new QLabel;
  NoteLabel->setObjectName("MeaningNote");
  NoteLabel->setWordWrap(true);
  NoteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* lengthLabel = new QLabel(QStringLiteral("&Длина:"));
  lengthLabel->setBuddy(LengthBox);
  auto* maskLabel = new QLabel(QStringLiteral("Мас&ка:"));
  maskLabel->setBuddy(MaskOkno);
  auto* row = new QHBoxLayout;
  row->addWidget(lengthLabel);
  row->addWidget(LengthBox);
  row->addSpacing(12);
  row->addWidget(maskLabel);
  row->addWidget(MaskOkno, 1);

  auto* hint = new QLabel(QStringLiteral("Вопрос кроссворда — слово или фраза («смелый», «хищная птица», «часть лица»): "
                                         "синонимы, виды, названия, части и целое, самые вероятные ответы первыми. "
                                         "Длина и маска (как на странице «Маска») сужают ответы."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(ClueOkno);
  layout->addWidget(clueNote);
  layout->addLayout(row);
  layout->addWidget(MaskNote);
  layout->addWidget(NoteLabel);
  layout->addWidget(Results, 1);

  // What answered a clue is told until the clue changes.
  connect(ClueOkno, &QLineEdit::textChanged, this, [this] {
    NoteLabel->clear();
    meaning_ = {};
  });
  connect(LengthBox, &QComboBox::currentIndexChanged, this, [this] {
    ShowMaskFault();
    emit changed();
  });
  connect(MaskOkno, &QLineEdit::textChanged, this, &MeaningPage::changed);
}

bool MeaningPage::InUse() const {
  const QString clue = ClueOkno->text();
  return std::any_of(clue.begin(), clue.end(), IsRussianLetter);
}

std::optional<int> MeaningPage::Length() const {
  if (LengthBox->currentIndex() <= 0) return std::nullopt;
  return LengthBox->currentText().toInt();
}

QString MeaningPage::Disagreement(const QString& mask) const {
  const std::optional<int> length = Length();
  const MaskReading reading = ReadMask(ToCp1251(mask));
  if (!length || mask.isEmpty() || reading.error) return {};  // a mask that does not read is told as such
  const size_t fixed = MaskFixedCount(reading.places);
  const bool star = SplitMask(reading.places).star;
  const auto wanted = static_cast<size_t>(*length);
  if (star ? fixed <= wanted : fixed == wanted) return {};
  return QStringLiteral("Маска «%1» не подходит к длине %2.").arg(mask).arg(*length);
}

QString MeaningPage::MaskFieldFault(const QString& text) const {
  const QString fault = MaskFault(text);
  return fault.isEmpty() ? Disagreement(text) : fault;
}

void MeaningPage::ShowMaskFault() {
  const QString fault = MaskFieldFault(MaskOkno->text());
  if (fault.isEmpty())
    MaskNote->Clear();
  else
    MaskNote->Show(fault);
}

void MeaningPage::showEvent(QShowEvent* event) {
  StartReading();
  QWidget::showEvent(event);
}

void MeaningPage::StartReading() {
  if (!relations_.valid()) relations_ = std::async(std::launch::async, ReadRelationsAt, relationsPath_).share();
}

const Relations* MeaningPage::IndexOfRelations() {
  StartReading();
  return relations_.get().get();  // a read under way is waited for: some tens of milliseconds at most
}

const Thesaurus& MeaningPage::ReadThesaurus() {
  if (!thesaurus_) thesaurus_ = Thesaurus::ReadFile(LocalPath(thesaurusPath_));
  return *thesaurus_;
}

bool MeaningPage::AddConditions(GameConditions& game, QString& refusal) {
  const std::string typed = ToCp1251(MaskOkno->text());
  if (!typed.empty()) {
    // A mask that does not read goes as typed: the search plan refuses it, naming the place.
    const std::string mask = NormalMask(typed).value_or(typed);
    if (!game.Mask.empty() && game.Mask != mask) {
      refusal = QStringLiteral("Маска задана и на странице «Маска», и на странице «По смыслу»: оставьте одну.");
      return false;
    }
    game.Mask = mask;
  }
  if (QString disagreement = Disagreement(FromCp1251(game.Mask)); !disagreement.isEmpty()) {
    refusal = std::move(disagreement);
    return false;
  }
  const Relations* relations = nullptr;
  try {
    relations = IndexOfRelations();
    meaning_ = LookUpClue(relations, ReadThesaurus(), ToCp1251(ClueOkno->text()));
  } catch (const FileError& error) {  // an index there but unreadable
    refusal = ErrorBoxText(error);
    return false;
  }
  if (const std::optional<int> length = Length()) KeepLength(meaning_, *length);
  ShowAnswered(relations != nullptr);
  game.Meaning = meaning_;
  return true;
}

void MeaningPage::ShowAnswered(bool withRelations) {
  const QString clue = FromCp1251(meaning_.Word);
  QString note;
  if (meaning_.Related.empty())
    note = FromCp1251(UnknownMeaningMessage(meaning_)) + '.';
  else if (meaning_.Answered.empty() || meaning_.Answered == meaning_.Word)
    note = QStringLiteral("«%1» — найдено целиком; связанных слов — %2.").arg(clue).arg(meaning_.Related.size());
  else
    note = QStringLiteral("«%1» — найдено по слову «%2»; связанных слов — %3.")
               .arg(clue, FromCp1251(meaning_.Answered))
               .arg(meaning_.Related.size());
  if (!withRelations) note += QStringLiteral(" Указателя связей нет: искали только в словаре синонимов.");
  NoteLabel->setText(note);
}

void MeaningPage::ShowFound(const SearchResult& result, const Commonness* scores) {
  std::vector<std::string> words;
  words.reserve(result.accepted.size());
  for (uint32_t at : result.accepted) words.emplace_back((*result.source)[at]);
  words = RankedByClue(meaning_, std::move(words), scores);
  // Each word's relation is its likeliest one, the one it is ranked by.
  const std::unordered_map<std::string, size_t> best = BestLinks(meaning_);
  const QString answered = FromCp1251(meaning_.Answered.empty() ? meaning_.Word : meaning_.Answered);
  std::vector<QStringList> rows;
  rows.reserve(words.size());
  for (const std::string& word : words) {
    QString relation;
    if (meaning_.Relations.empty())
      relation = QStringLiteral("по словарю синонимов: ") + answered;
    else if (const auto found = best.find(MeaningKey(word)); found != best.end())
      relation = FromCp1251(RelationName(meaning_.Relations[found->second])) + QStringLiteral(": ") +
                 (found->second < meaning_.From.size() ? FromCp1251(meaning_.From[found->second]) : answered);
    rows.push_back({FromCp1251(word), relation});
  }
  const QString count =
      QStringLiteral("Найдено слов — %1.").arg(QLocale(QLocale::Russian).toString(static_cast<qulonglong>(rows.size())));
  Results->ShowRows({QStringLiteral("Слово"), QStringLiteral("Связь")}, std::move(rows), count);
}

void MeaningPage::Clear() {
  ClueOkno->clear();
  LengthBox->setCurrentIndex(0);
  MaskOkno->clear();
}

}  // namespace lexivor
