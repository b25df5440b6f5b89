// The program lexivor: the main window on the dictionary named by the command line.
#include <QApplication>

#include "program_arguments.h"
#include "program_start.h"
#include "sort_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  lexivor::SetUpApplication();
  // Qt has taken its own options out of argv; the rest name the dictionary.
  lexivor::TSortForm SortForm(lexivor::ProgramArguments(argc, argv));
  SortForm.show();
  return application.exec();
}
