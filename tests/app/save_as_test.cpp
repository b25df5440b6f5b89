// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the dictionary from the menu: the file type is registered first, every time, even
// when the dialog is then cancelled; the words go to a free ".poisk" name, never over an
// existing file, and the status bar names the file written; a failed registration is shown
// and no dialog opens; a write that fails is shown with the file's name and its reason and
// leaves no file. The desktop folders are temporary ones, so the user's own are never touched.
#include <gtest/gtest.h>


#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "error_text.h"
#include "file_error.h"
#include "gui_test_support.h"
#ifndef _WIN32
#include "file_size_limit.h"
#endif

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

TEST(SaveAs, TheStatusBarNamesTheFileWrittenAndThePanelsStay) {
  DesktopFolders desktop;
  TempFolder folder;
  WriteFile(folder.File("dict.poisk"), "old\r\n");
  auto form = ShowForm({DataFile(kWords)});
  const QString count = form->StatusPanel0->text();
  const QString second = form->StatusPanel1->text();
  struct {
    std::string typed;
    QString told;
  } saves[] = {
      {"dict.poisk", "Словарь сохранён в файл «dict(1).poisk»."},
      {"list", "Словарь сохранён в файл «list.poisk»."},
  };
  for (const auto& save : saves) {
    FileDialogAnswerer dialog(QString::fromStdString(folder.File(save.typed)));
    form->MenuSaveAs->trigger();
    ASSERT_TRUE(dialog.Answered());
    EXPECT_EQ(form->StatusInfo->currentMessage(), save.told);
  }
  EXPECT_EQ(form->StatusPanel0->text(), count);
  EXPECT_EQ(form->StatusPanel1->text(), second);
}

#ifndef _WIN32
using test::FileSizeLimit;

// Below Qt's 16 KB write buffer the failure comes only at the last flush, above it in a
// write: both are shown, in the program's own frame with the Russian reason.
TEST(SaveAs, WriteBeyondTheFileSizeLimitIsShownWithTheNameAndLeavesNoFile) {
  DesktopFolders desktop;
  TempFolder lists;
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "\xF1\xEB\xEE\xE2\xE0\xF0\xFC\r\n";  // "словарь" in Windows-1251
  WriteFile(lists.File("big.txt"), big);
  struct {
    std::string list;
    rlim_t limit;
  } cases[] = {{DataFile(kWords), 256}, {lists.File("big.txt"), 4096}};
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string target = folder.File("dict.poisk");
    auto form = ShowForm({c.list});
    BoxAnswerer boxes(form.get());
    std::unique_ptr<FileSizeLimit> limit;
    // Set once the dialog is up, so that the file type's registration before it is not hit.
    FileDialogAnswerer dialog(QString::fromStdString(target), [&] { limit = std::make_unique<FileSizeLimit>(c.limit); });
    form->MenuSaveAs->trigger();
    limit.reset();
    ASSERT_TRUE(dialog.Answered());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << c.list << ": no cut-off file, no temporary file";
    EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty()) << form->StatusInfo->currentMessage().toStdString();
    EXPECT_EQ(boxes.Seen().size(), 1u) << c.list << ": the failure is shown";
    if (boxes.Seen().empty()) continue;
    EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Seen()[0].text, QString::fromStdString("Cannot write file \"" + target + "\". Файл слишком велик."));
  }
}

// The reasons a write fails for after the file was created, in the error box's words.
TEST(SaveAs, WriteFailuresAreToldInRussian) {
  struct {
    int error;
    const char* told;
  } causes[] = {
      {ENOSPC, "На диске нет места"},
      {EDQUOT, "Превышена дисковая квота"},
      {EFBIG, "Файл слишком велик"},
      {EIO, "Ошибка ввода-вывода"},
  };
  for (const auto& c : causes) {
    const FileError error("Cannot write file \"/d/dict.poisk\". ", c.error);
    EXPECT_EQ(ErrorBoxText(error), QString("Cannot write file \"/d/dict.poisk\". ") + QString::fromUtf8(c.told));
  }
}
#endif  // Windows gives its reasons in its own words, and has no file-size limit to set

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
