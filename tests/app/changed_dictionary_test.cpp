// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary file changed or removed on disk while the window has it loaded: the search
// that reads the file again (no first letter, no length) makes the new content the window's
// dictionary everywhere — every later search, both panels, the report, a save — and says so
// in the status bar; a file that has gone leaves no count of a result that was not found.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>
#include <fstream>

#include "cp1251_text.h"
#include "ending_box.h"
#include "gui_test_support.h"
#include "pane_sink.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using namespace test;

// Ten words, four of them ending in "ок" (two of five letters), replaced by three words, two
// of them five letters long ending in "ок".
const QString kLoaded = "коток\r\nзамок\r\nкот\r\nдом\r\nсом\r\nмак\r\nсок\r\nлес\r\nлось\r\nрок\r\n";
const QString kChanged = "носок\r\nкубок\r\nсон\r\n";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The pane's words (the lines before the blank line that precedes the report) and the
// report's last line.
QStringList PaneWords(const TSortForm& form) { return form.OknoSort->toPlainText().section("\n\n", 0, 0).split('\n'); }
QString ReportLastLine(const TSortForm& form) {
  return form.OknoSort->toPlainText().split('\n', Qt::SkipEmptyParts).last();
}

class ChangedDictionary : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(path, ToCp1251(kLoaded));
    form = ShowForm({path});
    ASSERT_EQ(form->StatusPanel0->text(), "Всего в списке - 10");
    test::Click(form->LastCheck);
    test::Type(form->LastOkno, "ок");
  }
  // "Найти", with no box expected.
  void Search() {
    BoxAnswerer answerer(form.get());
    test::Click(form->PoiskKnopka);
    ASSERT_TRUE(answerer.Seen().empty()) << answerer.Seen()[0].text.toStdString();
  }

  DesktopFolders desktop;
  TempFolder folder;
  const std::string path = folder.File("del.txt");
  std::unique_ptr<TSortForm> form;
};

TEST_F(ChangedDictionary, TheSearchThatReadsTheFileAgainMakesItsNewWordsTheDictionaryEverywhere) {
  Search();
  EXPECT_EQ(PaneWords(*form), QStringList({"коток", "замок", "сок", "рок"}));
  EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty()) << "an unchanged file is no news";

  WriteFile(path, ToCp1251(kChanged));
  Search();  // the ending alone: the whole list, read again from the file
  EXPECT_EQ(PaneWords(*form), QStringList({"носок", "кубок"}));
  EXPECT_EQ(ReportLastLine(*form), "Всего слов в словаре - 3");
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 3");
  EXPECT_EQ(form->StatusPanel1->text(), "Результат поиска  - 2");
  EXPECT_EQ(form->StatusInfo->currentMessage(), "Файл словаря изменился на диске и прочитан заново");
  EXPECT_EQ(PaneSink::RereadNote(), form->StatusInfo->currentMessage());

  // With the length the file is not read: the same new dictionary is searched, and the note,
  // which was this search's news, goes.
  test::Click(form->DlinaCheck);
  Search();
  EXPECT_EQ(PaneWords(*form), QStringList({"носок", "кубок"}));
  EXPECT_EQ(ReportLastLine(*form), "Всего слов в словаре - 3");
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 3");
  EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty());

  // A save writes the dictionary searched: the new words.
  FileDialogAnswerer dialog(QString::fromStdString(folder.File("saved.poisk")));
  form->MenuSaveAs->trigger();
  ASSERT_TRUE(dialog.Answered());
  EXPECT_EQ(Read(folder.File("saved.poisk")), ToCp1251(kChanged));
}

TEST_F(ChangedDictionary, AFileGoneLeavesTheLoadedCountAndNoCountOfAResult) {
  Search();
  ASSERT_EQ(form->StatusPanel1->text(), "Результат поиска  - 4");
  std::filesystem::remove(path);
  BoxAnswerer answerer(form.get());
  test::Click(form->PoiskKnopka);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text, QString::fromStdString("Cannot open file \"" + path + "\". Файл не найден."));
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
  // The dictionary is still the one loaded, which a search by length goes on finding in.
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 10");
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty()) << "no search found anything";
}

}  // namespace
}  // namespace lexivor
