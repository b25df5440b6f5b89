// SPDX-License-Identifier: GPL-3.0-or-later
// The program lexivor: the main window on the dictionary named by the command line, or,
// with --unregister, the removal of the ".poisk" registration and no window.
#include <QApplication>
#include <QCoreApplication>

#include "command_line.h"
#include "dictionary_preload.h"
#include "font_config_warm_up.h"
#include "heap_policy.h"
#include "program_arguments.h"
#include "program_start.h"
#include "running_mark.h"
#include "sort_form.h"
#include "unregister_command.h"

int main(int argc, char** argv) {
  if (lexivor::AsksToUnregister(lexivor::ProgramArguments(argc, argv))) {
    // No display is needed, nor may one be asked for: Qt Core alone.
    QCoreApplication application(argc, argv);
    return lexivor::RunUnregister();
  }
  // First of all, the dictionary's read starts beside Qt's start (Qt's own options, if any,
  // are still among the arguments here; the window then reads the file it names itself).
  lexivor::KeepLargeBlocksInHeap();
  // The installer and the uninstaller leave the files of a running program alone.
  lexivor::MarkProgramRunning();
  lexivor::DictionaryPreload preload(lexivor::DictionaryFromArguments(lexivor::ProgramArguments(argc, argv)));
  lexivor::FontConfigWarmUp fonts;
  QApplication application(argc, argv);
  lexivor::SetUpApplication();
  // Qt has taken its own options out of argv; the rest name the dictionary.
  lexivor::TSortForm SortForm(lexivor::ProgramArguments(argc, argv), nullptr, &preload);
  SortForm.show();
  return application.exec();
}
