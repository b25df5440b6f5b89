// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a dictionary from the dialog or the command line, and saving it under a free
// ".poisk" name. A load that fails throws before anything of the window has changed; a
// save that fails throws before the status bar names the file. The file is read on a thread
// of its own while the window waits with its event loop turning.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "busy_cursor.h"

#include "command_line.h"
#include "cp1251_text.h"
#include "dictionary_preload.h"
#include "dictionary_saver.h"
#include "file_dialog_columns.h"
#include "file_type_registration.h"
#include "short_file_name.h"
#include "sort_form.h"
#include "unique_file_name.h"

namespace lexivor {
namespace {

const QString kDefaultExtension = QStringLiteral(".poisk");

// A dialog's path as the file functions take it: the system's separators ("\\" on Windows,
// where the free-name rules look for them) in the system's 8-bit encoding.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

// The dialogs are made on first use: making one lists the working folder and reads the MIME
// database, which would delay the window's first appearance.
QFileDialog* TSortForm::OpenFileDialog() {
  if (OpenFile) return OpenFile;
  OpenFile = new QFileDialog(this, QStringLiteral("Укажите текстовый файл со словарем"));
  OpenFile->setObjectName("OpenFile");
  OpenFile->setAcceptMode(QFileDialog::AcceptOpen);
  OpenFile->setFileMode(QFileDialog::ExistingFile);
  OpenFile->setNameFilters({QStringLiteral("Текстовые файлы (*.txt)"), QStringLiteral("Словари для Lexivor (*.poisk)")});
  WriteColumnsInDefaultLocale(OpenFile);
  return OpenFile;
}

QFileDialog* TSortForm::SaveFileDialog() {
  if (SaveFile) return SaveFile;
  SaveFile = new QFileDialog(this, QStringLiteral("Сохранить как словарь для Lexivor "));
  SaveFile->setObjectName("SaveFile");
  SaveFile->setAcceptMode(QFileDialog::AcceptSave);
  SaveFile->setFileMode(QFileDialog::AnyFile);
  SaveFile->setNameFilters({QStringLiteral("Словари для Lexivor (*.poisk)")});
  SaveFile->setDefaultSuffix(QStringLiteral("poisk"));
  SaveFile->setOption(QFileDialog::DontConfirmOverwrite);
  // Where the platform's own save dialogs start: the user's documents (started from the
  // Start menu, the working folder is the program's, which its uninstaller removes). Later
  // saves of the run start where the last one went, as the dialog stays.
  SaveFile->setDirectory(DocumentsFolder());
  WriteColumnsInDefaultLocale(SaveFile);
  return SaveFile;
}

bool TSortForm::ExecFileDialog(QFileDialog* dialog) {
  const bool accepted = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  // Enter in the name field's completion list accepts the dialog while the list is still
  // open; left so, it would stay over the window and take the next click for closing itself.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  return accepted;
}

void TSortForm::SetSlovarFile(const std::string& path) { engine_.SlovarFile = path; }

void TSortForm::OpenKnopkaClick() {
  if (!ExecFileDialog(OpenFileDialog())) return;
  OpenDictionary(LocalPath(OpenFile->selectedFiles().first()));
}

// The commands that would read a file, search or replace the list are disabled while a
// file is read; the conditions stay editable. A command whose click started the read keeps
// the focus, unless the user has put it elsewhere meanwhile.
class TSortForm::Reading {
 public:
  explicit Reading(TSortForm& form) : form_(form), focus_(QApplication::focusWidget()) {
    // Only what is enabled now is disabled, and only that enabled again: a hidden action
    // reads as disabled, and disabling it would keep it so once it shows.
    for (QWidget* command : {static_cast<QWidget*>(form.PoiskKnopka), static_cast<QWidget*>(form.OpenKnopka)})
      if (command->isEnabled()) widgets_.push_back(command);
    for (QAction* command : {form.MenuOpen, form.MenuSaveAs, form.N8->menuAction()})
      if (command->isEnabled()) actions_.push_back(command);
    for (QWidget* widget : widgets_) widget->setEnabled(false);
    for (QAction* action : actions_) action->setEnabled(false);
    movedTo_ = QApplication::focusWidget();
    form_.reading_ = true;
  }
  ~Reading() {
    form_.reading_ = false;
    for (QWidget* widget : widgets_) widget->setEnabled(true);
    for (QAction* action : actions_) action->setEnabled(true);
    if (focus_ && focus_ != movedTo_ && QApplication::focusWidget() == movedTo_ && focus_->isEnabled())
      focus_->setFocus();
    // A change made during the read searches now, on the list the read left.
    if (std::exchange(form_.livePending_, false)) form_.ConditionChanged();
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  TSortForm& form_;
  BusyCursor cursor_;
  std::vector<QWidget*> widgets_;
  std::vector<QAction*> actions_;
  QPointer<QWidget> focus_;
  QPointer<QWidget> movedTo_;
};

std::optional<DictionaryWords> TSortForm::WaitFor(BackgroundRead<DictionaryWords> read) {
  const Reading reading(*this);
  return read.Wait();
}

void TSortForm::OpenDictionary(const std::string& path) {
  std::optional<DictionaryWords> words = WaitFor(ReadAside(path));
  if (!words) return;  // the program is closing
  engine_.SetSlovar(std::move(words->list), words->readAs);
  SetSlovarFile(path);
  PoiskKnopka->setEnabled(true);
  ShowLoaded();
}

void TSortForm::RunFromFile() {
  if (arguments_.empty()) {
    SetSlovarFile("");
    return;
  }
  SetSlovarFile(DictionaryFromArguments(arguments_));
  // Before the window appears: an error is shown first, and the window then shows empty.
  auto preloaded = preload_ ? preload_->Take(engine_.SlovarFile) : std::nullopt;
  std::optional<DictionaryWords> words = WaitFor(preloaded ? std::move(*preloaded) : ReadAside(engine_.SlovarFile));
  if (!words) return;
  engine_.SetSlovar(std::move(words->list), words->readAs);
  PoiskKnopka->setEnabled(true);
  MenuSaveAs->setVisible(true);
  ShowLoaded();
}

namespace {

// How the file was read, where that is not the plain format: a UTF-8 list converted, a NUL
// byte that ended the text early. Shown over the panels for a while, as the status bar shows
// a passing message; the next search takes it away.
QString LoadNotes(const SearchEngine& engine) {
  QStringList notes;
  if (engine.SlovarEncoding == DictionaryEncoding::Utf8)
    notes << QStringLiteral("Файл в кодировке UTF-8: слова перекодированы в Windows-1251.");
  // A pipe or device is read no further than its NUL, so how much it held after it is unknown.
  if (const auto cut = engine.Slovar->CutAtNul())
    notes << (cut->restUnknown
                  ? QStringLiteral("Чтение остановлено в строке %1 (нулевой байт), остаток не прочитан.").arg(cut->line)
                  : QStringLiteral("Чтение остановлено в строке %1 (нулевой байт), не прочитано байт: %2.")
                        .arg(cut->line)
                        .arg(cut->unreadBytes));
  return notes.join(QStringLiteral("  "));
}

}  // namespace

void TSortForm::ShowLoaded() {
  if (const QString notes = LoadNotes(engine_); notes.isEmpty())
    StatusInfo->clearMessage();
  else
    StatusInfo->showMessage(notes, kLoadNotesShownMs);
  StatusPanel0->setText(FromCp1251(SlovarCountText(engine_.Slovar->size())));
  setWindowTitle(QStringLiteral("Поиск слов в словаре - ") + ShortFileName(QFile::decodeName(engine_.SlovarFile.c_str())) +
                 QStringLiteral(" - "));
  CheckLoadedBuiltInDictionary();
  if (checksEnabled_) return;
  // Every switch that needs no other is usable from the first dictionary on.
  for (Switch s : kSwitches)
    if (!RuleOf(s).needs) SwitchBox(s)->setEnabled(true);
  checksEnabled_ = true;
}

void TSortForm::MenuSaveAsClick() {
  // The type is registered first, every time, so that even a cancelled save leaves it.
  RegisterFileType();
  if (!ExecFileDialog(SaveFileDialog())) return;
  const std::string target = UniqueFileName(LocalPath(SaveFile->selectedFiles().first()), LocalPath(kDefaultExtension));
  const QString written = QFile::decodeName(target.c_str());
  SaveDictionary(written, *engine_.Slovar);
  // The name may be a numbered one the user never typed: the status bar says which it is,
  // over the panels for a while, as it tells how a dictionary was read.
  StatusInfo->showMessage(QStringLiteral("Словарь сохранён в файл «%1».").arg(QFileInfo(written).fileName()),
                          kSaveNoteShownMs);
}

}  // namespace lexivor
