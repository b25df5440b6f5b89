// SPDX-License-Identifier: GPL-3.0-or-later
// The window's figures on the generated dictionary: a whole search as the user meets it (words
// and report in the pane and the pane painted), the longest gap in the event loop afterwards,
// select all + copy, Ctrl+End at once after a search, the edits of the whole million-line text
// a user can ask for (select all + a letter typed, select all + Delete, and undo of that), and
// the memory the full pane takes against the UTF-8 text it shows, and the "5 букв" board's next
// guesses after a guess (the time until they are shown, and the longest gap in the event loop
// while they are ranked). Prints one "name: value" line a figure, medians over --runs
// repetitions.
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
#include "five_letters_board.h"
#include "games_dialog.h"
#include "heap_policy.h"
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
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

struct BoardFigures {
  std::vector<double> search, shown, gap;
  size_t left = 0;
};

// The board with one guess, слово with в yellow, searched from the dialog's "Найти": the time
// the search takes, the time until the best next guesses are shown, and the longest gap in
// the event loop from the search's end until then.
void BoardGuess(TSortForm& form, bool windowList, BoardFigures& figures) {
  form.MenuGamesClick();
  lexivor::GamesDialog* games = form.Games;
  games->WindowListCheck->setChecked(windowList);
  games->Board->Clear();
  games->Board->TypeGuess(lexivor::cp1251::Literal("слово"));
  for (Qt::Key key : {Qt::Key_1, Qt::Key_1, Qt::Key_1, Qt::Key_2, Qt::Key_1}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar('1' + (key - Qt::Key_1))));
    QCoreApplication::sendEvent(games->Board, &press);
  }
  QCoreApplication::processEvents();
  double longest = 0;
  QElapsedTimer clock, since;
  QEventLoop loop;
  QTimer tick;
  tick.setInterval(0);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, Ms(since));
    since.restart();
  });
  QObject::connect(games->Suggestions, &lexivor::GuessSuggestions::ranked, &loop, &QEventLoop::quit);
  clock.start();
  games->PoiskKnopka->click();
  figures.search.push_back(Ms(clock));
  since.start();
  tick.start();
  if (games->Suggestions->Running()) loop.exec();
  tick.stop();
  longest = std::max(longest, Ms(since));
  figures.shown.push_back(Ms(clock));
  figures.gap.push_back(longest);
  figures.left = form.StatusPanel1->text().section(QStringLiteral("- "), 1).toULongLong();  // "Результат поиска  - N"
}

void PrintBoard(const char* list, const BoardFigures& f) {
  std::printf("board after слово (%s): words left: %zu\n", list, f.left);
  std::printf("board after слово (%s): search: %.1f ms\n", list, Median(f.search));
  std::printf("board after слово (%s): next guesses shown: %.1f ms\n", list, Median(f.shown));
  std::printf("board after слово (%s): longest event-loop gap until shown: %.1f ms\n", list, Median(f.gap));
}

// "Искать сразу" on, ъ marked absent, then 20 clicks on the absence column 25 ms apart (faster
// than anyone clicks, so that each comes while the last one's words are going into the pane):
// ten more letters marked absent and taken back in the same order, so that the last click
// leaves "no ъ", nearly every form. The time from the last click until the pane shows its
// result, words and report; the longest gap in the event loop from the first click until then;
// and how many searches the clicks made.
struct LiveFigures {
  std::vector<double> shown, gap, searches;
};
void LiveClicks(TSortForm& form, LiveFigures& figures) {
  static const char* const kLetters[] = {"ё", "ф", "щ", "э", "ю", "ц", "ш", "х", "ж", "ч"};
  std::vector<int> rows;
  for (int pass = 0; pass < 2; ++pass)
    for (const char* letter : kLetters) rows.push_back(Row(letter));
  QEventLoop loop;
  form.MenuLiveSearch->setChecked(true);
  auto settled = QObject::connect(&form, &TSortForm::resultShown, &loop, &QEventLoop::quit);
  Mark(form, form.NoCheck, 3, "ъ");
  loop.exec();
  QObject::disconnect(settled);
  LongestGap(300);

  size_t clicked = 0;
  int searches = 0;
  bool lastSearched = false;
  double longest = 0;
  QElapsedTimer sinceLast, since;
  QTimer clicker, tick;
  clicker.setInterval(25);
  tick.setInterval(0);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, Ms(since));
    since.restart();
  });
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    form.MyTableSelectCell(3, rows[clicked]);
    form.MyTableMouseUp();
    if (++clicked < rows.size()) return;
    clicker.stop();
    sinceLast.start();
  });
  auto counted = QObject::connect(&form, &TSortForm::searchRun, [&] {
    ++searches;
    lastSearched = clicked == rows.size();
  });
  auto shown = QObject::connect(&form, &TSortForm::resultShown, [&] {
    if (!lastSearched) return;
    Painted(form.OknoSort);
    figures.shown.push_back(Ms(sinceLast));
    loop.quit();
  });
  since.start();
  tick.start();
  clicker.start();
  loop.exec();
  tick.stop();
  QObject::disconnect(counted);
  QObject::disconnect(shown);
  figures.gap.push_back(std::max(longest, Ms(since)));
  figures.searches.push_back(searches);
  form.NoCheck->setChecked(false);
  form.MenuLiveSearch->setChecked(false);
}

void Print(const char* name, double value, const char* unit) { std::printf("%s: %.1f %s\n", name, value, unit); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  lexivor::KeepLargeBlocksInHeap();  // as the program starts
  QApplication app(argc, argv);
  lexivor::SetUpApplication();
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

  form.NoCheck->setChecked(false);
  LiveFigures live;
  for (int r = 0; r < runs; ++r) LiveClicks(form, live);
  std::printf("live, 20 clicks: words of the last: %ld\n", static_cast<long>(pane->lines()) - 14);
  Print("live, 20 clicks: searches run", Median(live.searches), "");
  Print("live, 20 clicks: last click's result shown", Median(live.shown), "ms");
  Print("live, 20 clicks: longest event-loop gap", Median(live.gap), "ms");

  BoardFigures nouns, forms;
  for (int r = 0; r < runs; ++r) BoardGuess(form, false, nouns);
  for (int r = 0; r < runs; ++r) BoardGuess(form, true, forms);
  PrintBoard("nouns", nouns);
  PrintBoard("window's list", forms);
  return 0;
}
