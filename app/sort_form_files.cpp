// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a dictionary from the dialog or the command line, and saving it under a free
// ".poisk" name. A load that fails throws before anything of the window has changed; a
// save that fails throws before the status bar names the file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStatusBar>

#include "command_line.h"
#include "cp1251_text.h"
#include "dictionary_preload.h"
#include "dictionary_saver.h"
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

void TSortForm::OpenDictionary(const std::string& path) {
  engine_.LoadSlovar(path);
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
  auto preloaded = preload_ ? preload_->Take(engine_.SlovarFile) : std::nullopt;
  if (preloaded)
    engine_.SetSlovar(std::move(preloaded->list), preloaded->readAs);
  else
    engine_.LoadSlovar(engine_.SlovarFile);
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
  if (const auto cut = engine.Slovar->CutAtNul())
    notes << QStringLiteral("Чтение остановлено в строке %1 (нулевой байт), не прочитано байт: %2.")
                 .arg(cut->line)
                 .arg(cut->unreadBytes);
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
  for (QCheckBox* check : {FirstCheck, YesCheck, NoCheck, DlinaCheck, LastCheck}) check->setEnabled(true);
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
