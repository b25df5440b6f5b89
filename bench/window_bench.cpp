// SPDX-License-Identifier: GPL-3.0-or-later
// The window's figures on the generated dictionary: a whole search as the user meets it (words
// and report in the pane and the pane painted), the longest gap in the event loop afterwards,
// select all + copy, Ctrl+End at once after a search, the edits of the whole million-line text
// a user can ask for (select all + a letter typed, select all + Delete, and undo of that), and
// the memory the full pane takes against the UTF-8 text it shows. Prints one "name: value"
// line a figure, medians over --runs repetitions.
//
// On the offscreen platform unless QT_QPA_PLATFORM names another: under a real X server
// (QT_QPA_PLATFORM=xcb) painting goes through X, and each timing waits for the server to have
// taken everything the program sent.
//
//   lexivor-window-bench [--runs N] [DICTIONARY]
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>

#include "alphabet.h"
#include "cp1251.h"
#include "program_start.h"
#include "query_classes.h"
#include "result_pane.h"
#include "sort_form.h"

namespace {

using lexivor::TSortForm;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Kilobytes of heap in use, mapped blocks included. The resident size would also count what
// the allocator keeps after a free (the search's temporary buffers), so it is not used.
long HeapKilobytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

int Row(const char* utf8Letter) { return lexivor::LetterIndex(static_cast<unsigned char>(lexivor::cp1251::Literal(utf8Letter)[0])); }

// A letter marked in a grid column through the grid's own handlers, its switch on first.
void Mark(TSortForm& form, QCheckBox* check, int column, const char* letter) {
  check->setChecked(true);
  form.MyTableSelectCell(column, Row(letter));
  form.MyTableMouseUp();
}

// The pane painted, and on a real window system the painting taken by the server.
void Painted(lexivor::ResultPane* pane) {
  pane->viewport()->repaint();
  QGuiApplication::sync();
}

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The time from the click on "Найти" to the painted pane, in milliseconds.
double TimedSearch(TSortForm& form) {
  QElapsedTimer clock;
  clock.start();
  form.PoiskKnopkaClick();
  QCoreApplication::processEvents();  // the pane's wrapping comes back once the window is idle
  Painted(form.OknoSort);
  return Ms(clock);
}

// A key pressed in the pane, until the pane is painted again.
double TimedKey(lexivor::ResultPane* pane, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
  QElapsedTimer clock;
  clock.start();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(pane, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(pane, &release);
  QCoreApplication::processEvents();
  Painted(pane);
  return Ms(clock);
}

// The edits of the whole text a user can ask for, on a pane full of a search's result: each
// from select all, then undone so the next starts from the same text.
struct WholeTextEdits {
  std::vector<double> typed, deleted, undone;
};
void EditWholeText(lexivor::ResultPane* pane, WholeTextEdits& edits) {
  pane->setFocus();
  pane->selectAll();
  edits.typed.push_back(TimedKey(pane, Qt::Key_Z, {}, QStringLiteral("я")));
  edits.undone.push_back(TimedKey(pane, Qt::Key_Z, Qt::ControlModifier));
  pane->selectAll();
  edits.deleted.push_back(TimedKey(pane, Qt::Key_Delete));
  edits.undone.push_back(TimedKey(pane, Qt::Key_Z, Qt::ControlModifier));
}

// The longest gap between two turns of the event loop in the next `ms` milliseconds.
double LongestGap(int ms) {
  QElapsedTimer clock, since;
  clock.start();
  since.start();
  double longest = 0;
  QTimer tick;
  tick.setInterval(0);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, static_cast<double>(since.nsecsElapsed()) / 1e6);
    since.restart();
    if (clock.elapsed() > ms) QCoreApplication::exit();
  });
  tick.start();
  QCoreApplication::exec();
  return longest;
}

// A new search, and at once Ctrl+End in the pane: the time until the last lines are painted.
double CtrlEndAfterSearch(TSortForm& form) {
  lexivor::ResultPane* pane = form.OknoSort;
  pane->Clear();
  TimedSearch(form);
  pane->setFocus();
  QElapsedTimer clock;
  clock.start();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QCoreApplication::sendEvent(pane, &press);
  Painted(pane);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void Print(const char* name, double value, const char* unit) { std::printf("%s: %.1f %s\n", name, value, unit); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lexivor::SetUpApplication();  // as the program starts, the heap's policy included
  int runs = 7;
  std::string dictionary = lexivor::bench::DictionaryPath();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else dictionary = a;
  }

  TSortForm form({dictionary});
  form.show();
  QCoreApplication::processEvents();
  lexivor::ResultPane* pane = form.OknoSort;

  // First letter С: about 110,000 forms.
  Mark(form, form.FirstCheck, 1, "с");
  std::vector<double> medium;
  for (int r = 0; r < runs; ++r) medium.push_back(TimedSearch(form));
  std::printf("words (first letter с): %ld\n", static_cast<long>(pane->lines()) - 14);
  Print("search, pane filled and painted (first letter с)", Median(medium), "ms");
  form.FirstCheck->setChecked(false);

  // Without ъ: nearly every form.
  Mark(form, form.NoCheck, 3, "ъ");
  std::vector<double> large, gaps, copies;
  WholeTextEdits edits;
  long paneKilobytes = 0, textBytes = 0;
  for (int r = 0; r < runs; ++r) {
    pane->Clear();
    LongestGap(300);
    const long before = HeapKilobytes();
    large.push_back(TimedSearch(form));
    gaps.push_back(LongestGap(3000));
    if (r == 0) paneKilobytes = HeapKilobytes() - before;
    textBytes = pane->length();
    QElapsedTimer clock;
    clock.start();
    pane->selectAll();
    pane->copy();
    copies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    pane->selectAll(false);
    QApplication::clipboard()->clear();
    EditWholeText(pane, edits);
  }
  std::printf("words (no ъ): %ld\n", static_cast<long>(pane->lines()) - 14);
  Print("search, pane filled and painted (no ъ)", Median(large), "ms");
  // The first of these finds the heap without the room a large pane needs, as a user's
  // first large search after the start does.
  Print("the first of these searches (no ъ)", large.front(), "ms");
  Print("longest event-loop gap in the 3 s after (no ъ)", Median(gaps), "ms");
  Print("select all + copy (no ъ)", Median(copies), "ms");
  Print("select all + a letter typed (no ъ)", Median(edits.typed), "ms");
  Print("select all + Delete (no ъ)", Median(edits.deleted), "ms");
  Print("undo of either (no ъ)", Median(edits.undone), "ms");
  Print("Ctrl+End right after a search, last lines painted (no ъ)", CtrlEndAfterSearch(form), "ms");
  Print("pane text (no ъ)", static_cast<double>(textBytes) / 1e6, "MB");
  Print("memory of the full pane (no ъ)", static_cast<double>(paneKilobytes) / 1e3, "MB");
  std::printf("memory / text: %.2f\n", paneKilobytes * 1000.0 / static_cast<double>(textBytes));
  return 0;
}
