// SPDX-License-Identifier: GPL-3.0-or-later
// The pane's set-up mirrors the plain multi-line edit: everything QScintilla adds for source
// code (margins, folding, lexer, caret line, brace matching) stays off. The text lives in a
// document without style bytes, since nothing is ever styled: a million-line pane then
// takes little more memory than its text.
#include "result_pane.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <QResizeEvent>
#include <cstdint>

namespace lexivor {

ResultPane::ResultPane(QWidget* parent) : QsciScintilla(parent) {
  // A document of text alone in place of the styled one the editor starts with: nothing is
  // ever styled, and a styled document keeps a byte of style for every byte of text. The
  // editor hands the new document back as a long, which holds a pointer only where long is
  // as wide (not on 64-bit Windows, which keeps the styled document).
  if constexpr (sizeof(long) >= sizeof(void*)) {
    const long plain = SendScintilla(SCI_CREATEDOCUMENT, 0UL, static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, plain);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, plain);  // the editor holds its own reference now
  }
  wrapLater_.setSingleShot(true);
  wrapLater_.setInterval(0);
  connect(&wrapLater_, &QTimer::timeout, this, [this] { SetWrapping(true); });
  setUtf8(true);
  setEolMode(EolUnix);
  for (int margin = 0; margin < 5; ++margin) setMarginWidth(margin, 0);
  setFolding(NoFoldStyle);
  setCaretLineVisible(false);
  setBraceMatching(NoBraceMatch);
  setAutoIndent(false);
  SendScintilla(SCI_SETHSCROLLBAR, 0UL);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 0UL);
  SendScintilla(SCI_SETEXTRAASCENT, 0UL);
  setWrapVisualFlags(WrapFlagNone);
  KeepPlainEditKeys();
  SetWrapping(false);
  widths_.emplace(font());
  // The user's own edits can make a line too wide: typing, pasting, joining two lines.
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type, const char*, int length) {
    if (inBulkChange_ || !Unwrapped()) return;
    if (type & SC_MOD_INSERTTEXT) WrapIfTooWide(position, position + length);
    else if (type & SC_MOD_DELETETEXT) WrapIfTooWide(position, position);
  });
}

double ResultPane::Room() const {
  const long margins = SendScintilla(SCI_GETMARGINLEFT) + SendScintilla(SCI_GETMARGINRIGHT);
  return viewport()->width() - static_cast<double>(margins) - widths_->AverageCharWidth();
}

bool ResultPane::HasTooWideLine(long from, long to) const {
  const long first = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, from));
  const long last = SendScintilla(SCI_GETLINEENDPOSITION, SendScintilla(SCI_LINEFROMPOSITION, to));
  std::string lines(static_cast<size_t>(last - first) + 1, '\0');  // room for the editor's closing NUL
  SendScintilla(SCI_GETTEXTRANGE, first, last, lines.data());
  lines.pop_back();
  return widths_->AnyWider(lines, Room());
}

void ResultPane::WrapIfTooWide(long from, long to) {
  if (HasTooWideLine(from, to)) SetWrapping(true);
}

void ResultPane::KeepPlainEditKeys() {
  static constexpr QsciCommand::Command kSourceEditorCommands[] = {
      QsciCommand::Tab,           QsciCommand::Backtab,           QsciCommand::LineCopy,
      QsciCommand::LineCut,       QsciCommand::LineDelete,        QsciCommand::LineTranspose,
      QsciCommand::SelectionDuplicate, QsciCommand::SelectionLowerCase, QsciCommand::SelectionUpperCase,
      QsciCommand::ZoomIn,        QsciCommand::ZoomOut,           QsciCommand::EditToggleOvertype,
  };
  for (QsciCommand::Command command : kSourceEditorCommands)
    if (QsciCommand* bound = standardCommands()->find(command)) {
      bound->setKey(0);
      bound->setAlternateKey(0);
    }
}

bool ResultPane::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QsciScintilla::event(event);
}

// The editor keeps the focus on Tab while it is editable; the pane passes it on as a plain
// edit does.
bool ResultPane::focusNextPrevChild(bool next) { return QAbstractScrollArea::focusNextPrevChild(next); }

void ResultPane::resizeEvent(QResizeEvent* event) {
  QsciScintilla::resizeEvent(event);
  // Only a narrower or wider pane can make a line too wide; the whole text is read for it.
  if (event->size().width() != event->oldSize().width() && Unwrapped()) WrapIfTooWide(0, length());
}

void ResultPane::SetWrapping(bool on) {
  setWrapMode(on ? WrapWord : WrapNone);
  // QScintilla keeps the layout of every line of a wrapped document (SC_CACHE_DOCUMENT): a
  // million layouts, about 100 bytes a line, and every change walks through all of them.
  // The layouts of one page are enough to wrap and paint lines as short as these.
  SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
  // Setting the wrap mode hands the scroll bars back to QScintilla, which shows the vertical
  // one only when needed; the pane shows it always, as the edit it replaces did.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A change made by the program, not the user: it is not undoable, and the editor's change
// notifications are off while it is made unless an assistive technology listens. QScintilla
// answers each of them by converting the inserted or deleted text to a QString and counting
// the characters in front of it, which for a million lines costs more than the change
// itself. textChanged() is sent once when the change is done.
class ResultPane::BulkChange {
 public:
  explicit BulkChange(ResultPane& pane) : pane_(pane) {
    pane_.inBulkChange_ = true;
    pane_.SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    if (!QAccessible::isActive()) pane_.SendScintilla(SCI_SETMODEVENTMASK, 0UL);
  }
  ~BulkChange() {
    pane_.SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MODEVENTMASKALL));
    pane_.SendScintilla(SCI_EMPTYUNDOBUFFER);
    pane_.SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    pane_.inBulkChange_ = false;
    emit pane_.textChanged();
  }
  BulkChange(const BulkChange&) = delete;
  BulkChange& operator=(const BulkChange&) = delete;

 private:
  ResultPane& pane_;
};

void ResultPane::SetUtf8(const std::string& utf8) {
  // Wrapping lays out every line, a million of them in seconds, and a caret moved beyond the
  // lines wrapped so far waits for all of them; so wrapping is on only when a line is too
  // wide for the pane, which words never are. When one is, wrapping while the text goes in
  // would wrap every line at once, and every change made to a wrapped document of a million
  // lines costs as much again. So wrapping is off while the text and whatever the same
  // handler appends go in, and comes back once the window is idle: then the visible lines
  // are wrapped at once and the others a piece at a time.
  SetWrapping(false);
  wrapLater_.stop();
  {
    const BulkChange bulk(*this);
    SendScintilla(SCI_SETTEXT, uintptr_t{0}, utf8.c_str());  // uintptr_t: the text overload on every platform
    SendScintilla(SCI_GOTOPOS, 0UL);
  }
  if (widths_->AnyWider(utf8, Room())) wrapLater_.start();
}

void ResultPane::AppendUtf8(const std::string& utf8) {
  const long lastLineStart = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_GETLINECOUNT) - 1);
  {
    const BulkChange bulk(*this);
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.c_str());
  }
  // The appended text continues the last line.
  if (Unwrapped() && HasTooWideLine(lastLineStart, length())) wrapLater_.start();
}

void ResultPane::SetTextFont(const QFont& font) {
  QFont inPoints = font;
  if (font.pixelSize() > 0) inPoints.setPointSizeF(font.pixelSize() * 72.0 / logicalDpiY());
  setFont(inPoints);
  widths_.emplace(inPoints);
  if (Unwrapped()) WrapIfTooWide(0, length());
}

void ResultPane::SetPaper(const QColor& colour) {
  setPaper(colour);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, colour);
  setPalette(palette);
}

QMenu* ResultPane::EditMenu() {
  // The texts of Qt's own text edits: qtbase's translations have them, QScintilla's have no
  // Russian.
  const auto text = [](const char* source, QKeySequence::StandardKey key) {
    QString caption = QCoreApplication::translate("QWidgetTextControl", source);
    const QKeySequence shortcut(key);
    if (!shortcut.isEmpty()) caption += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
    return caption;
  };
  const bool selected = hasSelectedText();
  auto* menu = new QMenu(this);
  menu->setObjectName("EditMenu");
  menu->addAction(text("&Undo", QKeySequence::Undo), this, &QsciScintilla::undo)->setEnabled(isUndoAvailable());
  menu->addAction(text("&Redo", QKeySequence::Redo), this, &QsciScintilla::redo)->setEnabled(isRedoAvailable());
  menu->addSeparator();
  menu->addAction(text("Cu&t", QKeySequence::Cut), this, &QsciScintilla::cut)->setEnabled(selected);
  menu->addAction(text("&Copy", QKeySequence::Copy), this, &QsciScintilla::copy)->setEnabled(selected);
  menu->addAction(text("&Paste", QKeySequence::Paste), this, &QsciScintilla::paste)
      ->setEnabled(SendScintilla(SCI_CANPASTE) != 0);
  menu->addAction(text("Delete", QKeySequence::UnknownKey), this, &QsciScintilla::removeSelectedText)->setEnabled(selected);
  menu->addSeparator();
  menu->addAction(text("Select All", QKeySequence::SelectAll), this, [this] { selectAll(); })->setEnabled(length() > 0);
  return menu;
}

void ResultPane::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = EditMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace lexivor
