// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving the main window as a user does: a shown window, clicks on grid
// cells, typed text, keys sent through the window system, and modal boxes answered while
// the code under test waits in them, with their title, text and icon kept for checking.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sort_form.h"

class QWidget;

/// QStrings in test messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace lexivor::test {

/// A menu's or an item's caption as shown, without the `&` that marks its accelerator.
inline QString WithoutAccelerator(QString caption) { return caption.remove('&'); }

/// Path of a file under data/.
std::string DataFile(const std::string& name);

/// A pane's or the tool's text with the report's time line as " => (time)", which two runs
/// need not share.
QString WithoutTime(QString text);

/// A window made with these command-line arguments, shown and active, its first show done
/// (a BoxAnswerer alive meanwhile answers the boxes of the first show).
std::unique_ptr<TSortForm> ShowForm(std::vector<std::string> arguments = {});

/// A left click (press and release) on grid cell (column, row).
void ClickCell(TSortForm& form, int column, int row, Qt::MouseButton button = Qt::LeftButton);
/// A double click on a grid cell: press, release, press (the double click), release.
void DoubleClickCell(TSortForm& form, int column, int row);
/// A mouse click on a widget's centre.
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);

/// Types each character of `text` into the focused widget of `target`, as key events.
void Type(QWidget* target, const QString& text);

/// Presses and releases `key` through the window system of `window`'s native window, so
/// that the window's key preview sees it as it sees a real key.
void KeyClickThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void KeyPressThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void KeyReleaseThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Opens the menu `title` from the tool bar as a user does and, while it is open, reads its
/// items and clicks `item` (or closes the menu when it is null). Returns the items' captions
/// without their accelerator marks, with "✔ " in front of a checked one.
QStringList UseToolBarMenu(TSortForm& form, const QString& title, QAction* item);

/// Chooses item `text` from a combo box by opening its list and clicking the item.
void ChooseFromList(QWidget* comboBox, const QString& text);

/// What a modal message box showed.
struct SeenBox {
  QString title;
  QString text;
  QString informativeText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;          ///< button texts
  int width = 0;                ///< of the box without its frame
  bool mainWindowOnScreen = false;  ///< whether the watched window was on the screen then
};

/// Answers every modal message box that opens while it lives: records it, then closes it
/// the way `close` does (by default a click on its only button).
class BoxAnswerer {
 public:
  using Closer = std::function<void(QMessageBox*)>;
  explicit BoxAnswerer(QWidget* mainWindow = nullptr, Closer close = {});
  ~BoxAnswerer();

  const std::vector<SeenBox>& Seen() const { return seen_; }

  /// Closes a box by pressing Enter in it (the release is left to the test).
  static void PressEnterInBox(QMessageBox* box);

 private:
  void Poll();

  QPointer<QWidget> mainWindow_;
  Closer close_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
  QPointer<QMessageBox> handled_;
};

/// Answers the next file dialog by choosing `path` (empty: cancels it); returns whether a
/// dialog came. `beforeAnswer`, when given, runs once the dialog is up, just before it is
/// answered: what the program did before opening it is done by then.
class FileDialogAnswerer {
 public:
  explicit FileDialogAnswerer(QString path, std::function<void()> beforeAnswer = {});
  ~FileDialogAnswerer();
  bool Answered() const { return answered_; }
  QString Title() const { return title_; }
  QStringList Filters() const { return filters_; }

 private:
  void Poll();

  QString path_;
  std::function<void()> beforeAnswer_;
  QTimer timer_;
  bool answered_ = false;
  QString title_;
  QStringList filters_;
};

/// A temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  std::string Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Writes `bytes` to `path`.
void WriteFile(const std::string& path, const std::string& bytes);

/// The desktop's data and configuration folders pointed at a temporary folder while it
/// lives, so that a save, which registers the file type, never touches the user's own.
class DesktopFolders {
 public:
  DesktopFolders();
  ~DesktopFolders();
  std::string DataFolder() const { return folder_.File("data"); }
  std::string Data(const std::string& name) const { return folder_.File("data/" + name); }
  std::string Config(const std::string& name) const { return folder_.File("config/" + name); }

 private:
  TempFolder folder_;
  QByteArray old_data_, old_config_;
};

}  // namespace lexivor::test
