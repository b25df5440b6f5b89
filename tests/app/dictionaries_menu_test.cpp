// SPDX-License-Identifier: GPL-3.0-or-later
// The "Словари" menu: each dictionary that comes with the program (generated into the build
// tree) named with its word count and loaded with one click, as the open dialog loads a file;
// the item of the loaded one checked for the rest of the run.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "gui_test_support.h"

namespace lexivor {
namespace {

using test::BoxAnswerer;
using test::DataFile;
using test::FileDialogAnswerer;
using test::ShowForm;

struct Listed {
  const char* file;     // in the build tree's folder of generated dictionaries
  const char* caption;  // the item's caption without its count
};
const Listed kListed[] = {
    {"russian-forms.txt", "Все формы слов"},
    {"russian-words.txt", "Начальные формы"},
    {"russian-nouns.txt", "Существительные"},
};

std::string Generated(const char* file) { return std::string(LEXIVOR_DICT_DIR) + "/" + file; }

// The lines of a generated dictionary, counted here without the program's reader.
size_t LineCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

// "1 255 462": groups of three digits with no-break spaces, as the menu writes counts.
QString Grouped(size_t n) {
  QString digits = QString::number(n);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x00A0));
  return digits;
}

QStringList UseMenu(TSortForm& form, QAction* item) { return test::UseToolBarMenu(form, "Словари", item); }

TEST(DictionariesMenu, LoadsEachBuiltInListAndTheStatusBarShowsItsCount) {
  for (const Listed& listed : kListed)
    ASSERT_GT(LineCount(Generated(listed.file)), 0u) << Generated(listed.file) << ": run scripts/make-dictionary";
  BoxAnswerer answerer;
  auto form = ShowForm();
  ASSERT_EQ(form->MenuSlovari.size(), std::size(kListed));
  EXPECT_EQ(test::WithoutAccelerator(form->N8->title()), "Словари");

  for (size_t i = 0; i < std::size(kListed); ++i) {
    const std::string path = Generated(kListed[i].file);
    const size_t count = LineCount(path);
    const QStringList seen = UseMenu(*form, form->MenuSlovari[i]);
    ASSERT_EQ(seen.size(), qsizetype(std::size(kListed)));
    EXPECT_TRUE(seen[i].endsWith(QString(kListed[i].caption) + " (" + Grouped(count) + ")")) << seen[i].toStdString();

    EXPECT_EQ(form->Engine().SlovarFile, path);
    EXPECT_EQ(form->Engine().Slovar->size(), count);
    EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - " + QString::number(count));
    const QString shortName = QString(kListed[i].file).chopped(4);
    EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - " + shortName + " - ");
    EXPECT_TRUE(form->PoiskKnopka->isEnabled());
    EXPECT_TRUE(form->ChecksEnabled());
    EXPECT_FALSE(form->MenuSaveAs->isVisible()) << "offered only after a load from the command line";
    for (size_t j = 0; j < std::size(kListed); ++j) EXPECT_EQ(form->MenuSlovari[j]->isChecked(), i == j) << i << " " << j;
  }
  EXPECT_TRUE(answerer.Seen().empty());
}

TEST(DictionariesMenu, TheCheckFollowsWhateverIsLoaded) {
  // Started on the nouns by path, as `./run` starts on the word forms: that item is checked.
  auto form = ShowForm({Generated("russian-nouns.txt")});
  QStringList seen = UseMenu(*form, nullptr);
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[2].startsWith("✔ Существительные (")) << seen[2].toStdString();
  EXPECT_FALSE(seen[0].startsWith("✔")) << seen[0].toStdString();

  // Another file from the open dialog: no item is checked.
  {
    FileDialogAnswerer dialog(QString::fromStdString(DataFile("small_russian_words.txt")));
    form->OpenKnopkaClick();
    ASSERT_TRUE(dialog.Answered());
  }
  for (QAction* item : form->MenuSlovari) EXPECT_FALSE(item->isChecked()) << item->text().toStdString();

  // A second click on the checked item keeps it checked: the list is loaded again.
  UseMenu(*form, form->MenuSlovari[1]);
  UseMenu(*form, form->MenuSlovari[1]);
  EXPECT_TRUE(form->MenuSlovari[1]->isChecked());
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - " + QString::number(LineCount(Generated("russian-words.txt"))));
}

}  // namespace
}  // namespace lexivor
