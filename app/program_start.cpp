// The application-wide settings of the program. Qt's Russian translations are built into
// the program as a resource, so they are there on every system, Windows included.
#include "program_start.h"

#include "heap_policy.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

namespace lexivor {

void SetUpApplication() {
  KeepLargeBlocksInHeap();

  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/lexivor/icons/lexivor-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);

  // Dates, sizes and file types in the dialogs follow the default locale.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* russian = new QTranslator(qApp);
  if (russian->load(QStringLiteral(":/lexivor/translations/qtbase_ru.qm")))
    QCoreApplication::installTranslator(russian);
}

}  // namespace lexivor
