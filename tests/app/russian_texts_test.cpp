// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language: the standard open and save dialogs, the message
// box button and the result pane's edit menu, with the program set up as it starts. Each
// dialog is also kept as a picture in the build tree, to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "games_dialog.h"
#include "gui_test_support.h"
#include "program_start.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using test::DataFile;
using test::ShowForm;

// Every visible caption of a dialog: its labels and its buttons, without accelerator marks.
QStringList Captions(QWidget* dialog) {
  QStringList captions;
  for (auto* label : dialog->findChildren<QLabel*>())
    if (label->isVisible()) captions << label->text().remove('&');
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty()) captions << button->text().remove('&');
  return captions;
}

// Opens the dialog of `open` through the window, keeps its captions and a picture, cancels it.
QStringList DialogCaptions(const std::function<void()>& open, const QString& picture) {
  QStringList captions;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll.stop();
    captions = Captions(dialog);
    QDir().mkpath(LEXIVOR_SCREENSHOTS);
    dialog->grab().save(QStringLiteral(LEXIVOR_SCREENSHOTS "/%1.png").arg(picture));
    dialog->reject();
  });
  poll.start(20);
  open();
  return captions;
}

class RussianTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetUpApplication();
    // Saving registers the file type for the user: into a folder of the test's own.
    home_ = new test::TempFolder;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_->File("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_->File("config")));
  }
  static void TearDownTestSuite() { delete home_; }
  static test::TempFolder* home_;
};
test::TempFolder* RussianTexts::home_ = nullptr;

TEST_F(RussianTexts, OpenAndSaveDialogsSpeakRussian) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  const QStringList open = DialogCaptions([&] { form->OpenKnopkaClick(); }, "dialog-open");
  EXPECT_TRUE(open.contains("Открыть")) << open.join(" | ").toStdString();
  EXPECT_TRUE(open.contains("Отмена")) << open.join(" | ").toStdString();
  for (const char* english : {"Look in:", "File name:", "Files of type:", "Open", "Cancel"})
    EXPECT_FALSE(open.contains(english)) << english;

  const QStringList save = DialogCaptions([&] { form->MenuSaveAsClick(); }, "dialog-save");
  EXPECT_TRUE(save.contains("Сохранить")) << save.join(" | ").toStdString();
  for (const char* english : {"Look in:", "File name:", "Save", "Cancel"}) EXPECT_FALSE(save.contains(english)) << english;
}

// Qt writes a file's size and date in the system's locale: "2 Jan 2026" and "2.0 KiB" under
// LANG=C, beside Russian captions.
TEST_F(RussianTexts, FileDialogsWriteSizesAndDatesInRussian) {
  test::TempFolder folder;
  const QString file = QString::fromStdString(folder.File("слова.txt"));
  test::WriteFile(file.toStdString(), std::string(2048, 'a'));
  const QDateTime written(QDate(2026, 1, 2), QTime(10, 5));
  {
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(written, QFileDevice::FileModificationTime));
  }
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  if (QLocale::system().toString(written, QLocale::ShortFormat) == russian.toString(written, QLocale::ShortFormat))
    GTEST_SKIP() << "the system writes dates as Russian does (a Russian Windows): nothing to tell apart";

  auto form = ShowForm({DataFile("small_russian_words.txt")});
  QString size, date;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (dialog->directory() != QDir(QString::fromStdString(folder.Path())))
      dialog->setDirectory(QString::fromStdString(folder.Path()));
    auto* view = dialog->findChild<QTreeView*>("treeView");
    if (!view) return dialog->reject();
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
      if (model->index(row, 0, view->rootIndex()).data().toString() == "слова.txt") {
        size = model->index(row, 1, view->rootIndex()).data().toString();
        date = model->index(row, 3, view->rootIndex()).data().toString();
      }
    if (!date.isEmpty()) dialog->reject();
  });
  poll.start(20);
  QTimer::singleShot(5000, [] {  // the folder never listed: the test fails, but ends
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  form->OpenKnopkaClick();
  EXPECT_EQ(date, russian.toString(written, QLocale::ShortFormat));
  EXPECT_EQ(size, russian.formattedDataSize(2048));
}

// Started from the Start menu the working folder is the program's own, which its uninstaller
// removes: the save dialog opened there.
TEST_F(RussianTexts, TheSaveDialogStartsInTheUsersDocuments) {
  test::TempFolder work;
#ifdef Q_OS_WIN
  // The documents folder is the user's own, as Windows names it.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(QFileInfo(documents).isDir()) << documents.toStdString();
#else
  const QString documents = QString::fromStdString(home_->File("Документы"));
  QDir().mkpath(documents);
  test::WriteFile(home_->File("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + documents.toStdString() + "\"\n");
  ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
#endif
  const QString before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(work.Path()));
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  QString started;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    started = dialog->directory().absolutePath();
    dialog->reject();
  });
  poll.start(20);
  form->MenuSaveAsClick();
  QDir::setCurrent(before);
  EXPECT_EQ(started, documents);
}

// Qt's translation lacks the kinds of entry in the file dialogs' "Тип" column: a folder
// showed "Folder".
TEST_F(RussianTexts, FileDialogsCallAFolderAFolderInRussian) {
  QAbstractFileIconProvider kinds;
  test::TempFolder folder;
#ifdef Q_OS_WIN
  // Qt names a folder as Windows' own Explorer does.
  EXPECT_EQ(kinds.type(QFileInfo(QString::fromStdString(folder.Path()))), "Папка с файлами");
#else
  EXPECT_EQ(kinds.type(QFileInfo(QString::fromStdString(folder.Path()))), "Папка");
#endif
  EXPECT_EQ(kinds.type(QFileInfo(QStringLiteral("/"))), "Диск");
}

// Without the window's font set for the whole program, the dialogs, boxes and menus took the
// system's (a serif under Wine without Tahoma) while the window showed a sans serif.
TEST_F(RussianTexts, EveryWindowAndBoxTakesTheWindowsFont) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  const QFont window = form->font();
  form->MenuGamesClick();
  ASSERT_TRUE(form->Games);
  QMessageBox box(QMessageBox::Information, "Lexivor", "?");
  QMenu menu;
  for (const QWidget* widget : std::initializer_list<const QWidget*>{form->Games, &box, &menu, form->OknoSort->EditMenu()}) {
    EXPECT_EQ(widget->font().family(), window.family()) << widget->metaObject()->className();
    EXPECT_EQ(widget->font().pixelSize(), window.pixelSize()) << widget->metaObject()->className();
  }
  form->Games->close();
}

TEST_F(RussianTexts, MessageBoxButtonAndPaneEditMenu) {
  auto form = ShowForm();
  test::BoxAnswerer answerer(form.get());
  form->MenuHelp->trigger();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  // Qt's Russian for "OK" is "OK"; a box's other buttons show the translation.
  QMessageBox question(QMessageBox::Question, "Lexivor", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QStringList buttons;
  for (QAbstractButton* button : question.buttons()) buttons << button->text().remove('&');
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"Да", "Нет", "Отмена"}));

  QMenu* menu = form->OknoSort->EditMenu();
  QStringList items;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) items << action->text().section('\t', 0, 0).remove('&');
  delete menu;
  EXPECT_EQ(items.size(), 7);
  for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
    EXPECT_FALSE(items.contains(english)) << english << " in " << items.join(" | ").toStdString();
}

}  // namespace
}  // namespace lexivor
