// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the dictionary from the menu: the file type is registered first, every time, even
// when the dialog is then cancelled; the words go to a free ".poisk" name, never over an
// existing file; a failed registration is shown and no dialog opens. The desktop folders
// are temporary ones, so the user's own are never touched.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <filesystem>
#include <fstream>

#include "gui_test_support.h"

namespace lexivor {
namespace {

using namespace test;

const std::string kWords = "small_russian_words.txt";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SaveAs, CancelledDialogStillLeavesTheFileTypeRegistered) {
  DesktopFolders desktop;
  auto form = ShowForm({DataFile(kWords)});
  FileDialogAnswerer dialog("");
  form->MenuSaveAs->trigger();
  ASSERT_TRUE(dialog.Answered());
  EXPECT_EQ(dialog.Title(), "Сохранить как словарь для Lexivor ");
  EXPECT_EQ(dialog.Filters(), QStringList({"Словари для Lexivor (*.poisk)"}));
  EXPECT_TRUE(std::filesystem::exists(desktop.Data("mime/packages/lexivor.xml")));
  EXPECT_TRUE(std::filesystem::exists(desktop.Data("applications/lexivor.desktop")));
  EXPECT_NE(Read(desktop.Config("mimeapps.list")).find("lexivor.desktop"), std::string::npos);
}

TEST(SaveAs, WordsGoToTheFirstFreeNameAndTheChosenFileIsKept) {
  DesktopFolders desktop;
  TempFolder folder;
  WriteFile(folder.File("dict.poisk"), "old\r\n");
  auto form = ShowForm({DataFile(kWords)});
  const QString caption = form->windowTitle();
  FileDialogAnswerer dialog(QString::fromStdString(folder.File("dict.poisk")));
  form->MenuSaveAs->trigger();
  ASSERT_TRUE(dialog.Answered());
  EXPECT_EQ(Read(folder.File("dict.poisk")), "old\r\n");
  EXPECT_EQ(Read(folder.File("dict(1).poisk")), Read(DataFile(kWords)));
  // The saved file does not become the dictionary in use.
  EXPECT_EQ(form->Engine().SlovarFile, DataFile(kWords));
  EXPECT_EQ(form->windowTitle(), caption);

  // A name typed without an extension gets ".poisk".
  FileDialogAnswerer second(QString::fromStdString(folder.File("list")));
  form->MenuSaveAs->trigger();
  EXPECT_EQ(Read(folder.File("list.poisk")), Read(DataFile(kWords)));
}

TEST(SaveAs, FailedRegistrationIsShownAndNoDialogOpens) {
  DesktopFolders desktop;
  // A file where the data folder should be: nothing can be created under it.
  WriteFile(desktop.DataFolder(), "not a folder");
  auto form = ShowForm({DataFile(kWords)});
  BoxAnswerer boxes(form.get());
  FileDialogAnswerer dialog("");
  form->MenuSaveAs->trigger();
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes.Seen()[0].text.startsWith("Cannot create file \"")) << boxes.Seen()[0].text.toStdString();
  EXPECT_TRUE(boxes.Seen()[0].text.endsWith(".")) << boxes.Seen()[0].text.toStdString();
  EXPECT_FALSE(dialog.Answered());
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace lexivor
