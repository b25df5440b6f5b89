// The application-wide settings of the program.
#include "program_start.h"

#include <QApplication>
#include <QIcon>

namespace lexivor {

void SetUpApplication() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/lexivor/icons/lexivor-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

}  // namespace lexivor
