// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes built on QMessageBox. Texts are shown as plain text: the messages hold "<",
// ">" and CR LF that must not be read as markup.
#include "message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace lexivor {
namespace {

// A box as narrow as a short message leaves its title bar too little room beside the frame's
// buttons, and a window manager cuts the title ("Le…or"); a spacer under the texts keeps the
// box as wide as the title in the frame's font, its icon and three buttons take.
void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width = MessageBoxWidthForTitle(box.windowTitle(), box.fontMetrics());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& informativeText = {}) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(informativeText);
  KeepTitleWhole(box);
  box.exec();
}

}  // namespace

int MessageBoxWidthForTitle(const QString& title, const QFontMetrics& metrics) {
  // The frame's icon and its three buttons: some 150 pixels at 96 dots per inch on Windows 10,
  // less under Wine and on Linux; the title's font is taken a fifth wider than the box's.
  constexpr int kFrameParts = 150;
  return metrics.horizontalAdvance(title) * 6 / 5 + kFrameParts;
}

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
