// The program lexivor: the main window on the dictionary named by the command line.
#include <QApplication>
#include <QIcon>

#include "program_arguments.h"
#include "sort_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/lexivor/icons/lexivor-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  // Qt has taken its own options out of argv; the rest name the dictionary.
  lexivor::TSortForm SortForm(lexivor::ProgramArguments(argc, argv));
  SortForm.show();
  return application.exec();
}
