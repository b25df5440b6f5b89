// SPDX-License-Identifier: GPL-3.0-or-later
// The program lexivor: the main window on the dictionary named by the command line, or,
// with --unregister, the removal of the ".poisk" registration and no window.
#include <QApplication>
#include <QCoreApplication>
#include <optional>
#include <vector>

#include "command_line.h"
#include "dictionary_preload.h"
#include "font_config_warm_up.h"
#include "heap_policy.h"
#include "program_arguments.h"
#include "program_start.h"
#include "running_mark.h"
#include "sort_form.h"
#include "unregister_command.h"
#include "window_scale.h"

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
  // Qt takes its own options out of the arguments it is given, and a second start needs them.
  const std::vector<char*> given(argv, argv + argc + 1);
  std::vector<char*> arguments = given;
  int count = argc;
  std::optional<QApplication> application(std::in_place, count, arguments.data());
  if (const double factor = lexivor::FittingScaleFactor()) {
    // The screen's free area cannot hold the window at the system's scale: a smaller one.
    application.reset();
    const QByteArray chosen = qgetenv("QT_SCALE_FACTOR");
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
    arguments = given;
    count = argc;
    application.emplace(count, arguments.data());
    // Programs started from the window get the user's own setting.
    wasSet ? qputenv("QT_SCALE_FACTOR", chosen) : qunsetenv("QT_SCALE_FACTOR");
  }
  lexivor::SetUpApplication();
  // Qt has taken its own options out of the arguments; the rest name the dictionary.
  lexivor::TSortForm SortForm(lexivor::ProgramArguments(count, arguments.data()), nullptr, &preload);
  SortForm.show();
  return application->exec();
}
