// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide settings of the program. Qt's Russian translations are built into
// the program as a resource, so they are there on every system, Windows included.
#include "program_start.h"

#include "fonts.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace lexivor {
namespace {

// Texts of Qt's that its Russian translation lacks: the kinds of entry the file dialogs show
// in their "Тип" column for what is not a file (a file's kind comes from the MIME database,
// in the default locale's language).
class MissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
    struct Text {
      const char* context;
      const char* source;
      const char* russian;
    };
    static constexpr Text kTexts[] = {
        {"QAbstractFileIconProvider", "Drive", "Диск"},
        {"QAbstractFileIconProvider", "File", "Файл"},
        {"QAbstractFileIconProvider", "File Folder", "Папка с файлами"},
        {"QAbstractFileIconProvider", "Folder", "Папка"},
        {"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
        {"QAbstractFileIconProvider", "Alias", "Ярлык"},
        {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
    };
    for (const Text& text : kTexts)
      if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
        return QString::fromUtf8(text.russian);
    return {};
  }
};

}  // namespace

void SetUpApplication() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/lexivor/icons/lexivor-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);

  // Dialogs, message boxes and menus in the window's font: where the system's own is a
  // serif (Wine without Tahoma) they would otherwise differ from the window.
  QApplication::setFont(fonts::WindowFont());

  // Dates, sizes and file types in the dialogs follow the default locale.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* russian = new QTranslator(qApp);
  if (russian->load(QStringLiteral(":/lexivor/translations/qtbase_ru.qm")))
    QCoreApplication::installTranslator(russian);
  QCoreApplication::installTranslator(new MissingQtTexts(qApp));
}

}  // namespace lexivor
