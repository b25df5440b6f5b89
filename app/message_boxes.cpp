// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes built on QMessageBox. Texts are shown as plain text: the messages hold "<",
// ">" and CR LF that must not be read as markup.
#include "message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace lexivor {
namespace {

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& informativeText = {}) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(informativeText);
  box.exec();
}

}  // namespace

QString ApplicationTitle(const QString& programPath) {
  // The extension starts at the last dot of the name, so "my.tool.exe" is "My.tool".
  QString name = QFileInfo(programPath).fileName();
  const qsizetype dot = name.lastIndexOf('.');
  if (dot >= 0) name.truncate(dot);
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

QString WithFullStop(const QString& message) { return message.endsWith('.') ? message : message + '.'; }

void ShowErrorBox(QWidget* parent, const QString& message) {
  Show(parent, QMessageBox::Critical, WithFullStop(message));
}

void ShowMessage(QWidget* parent, const QString& text, const QString& informativeText) {
  Show(parent, QMessageBox::NoIcon, text, informativeText);
}

}  // namespace lexivor
