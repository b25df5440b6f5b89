// SPDX-License-Identifier: GPL-3.0-or-later
// The "Словари" menu: the dictionaries that come with the program, each loaded with one
// click as the open dialog would load it. The items say how many words each holds (counted
// when the menu first opens, not at start, which must stay quick) and check the one that
// is loaded. Nothing is stored between runs: the check lasts for this run only.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <system_error>

#include "built_in_dictionaries.h"
#include "file_error.h"
#include "local_path.h"
#include "sort_form.h"
#include "word_list.h"

namespace lexivor {
namespace {

constexpr size_t kNotCounted = static_cast<size_t>(-1);

std::string LocalPath(const BuiltInDictionary& dictionary) { return lexivor::LocalPath(BuiltInDictionaryPath(dictionary)); }

// The number of words the window would show for the file: the engine's own cutting.
size_t CountWords(const std::string& path) {
  try {
    return WordList::ReadFile(path)->size();
  } catch (const FileError&) {
    return kNotCounted;
  }
}

QString Name(const BuiltInDictionary& dictionary) {
  return QString::fromUtf8(dictionary.caption.data(), static_cast<qsizetype>(dictionary.caption.size()));
}

// The item's caption, its first letter the accelerator (the built-in names begin with
// letters of their own).
QString ItemName(const BuiltInDictionary& dictionary) { return '&' + Name(dictionary); }

// "Существительные (43 571)", or "(нет файла)" when the list was not generated.
QString Caption(const BuiltInDictionary& dictionary, size_t count) {
  if (count == kNotCounted) return ItemName(dictionary) + QStringLiteral(" (нет файла)");
  return ItemName(dictionary) + QStringLiteral(" (") + QLocale(QLocale::Russian).toString(static_cast<qulonglong>(count)) + ')';
}

}  // namespace

void TSortForm::BuildDictionariesMenu() {
  N8 = new QMenu(QStringLiteral("С&ловари"), this);
  N8->setObjectName("N8");
  auto* group = new QActionGroup(N8);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const BuiltInDictionary& dictionary : BuiltInDictionaries()) {
    QAction* item = N8->addAction(ItemName(dictionary));
    item->setCheckable(true);
    group->addAction(item);
    const size_t index = MenuSlovari.size();
    // The check follows what is loaded, also when the load fails and Qt has already
    // moved the check to the item clicked.
    connect(item, &QAction::triggered, this, [this, index] {
      Guard(std::function<void()>([&] { MenuSlovarClick(index); }));
      CheckLoadedBuiltInDictionary();
    });
    MenuSlovari.push_back(item);
  }
  builtInCounts_.assign(MenuSlovari.size(), kNotCounted);
  connect(N8, &QMenu::aboutToShow, this, [this] { CountBuiltInDictionaries(); });
}

void TSortForm::MenuSlovarClick(size_t index) { OpenDictionary(LocalPath(BuiltInDictionaries()[index])); }

void TSortForm::CountBuiltInDictionaries() {
  for (size_t i = 0; i < MenuSlovari.size(); ++i) {
    const BuiltInDictionary& dictionary = BuiltInDictionaries()[i];
    if (builtInCounts_[i] == kNotCounted) builtInCounts_[i] = CountWords(LocalPath(dictionary));
    MenuSlovari[i]->setText(Caption(dictionary, builtInCounts_[i]));
    MenuSlovari[i]->setEnabled(builtInCounts_[i] != kNotCounted);
  }
}

void TSortForm::CheckLoadedBuiltInDictionary() {
  for (size_t i = 0; i < MenuSlovari.size(); ++i) {
    std::error_code error;
    const bool loaded = !engine_.SlovarFile.empty() &&
                        std::filesystem::equivalent(BuiltInDictionaryPath(BuiltInDictionaries()[i]),
                                                    FromLocalPath(engine_.SlovarFile), error);
    MenuSlovari[i]->setChecked(loaded);
  }
}

}  // namespace lexivor

namespace lexivor {

SearchEngine& TSortForm::NounsEngine() {
  if (!nouns_) {
    auto engine = std::make_unique<SearchEngine>();
    engine->SlovarFile = LocalPath(*FindBuiltInDictionary("nouns"));
    engine->LoadSlovar(engine->SlovarFile);  // a list that cannot be read throws, and is tried again next time
    nouns_ = std::move(engine);
  }
  return *nouns_;
}

}  // namespace lexivor
