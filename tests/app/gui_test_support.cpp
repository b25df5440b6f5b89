// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the window with QTest events and answering its modal boxes from a timer.
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <fstream>

#include "gradient_tool_bar.h"
#include "letter_grid.h"

namespace lexivor::test {

std::string DataFile(const std::string& name) { return std::string(LEXIVOR_DATA_DIR) + "/" + name; }

QString WithoutTime(QString text) {
  static const QRegularExpression time("^ => \\d\\d м\\. \\d\\d с\\. \\d\\d\\d? мс$", QRegularExpression::MultilineOption);
  return text.replace(time, " => (time)");
}

std::unique_ptr<TSortForm> ShowForm(std::vector<std::string> arguments) {
  auto form = std::make_unique<TSortForm>(std::move(arguments));
  form->show();
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return form;
}

namespace {

QPoint CellCentre(TSortForm& form, int column, int row) {
  return form.MyTable->visualRect(form.MyTable->model()->index(row, column)).center();
}

}  // namespace

void ClickCell(TSortForm& form, int column, int row, Qt::MouseButton button) {
  QTest::mouseClick(form.MyTable->viewport(), button, {}, CellCentre(form, column, row));
}

void DoubleClickCell(TSortForm& form, int column, int row) {
  // Through the window system, which makes the second press of the pair a double click.
  const QPoint at = form.MyTable->viewport()->mapTo(&form, CellCentre(form, column, row));
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, at);
}

void Click(QWidget* widget, Qt::MouseButton button) { QTest::mouseClick(widget, button, {}, widget->rect().center()); }

void Type(QWidget* target, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void KeyClickThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

void KeyPressThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(window->windowHandle(), key, modifiers);
}

void KeyReleaseThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyRelease(window->windowHandle(), key, modifiers);
}

QStringList UseToolBarMenu(TSortForm& form, const QString& title, QAction* item) {
  QToolButton* button = nullptr;
  for (QToolButton* b : form.MyToolBar->findChildren<QToolButton*>())
    if (WithoutAccelerator(b->text()) == title) button = b;
  EXPECT_TRUE(button) << title.toStdString();
  if (!button) return {};
  QStringList seen;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) seen << (action->isChecked() ? "✔ " : "") + WithoutAccelerator(action->text());
    if (!item) {
      menu->close();
      return;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseRelease(button, Qt::LeftButton);
  QTest::qWait(20);
  return seen;
}

void ChooseFromList(QWidget* widget, const QString& text) {
  auto* box = qobject_cast<QComboBox*>(widget);
  ASSERT_TRUE(box);
  Click(box);
  ASSERT_TRUE(box->view()->isVisible()) << "the list did not open";
  const int row = box->findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  QAbstractItemView* list = box->view();
  list->scrollTo(list->model()->index(row, 0));
  const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
  // A release that comes within a double-click time of the opening is taken for the end
  // of the opening click and chooses nothing; a user's choosing click comes later.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();  // what follows the click in the event loop
}

BoxAnswerer::BoxAnswerer(QWidget* mainWindow, Closer close) : mainWindow_(mainWindow), close_(std::move(close)) {
  if (!close_) {
    close_ = [](QMessageBox* box) {
      ASSERT_EQ(box->buttons().size(), 1);
      QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    };
  }
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(10);
}

BoxAnswerer::~BoxAnswerer() {
  // A box still open now would block the next test; let the timer get to it.
  QTest::qWait(30);
  timer_.stop();
}

void BoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || box == handled_ || !box->isVisible()) return;
  handled_ = box;
  SeenBox seen;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.informativeText = box->informativeText();
  seen.icon = box->icon();
  seen.width = box->width();
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  seen.mainWindowOnScreen = mainWindow_ && mainWindow_->windowHandle() && mainWindow_->windowHandle()->isVisible();
  seen_.push_back(seen);
  close_(box);
}

void BoxAnswerer::PressEnterInBox(QMessageBox* box) { QTest::keyPress(box->windowHandle(), Qt::Key_Return); }

FileDialogAnswerer::FileDialogAnswerer(QString path, std::function<void()> beforeAnswer)
    : path_(std::move(path)), beforeAnswer_(std::move(beforeAnswer)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(10);
}

FileDialogAnswerer::~FileDialogAnswerer() { timer_.stop(); }

void FileDialogAnswerer::Poll() {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (!dialog || answered_ || !dialog->isVisible()) return;
  answered_ = true;
  title_ = dialog->windowTitle();
  filters_ = dialog->nameFilters();
  if (beforeAnswer_) beforeAnswer_();
  if (path_.isEmpty()) {
    dialog->reject();
    return;
  }
  // As a user types the name into the dialog's name field and presses its button.
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_TRUE(name) << "the file dialog has no name field";
  name->setText(path_);
  QMetaObject::invokeMethod(dialog, "accept");
}

TempFolder::TempFolder() {
  QTemporaryDir dir(QDir::tempPath() + "/lexivor-gui-XXXXXX");
  dir.setAutoRemove(false);
  path_ = dir.path().toStdString();
}

TempFolder::~TempFolder() { QDir(QString::fromStdString(path_)).removeRecursively(); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

DesktopFolders::DesktopFolders() : old_data_(qgetenv("XDG_DATA_HOME")), old_config_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder_.File("data")));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder_.File("config")));
}

DesktopFolders::~DesktopFolders() {
  qputenv("XDG_DATA_HOME", old_data_);
  qputenv("XDG_CONFIG_HOME", old_config_);
}

}  // namespace lexivor::test
