// SPDX-License-Identifier: GPL-3.0-or-later
// The page, its look-ups on a thread, and its list. A stress is shown by its vowel in capitals
// (лунА), the mark the field itself takes, so that what is shown can be typed back, rather
// than by an acute accent after the vowel: the combining accent is drawn by some fonts only,
// and the window's, on the offscreen and X platforms here, showed луна́ as a bare луна. The
// stress data holds words in small letters only, so the capital can mean nothing else. A word
// chosen in the list is copied in small letters (the dialog lowers it).
#include "rhyme_page.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "built_in_dictionaries.h"
#include "character_filter.h"
#include "checked_box.h"
#include "cp1251.h"
#include "cp1251_text.h"
#include "error_text.h"
#include "espeak_stress.h"
#include "field_note.h"
#include "file_error.h"
#include "game_result_list.h"
#include "local_path.h"
#include "rhyme_key.h"
#include "rhyme_stress.h"
#include "stress_index.h"
#include "stress_mark.h"

namespace lexivor {
namespace {

constexpr QChar kAcute(0x301);  // taken in the field as dictionaries print it, and made a capital

// `word` (Windows-1251, small letters) with its vowel at `place` a capital (ё too, for one
// look down the list); as it is when the place is unknown.
QString Stressed(std::string_view word, std::optional<size_t> place) {
  QString text = FromCp1251(word);
  // One byte of Windows-1251 is one character here, so the places agree.
  if (place && *place < word.size()) text[static_cast<qsizetype>(*place)] = text[static_cast<qsizetype>(*place)].toUpper();
  return text;
}

QString Number(size_t n) { return QLocale(QLocale::Russian).toString(static_cast<qulonglong>(n)); }

}  // namespace

// The stress data as last read, touched by the look-ups alone, which run one at a time: read
// once for a file, and again only when another is named.
struct RhymePage::Reader {
  std::string path;
  std::shared_ptr<const StressIndex> index;

  std::shared_ptr<const StressIndex> Read(const std::string& file) {
    if (!index || path != file) {
      index = StressIndex::Read(file);
      path = file;
    }
    return index;
  }
};

RhymePage::RhymePage(GameResultList* results, QWidget* parent)
    : QWidget(parent), Results(results), reader_(std::make_shared<Reader>()) {
  RhymeOkno = new QLineEdit;
  RhymeOkno->setObjectName("RhymeOkno");
  auto* filter = new CharacterFilter([](QChar c) { return IsRussianLetter(c) || c == kAcute; },
                                     QStringLiteral("русские буквы и знак ударения"), RhymeOkno);
  RhymeOkno->setValidator(filter);
  auto* note = new FieldNote(RhymeOkno);
  connect(filter, &CharacterFilter::refused, note, &FieldNote::Show);
  connect(filter, &CharacterFilter::accepted, note, &FieldNote::Clear);
  StressLabel = new QLabel;
  StressLabel->setObjectName("StressLabel");
  StressLabel->setWordWrap(true);
  auto* hint = new QLabel(QStringLiteral("Слова, которые рифмуются со словом: сначала точные рифмы, затем неточные. "
                                         "Ударную гласную можно отметить заглавной буквой: замОк, зАмок."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(RhymeOkno);
  layout->addWidget(note);
  layout->addWidget(StressLabel);
  layout->addWidget(Results, 1);
  connect(RhymeOkno, &QLineEdit::textChanged, this, &RhymePage::WordChanged);
}

bool RhymePage::InUse() const {
  const QString text = RhymeOkno->text();
  return std::any_of(text.begin(), text.end(), IsRussianLetter);
}

bool RhymePage::LookingUp() const { return InUse() && last_.text != RhymeOkno->text(); }

std::optional<std::string> RhymePage::Word() const {
  const std::optional<std::string> word = AcuteAsCapital(RhymeOkno->text().toStdString());
  if (!word) return std::nullopt;
  return ToCp1251(QString::fromStdString(*word));
}

void RhymePage::WordChanged() {
  job_.Drop();
  const QString text = RhymeOkno->text();
  if (!InUse()) {
    last_ = LookUp{.text = text};
    searchWanted_ = false;
    StressLabel->clear();
    return;
  }
  const std::optional<std::string> word = Word();
  if (!word) return Take(LookUp{.text = text, .error = QStringLiteral("Знак ударения стоит не после гласной.")});
  StressLabel->setText(QStringLiteral("Ищутся рифмы…"));
  const std::string file = stressFile_.empty() ? LocalPath(BuiltInStressPath()) : stressFile_;
  job_.Run([this, reader = reader_, file, word = *word, text]() -> LatestJob::Answer {
    LookUp lookUp{.text = text};
    try {
      lookUp.index = reader->Read(file);
      // A file of no stress data (a word list, say) would leave every word without rhymes.
      if (lookUp.index->Size() == 0)
        throw std::runtime_error("Файл «" + QFile::decodeName(file.c_str()).toStdString() +
                                 "» не является данными об ударениях.");
      std::optional<size_t> stress = KnownStress(*lookUp.index, word);
      if (!stress) {
        stress = EspeakStress(cp1251::LowerWord(word));
        lookUp.byEspeak = stress.has_value();
      }
      lookUp.rhyme = LookUpRhymes(*lookUp.index, word, stress);
      lookUp.typed = word;
    } catch (const FileError& error) {
      lookUp.error = ErrorBoxText(error);
    } catch (const std::exception& error) {
      lookUp.error = QString::fromStdString(error.what());
    }
    return [this, lookUp = std::move(lookUp)] { Take(lookUp); };
  });
}

void RhymePage::Take(LookUp lookUp) {
  if (lookUp.text != RhymeOkno->text()) return;  // an answer for a word since edited
  last_ = std::move(lookUp);
  StressLabel->setText(StressNote());
  emit lookedUp();
  if (std::exchange(searchWanted_, false)) emit searchReady();
}

QString RhymePage::StressNote() const {
  if (!last_.error.isEmpty()) return last_.error;
  const RhymeCondition& rhyme = last_.rhyme;
  if (!rhyme.Stress) return FromCp1251(UnknownStressMessage(rhyme)) + '.';
  QString note = QStringLiteral("Ударение: ") + Stressed(rhyme.Word, rhyme.Stress);
  if (last_.byEspeak) return note + QStringLiteral(" (по espeak-ng: в словаре ударений этого слова нет).");
  note += '.';
  // A homograph the user did not mark: the data's more usual stress was taken, and the others
  // are a capital away.
  const int64_t entry = last_.index->Find(rhyme.Word);
  if (MarkedStress(last_.typed) || entry < 0) return note;
  QStringList others;
  for (uint8_t place : last_.index->Places(static_cast<uint32_t>(entry)))
    if (place != *rhyme.Stress) others << Stressed(rhyme.Word, place);
  if (others.isEmpty()) return note;
  return note + QStringLiteral(" Это слово ударяют и так: %1 — наберите его так, чтобы найти рифмы к нему.")
                    .arg(others.join(QStringLiteral(", ")));
}

std::optional<RhymeCondition> RhymePage::Condition(QString& refusal) const {
  if (!InUse()) return RhymeCondition{};
  if (LookingUp()) {
    refusal = QStringLiteral("Рифмы к слову «%1» ещё ищутся: повторите поиск.").arg(RhymeOkno->text());
    return std::nullopt;
  }
  if (!last_.error.isEmpty()) {
    refusal = last_.error;
    return std::nullopt;
  }
  return last_.rhyme;
}

void RhymePage::ShowFound(const SearchResult& result, const Commonness* scores) {
  if (!last_.index) return Results->Clear();
  std::vector<std::string_view> words;
  words.reserve(result.AcceptedCount());
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.emplace_back(result.Word(i));
  OrderRhymes(words, last_.rhyme, scores);
  std::vector<std::string_view> exact(last_.rhyme.Exact.begin(), last_.rhyme.Exact.end());
  std::sort(exact.begin(), exact.end());
  std::vector<QStringList> rows;
  rows.reserve(words.size());
  size_t exactCount = 0;
  for (std::string_view word : words) {
    const bool isExact = std::binary_search(exact.begin(), exact.end(), word);
    exactCount += isExact;
    rows.push_back({Stressed(word, RhymingStress(*last_.index, last_.rhyme, word)),
                    isExact ? QStringLiteral("точная") : QStringLiteral("неточная")});
  }
  Results->ShowRows({QStringLiteral("Рифма"), QStringLiteral("Вид")}, std::move(rows),
                    QStringLiteral("Найдено рифм — %1: точных — %2, неточных — %3.")
                        .arg(Number(words.size()), Number(exactCount), Number(words.size() - exactCount)));
}

}  // namespace lexivor
