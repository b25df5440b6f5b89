// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a dictionary: from the command line when the window is first shown, and from
// the open dialog; what the window shows afterwards, and what it keeps when a file cannot
// be opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>
#include <filesystem>

#include "dictionary_preload.h"
#include "file_error.h"
#include "gui_test_support.h"
#include "letter_grid.h"
#include "result_pane.h"
#include "message_boxes.h"
#include "number_box.h"

namespace lexivor {
namespace {

using test::BoxAnswerer;
using test::DataFile;
using test::FileDialogAnswerer;
using test::ShowForm;
using test::TempFolder;

const std::string kWords = "small_russian_words.txt";  // 86 words

// The five switches a first load enables, then the two that the presence switch enables.
void ExpectSwitchesAfterFirstLoad(TSortForm& form) {
  for (QCheckBox* check : {form.FirstCheck, form.YesCheck, form.NoCheck, form.DlinaCheck, form.LastCheck})
    EXPECT_TRUE(check->isEnabled()) << check->objectName().toStdString();
  EXPECT_FALSE(form.VsegoCheck->isEnabled());
  EXPECT_FALSE(form.PosCheck->isEnabled());
  EXPECT_TRUE(form.ChecksEnabled());
}

TEST(OpenFromCommandLine, LoadsAndMakesTheWindowReady) {
  BoxAnswerer answerer;
  auto form = ShowForm({DataFile(kWords)});
  EXPECT_TRUE(answerer.Seen().empty());
  EXPECT_EQ(form->Engine().Slovar->size(), 86u);
  EXPECT_EQ(form->Engine().SlovarFile, DataFile(kWords));
  EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - small_russian_words - ");
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 86");
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty());
  EXPECT_TRUE(form->PoiskKnopka->isEnabled());
  EXPECT_TRUE(form->MenuSaveAs->isVisible());
  ExpectSwitchesAfterFirstLoad(*form);
  for (QCheckBox* check : form->findChildren<QCheckBox*>()) EXPECT_FALSE(check->isChecked());
}

// A UTF-8 list showed mojibake ("РєРѕС‚"): it is read as UTF-8, the status bar says so for a
// while, and the search over the whole dictionary, which reads the file again, agrees.
TEST(OpenFromCommandLine, AUtf8ListIsReadAsUtf8AndTheStatusBarSaysSo) {
  TempFolder folder;
  test::WriteFile(folder.File("utf8.txt"), "кот\r\nдом\r\nёж\r\n");
  auto form = ShowForm({folder.File("utf8.txt")});
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 3");
  EXPECT_EQ(form->StatusInfo->currentMessage(), "Файл в кодировке UTF-8: слова перекодированы в Windows-1251.");
  test::Click(form->NoCheck);
  test::ClickCell(*form, 3, 27);  // ъ absent: every word, the file read again
  test::Click(form->PoiskKnopka);
  EXPECT_TRUE(form->OknoSort->toPlainText().startsWith("кот\nдом\nёж\n\n")) << form->OknoSort->toPlainText().toStdString();
  EXPECT_TRUE(form->StatusInfo->currentMessage().isEmpty()) << "the search's counts show again";
}

// A NUL byte ends the text: the words after it were dropped without a word.
TEST(OpenFromCommandLine, ANulByteThatEndsTheListEarlyIsToldInTheStatusBar) {
  TempFolder folder;
  test::WriteFile(folder.File("cut-short.txt"), std::string("\xEA\xEE\xF2\r\n\xEF\xB8", 7) + std::string(1, '\0') +
                                              "\xF1\r\n\xE4\xEE\xEC\r\n");
  auto form = ShowForm({folder.File("cut-short.txt")});
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 2");
  EXPECT_EQ(form->StatusInfo->currentMessage(), "Чтение остановлено в строке 2 (нулевой байт), не прочитано байт: 9.");
}

// A device is read no further than its first NUL, so the note cannot count the bytes after it.
TEST(OpenFromCommandLine, ADeviceCutAtItsNulDoesNotClaimACountOfUnreadBytes) {
  auto form = ShowForm({"/dev/zero"});
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 0");
  EXPECT_EQ(form->StatusInfo->currentMessage(), "Чтение остановлено в строке 1 (нулевой байт), остаток не прочитан.");
}

// The program reads the dictionary named on its command line on a thread of its own while the
// window is built; the window takes that list when it names the same file, and reads the
// file itself otherwise.
TEST(OpenFromCommandLine, TakesTheDictionaryReadBesideTheStartWhenItNamesThatFile) {
  DictionaryPreload preload(DataFile(kWords));
  auto form = std::make_unique<TSortForm>(std::vector<std::string>{DataFile(kWords)}, nullptr, &preload);
  form->show();
  EXPECT_EQ(form->Engine().Slovar->size(), 86u);
  EXPECT_FALSE(preload.Take(DataFile(kWords)).has_value()) << "the window took the list read beside the start";

  DictionaryPreload other(DataFile(kWords));
  TempFolder folder;
  test::WriteFile(folder.File("two.txt"), "\xEA\xEE\xF2\r\n\xF2\xEE\xEA\r\n");
  auto second = std::make_unique<TSortForm>(std::vector<std::string>{folder.File("two.txt")}, nullptr, &other);
  second->show();
  EXPECT_EQ(second->Engine().Slovar->size(), 2u);
  EXPECT_TRUE(other.Take(DataFile(kWords)).has_value()) << "a list read for another file is left alone";
}

TEST(OpenFromCommandLine, AReadThatFailedBesideTheStartIsReportedBeforeTheWindowAppears) {
  const std::string missing = QDir::tempPath().toStdString() + "/lexivor-no-such-dictionary.txt";
  DictionaryPreload preload(missing);
  auto form = std::make_unique<TSortForm>(std::vector<std::string>{missing}, nullptr, &preload);
  BoxAnswerer answerer(form.get());
  form->show();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_FALSE(answerer.Seen()[0].mainWindowOnScreen);
  // The file is named as the system writes paths (backslashes on Windows).
  EXPECT_EQ(answerer.Seen()[0].text,
            "Cannot open file \"" + QDir::toNativeSeparators(QString::fromStdString(missing)) + "\". Файл не найден.");
  EXPECT_EQ(form->Engine().Slovar->size(), 0u);
}

TEST(OpenFromCommandLine, ArgumentsAreJoinedWithSingleBlanks) {
  // A path with blanks that arrived unquoted comes as several arguments.
  TempFolder folder;
  std::filesystem::create_directories(folder.File("my dicts"));
  test::WriteFile(folder.File("my dicts/two words.poisk"), "\xEA\xEE\xF2\r\n\xF2\xEE\xEA\r\n");
  const std::string path = folder.File("my dicts/two words.poisk");
  const size_t first = path.find(' '), second = path.find(' ', first + 1);
  auto form = ShowForm({path.substr(0, first), path.substr(first + 1, second - first - 1), path.substr(second + 1)});
  EXPECT_EQ(form->Engine().SlovarFile, path);
  EXPECT_EQ(form->Engine().Slovar->size(), 2u);
  EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - two words - ");
}

TEST(OpenFromCommandLine, FileThatCannotBeOpenedIsReportedBeforeTheWindowAppears) {
  const std::string missing = QDir::tempPath().toStdString() + "/lexivor-no-such-dictionary.txt";
  auto form = std::make_unique<TSortForm>(std::vector<std::string>{missing});
  BoxAnswerer answerer(form.get());
  form->show();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const test::SeenBox& box = answerer.Seen()[0];
  EXPECT_FALSE(box.mainWindowOnScreen);
  EXPECT_EQ(box.title, ApplicationTitle());
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons.size(), 1);
  // The system's reason in the window's language, whatever the system's.
  EXPECT_EQ(box.text, QString::fromStdString("Cannot open file \"" + missing + "\". Файл не найден."));

  // The window then shows with the first show done and nothing loaded.
  EXPECT_TRUE(form->windowHandle()->isVisible());
  EXPECT_EQ(form->Engine().SlovarFile, missing);
  EXPECT_EQ(form->Engine().Slovar->size(), 0u);
  EXPECT_EQ(form->windowTitle(), "Подбор слов по параметрам");
  EXPECT_TRUE(form->StatusPanel0->text().isEmpty());
  EXPECT_EQ(form->StatusPanel0->width(), 260);
  EXPECT_EQ(form->DlinaBox->currentText(), "5");
  EXPECT_FALSE(form->PoiskKnopka->isEnabled());
  EXPECT_FALSE(form->MenuSaveAs->isVisible());
  EXPECT_FALSE(form->ChecksEnabled());
  EXPECT_FALSE(form->FirstCheck->isEnabled());

  // The dialog still opens a dictionary; the save command stays hidden.
  FileDialogAnswerer dialog(QString::fromStdString(DataFile(kWords)));
  form->OpenKnopka->click();
  EXPECT_EQ(form->Engine().Slovar->size(), 86u);
  EXPECT_FALSE(form->MenuSaveAs->isVisible());
}

TEST(OpenFromDialog, DialogTitleAndFiltersAndTheLoadedDictionary) {
  auto form = ShowForm();
  FileDialogAnswerer dialog(QString::fromStdString(DataFile(kWords)));
  test::Click(form->OpenKnopka);
  ASSERT_TRUE(dialog.Answered());
  EXPECT_EQ(dialog.Title(), "Укажите текстовый файл со словарем");
  EXPECT_EQ(dialog.Filters(), QStringList({"Текстовые файлы (*.txt)", "Словари для Lexivor (*.poisk)"}));
  EXPECT_EQ(form->Engine().SlovarFile, DataFile(kWords));
  EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - small_russian_words - ");
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 86");
  EXPECT_TRUE(form->PoiskKnopka->isEnabled());
  EXPECT_FALSE(form->MenuSaveAs->isVisible()) << "offered only after a load from the command line";
  ExpectSwitchesAfterFirstLoad(*form);
}

TEST(OpenFromDialog, EnterInTheNameCompletionListLeavesNoListOverTheWindow) {
  // A user types the start of a name, the completion list opens, Enter takes the name and
  // accepts the dialog; the next click in the window must reach its control.
  TempFolder folder;
  std::filesystem::copy_file(DataFile(kWords), folder.File("words.txt"));
  auto form = ShowForm();
  bool listShown = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (dialog->directory().absolutePath() != QString::fromStdString(folder.Path())) {
      dialog->setDirectory(QString::fromStdString(folder.Path()));
      return;
    }
    if (name->text().isEmpty()) {
      name->setFocus();
      QTest::keyClicks(name, "wo");
      return;
    }
    QWidget* list = name->completer() ? name->completer()->popup() : nullptr;
    if (list && list->isVisible()) {
      listShown = true;
      driver.stop();
      QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
    }
  });
  driver.start(20);
  QTimer::singleShot(5000, [] {  // no completion list came: give up rather than hang
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  test::Click(form->OpenKnopka);
  ASSERT_TRUE(listShown) << "the completion list never opened";
  EXPECT_EQ(form->Engine().SlovarFile, folder.File("words.txt"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  BoxAnswerer answerer(form.get());
  test::Click(form->LastCheck);
  EXPECT_TRUE(form->LastCheck->isChecked()) << "the first click after the dialog was lost";
}

TEST(OpenFromDialog, CancelChangesNothing) {
  auto form = ShowForm({DataFile(kWords)});
  FileDialogAnswerer dialog("");
  form->MenuOpen->trigger();
  ASSERT_TRUE(dialog.Answered());
  EXPECT_EQ(form->Engine().Slovar->size(), 86u);
  EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - small_russian_words - ");
}

// Ctrl+O opens the dialog of "Открыть словарь ..." wherever the focus is, the result pane
// (an editor with keys of its own) included.
TEST(OpenFromDialog, CtrlOOpensTheDialogFromTheGridAndFromTheResultPane) {
  auto form = ShowForm({DataFile(kWords)});
  for (QWidget* focus : std::initializer_list<QWidget*>{form->MyTable, form->OknoSort}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    form->activateWindow();  // as it is again once the dialog before has closed
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    focus->setFocus();
    FileDialogAnswerer dialog("");
    test::KeyClickThroughWindow(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(dialog.Answered());
    EXPECT_EQ(dialog.Title(), "Укажите текстовый файл со словарем");
  }
}

TEST(OpenFromDialog, SecondDictionaryReplacesTheFirstAndLeavesSwitchesAlone) {
  TempFolder folder;
  test::WriteFile(folder.File("dict.poisk"), "");
  auto form = ShowForm({DataFile(kWords)});
  // The ending switch disables the presence and absence switches; a later load keeps that.
  test::Click(form->LastCheck);
  ASSERT_TRUE(form->LastCheck->isChecked());
  form->OknoSort->setPlainText("the last search");

  FileDialogAnswerer dialog(QString::fromStdString(folder.File("dict.poisk")));
  form->MenuOpen->trigger();
  EXPECT_EQ(form->Engine().Slovar->size(), 0u);
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 0");
  EXPECT_EQ(form->windowTitle(), "Поиск слов в словаре - dict - ");
  EXPECT_TRUE(form->PoiskKnopka->isEnabled());
  EXPECT_FALSE(form->YesCheck->isEnabled());
  EXPECT_FALSE(form->NoCheck->isEnabled());
  EXPECT_TRUE(form->LastCheck->isChecked());
  EXPECT_EQ(form->OknoSort->toPlainText(), "the last search");
  EXPECT_TRUE(form->MenuSaveAs->isVisible());
}

}  // namespace
}  // namespace lexivor
