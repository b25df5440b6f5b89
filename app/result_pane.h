// SPDX-License-Identifier: GPL-3.0-or-later
// The result pane OknoSort: a QScintilla editor set up to look and behave as a plain
// multi-line edit (no margins, no line numbers, no lexer, word wrap, editable), because a
// million result lines must be set, painted and copied in well under a second. Its text is
// UTF-8 with LF line ends.
#pragma once

#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <optional>
#include <string>

#include "line_widths.h"

class QMenu;

namespace lexivor {

class ResultPane : public QsciScintilla {
  Q_OBJECT
 public:
  explicit ResultPane(QWidget* parent = nullptr);

  /// Replaces the whole text by `utf8` and shows its beginning. The text is not undoable.
  /// Where a line is too wide for the pane, lines are wrapped from the moment the window is
  /// idle again, the visible ones first.
  void SetUtf8(const std::string& utf8);
  /// Appends `utf8` at the end without moving the caret or the view.
  void AppendUtf8(const std::string& utf8);
  /// Empties the pane.
  void Clear() { SetUtf8(std::string()); }

  /// The whole text.
  QString toPlainText() const { return text(); }
  /// Replaces the text as a user's paste of everything would, undoably.
  void setPlainText(const QString& text) { setText(text); }

  /// The font of the text; fonts given in pixels are handed to the editor, which works in
  /// points, at the screen's density.
  void SetTextFont(const QFont& font);

  /// The pane's paper (the memo's colour); kept in the palette's base colour as well.
  void SetPaper(const QColor& colour);

  /// The edit menu of the pane: undo, redo, cut, copy, paste, delete, select all, in the
  /// words of Qt's own text edits, so that Qt's translations apply to it.
  QMenu* EditMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  /// Tab, Shift+Tab and Ctrl+Tab move the focus, as in every other control of the window:
  /// the pane holds plain text, and an indent of every selected line would cost a million
  /// line edits.
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  class BulkChange;

  /// Word wrap on or off; the vertical scroll bar stays shown either way.
  void SetWrapping(bool on);
  /// Whether wrapping is off and will stay so (it is not due once the window is idle).
  bool Unwrapped() const { return wrapMode() == WrapNone && !wrapLater_.isActive(); }
  /// The width lines may take before wrapping would change them, with an average
  /// character's width to spare.
  double Room() const;
  /// Whether a line between the two positions, whole lines, is too wide for the pane.
  bool HasTooWideLine(long from, long to) const;
  /// Switches wrapping on at once if such a line is too wide.
  void WrapIfTooWide(long from, long to);
  /// Leaves the keys of a plain text edit only: no line duplication, transposition, case
  /// change, indentation or zoom, which a source editor binds.
  void KeepPlainEditKeys();

  QTimer wrapLater_;
  std::optional<LineWidths> widths_;
  bool inBulkChange_ = false;
};

}  // namespace lexivor
