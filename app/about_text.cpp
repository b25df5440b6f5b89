// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's texts. The address line keeps its frame of angle brackets; the program has
// no web site, so it names the page of the GNU licences, the one address that is true for
// every copy and tells the user what they may do with it (the line below names which).
#include "about_text.h"

#include <QStringList>

#include "lexivor_version.h"

namespace lexivor {
namespace {

// Each body of data that ships with the program: what the user meets, where it comes from
// (with its authors) and the licence it is under.
struct DataSource {
  const char* what;
  const char* origin;
  const char* licence;
};

constexpr DataSource kDataSources[] = {
    {"Словари russian-forms.txt и russian-words.txt",
     "русский словарь Hunspell (hunspell-ru), © 1997–2008 А. И. Лебедев, изменённый: развёрнут во все "
     "формы слов",
     "лицензия в стиле BSD"},
    {"Словарь существительных russian-nouns.txt",
     "начальные формы словаря Hunspell и существительные словаря OpenCorpora (opencorpora.org), с ё по "
     "списку eyo-kernel (© Д. Селезнёв)",
     "лицензии обоих словарей, для данных OpenCorpora — CC BY-SA 3.0, для списка eyo-kernel — MIT"},
    {"Указатель слов по смыслу russian-thesaurus.idx",
     "русский тезаурус th_ru_RU_v2 (mythes-ru), © М. Королёв, Я. Резцов, изменённый: для каждого слова — "
     "связанные с ним слова",
     "LGPL-2.1"},
    {"Указатель связей слов russian-relations.idx",
     "выведен из тезауруса mythes-ru, английского WordNet 3.0 (wordnet-base, © Принстонский "
     "университет) и англо-русского словаря Мюллера (mueller7accent-dict)",
     "лицензии этих источников: лицензия WordNet 3.0, GPL-2.0-or-later, LGPL-2.1"},
    {"Оценки употребительности слов russian-commonness.txt",
     "выведены из того, какие слова знают список слов Tesseract (tesseract-ocr-rus, © Google), "
     "англо-русский словарь Мюллера (mueller7accent-dict, © С. Старостин, Е. Цымбалюк), словарь "
     "русского голоса Festival (festvox-ru, © Н. Шмырев), тезаурус mythes-ru и OpenCorpora",
     "лицензии этих источников: Apache-2.0, GPL-2.0-or-later, в стиле BSD, LGPL-2.1, CC BY-SA 3.0"},
    {"Ударения слов russian-stress.txt",
     "по отметкам ударений словаря Мюллера и словаря русского голоса Festival, остальные — по espeak-ng "
     "(© Дж. Даддингтон, Р. Данн)",
     "лицензии этих источников: GPL-2.0-or-later, в стиле BSD, GPL-3.0-or-later"},
};

const QString kLicenceAddress = QStringLiteral("https://www.gnu.org/licenses/");

}  // namespace

QString AboutText() {
  return QStringLiteral("Подбор русских слов из словарей в формате *.TXT\n\r<<<<<<<<<<<  ") + kLicenceAddress +
         QStringLiteral("  >>>>>>>>>>>");
}

QString AboutDetails() {
  QStringList lines = {
      QStringLiteral("Lexivor " LEXIVOR_VERSION),
      QStringLiteral("Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later). "
                     "Это свободная программа; она поставляется без каких-либо гарантий."),
      QString(),
  };
  for (const DataSource& source : kDataSources)
    lines << QStringLiteral("%1: %2; %3.")
                 .arg(QString::fromUtf8(source.what), QString::fromUtf8(source.origin), QString::fromUtf8(source.licence));
  return lines.join('\n');
}

}  // namespace lexivor
