// SPDX-License-Identifier: GPL-3.0-or-later
// Files that hold a read for as long as they like — a FIFO no program writes to — named on
// the command line, chosen in the open dialog or read again by a search: the window goes on
// turning its event loop meanwhile, its commands that read or search disabled, and comes up
// or stays usable once the read ends. Each test has a writer of its own on a thread that
// ends a read the window would otherwise wait for for ever, so that a fault fails the test
// rather than hangs it. FIFOs are a POSIX matter.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "gui_test_support.h"
#include "result_pane.h"

namespace lexivor {
namespace {

using namespace std::chrono_literals;
using test::BoxAnswerer;
using test::DataFile;
using test::FileDialogAnswerer;
using test::TempFolder;

// A FIFO and the one program that may write to it: told to (Write) or, at the latest after
// `patience`, of its own accord, so that a window that waits in the read on its own thread
// is let go.
class Fifo {
 public:
  explicit Fifo(const TempFolder& folder, std::string words = {}, std::chrono::seconds patience = 15s)
      : path_(folder.File("fifo.txt")), words_(std::move(words)) {
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    writer_ = std::thread([this, patience] {
      std::unique_lock lock(mutex_);
      told_.wait_for(lock, patience, [this] { return write_; });
      // Without blocking: with no reader there is nothing to let go.
      const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) return;
      if (write_ && !words_.empty()) EXPECT_EQ(::write(fd, words_.data(), words_.size()), ssize_t(words_.size()));
      close(fd);
    });
  }
  ~Fifo() {
    Write();
    writer_.join();
  }
  const std::string& Path() const { return path_; }
  /// The writer opens the FIFO, writes the words and closes it.
  void Write() {
    const std::lock_guard lock(mutex_);
    write_ = true;
    told_.notify_one();
  }

 private:
  std::string path_;
  std::string words_;
  std::mutex mutex_;
  std::condition_variable told_;
  bool write_ = false;
  std::thread writer_;
};

// Ticks of the event loop of the window's thread.
class Ticks {
 public:
  Ticks() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { ++count_; });
    timer_.start(20);
  }
  int Count() const { return count_; }

 private:
  QTimer timer_;
  int count_ = 0;
};

const std::string kTwoWords = "\xEA\xEE\xF2\r\n\xE4\xEE\xEC\r\n";  // кот, дом

// Started with a FIFO on its command line that no program writes to, the program showed no
// window at all, its thread held in the open.
TEST(ReadingAside, AFifoWithNoWriterOnTheCommandLineIsRefusedAndTheWindowStillComesUp) {
  TempFolder folder;
  Fifo fifo(folder);
  auto form = std::make_unique<TSortForm>(std::vector<std::string>{fifo.Path()});
  Ticks ticks;
  int ticksAtBox = -1;
  BoxAnswerer answerer(form.get(), [&](QMessageBox* box) {
    ticksAtBox = ticks.Count();
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
  });
  form->show();
  ASSERT_EQ(answerer.Seen().size(), 1u) << "the read was not refused before the writer's patience ran out";
  const test::SeenBox& box = answerer.Seen()[0];
  EXPECT_FALSE(box.mainWindowOnScreen) << "the box of the command line's file comes before the window";
  EXPECT_GT(ticksAtBox, 1) << "the event loop did not turn while the FIFO was read";
  // The frame names the file; the reason after it is Russian.
  const QString frame = QString::fromStdString("Cannot open file \"" + fifo.Path() + "\". ");
  ASSERT_TRUE(box.text.startsWith(frame)) << box.text.toStdString();
  EXPECT_TRUE(box.text.mid(frame.size()).contains(QRegularExpression("^[^A-Za-z]*[А-Яа-я][^A-Za-z]*$")))
      << box.text.toStdString();
  EXPECT_TRUE(form->windowHandle()->isVisible());
  EXPECT_EQ(form->Engine().Slovar->size(), 0u);
  EXPECT_FALSE(form->PoiskKnopka->isEnabled());
  EXPECT_TRUE(form->OpenKnopka->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Chosen in the open dialog, a FIFO stopped the window repainting until a program wrote to
// it: now the window repaints and takes clicks on its conditions, with "Найти" and the open
// commands disabled and the busy cursor shown, and loads what the writer gave.
TEST(ReadingAside, AFifoChosenInTheOpenDialogNoLongerStopsTheWindow) {
  TempFolder folder;
  Fifo fifo(folder, kTwoWords);
  auto form = test::ShowForm({DataFile("small_russian_words.txt")});
  ASSERT_TRUE(form->PoiskKnopka->isEnabled());
  bool checked = false;
  int paintsDuringRead = 0;
  struct PaintCounter : QObject {
    int* count = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter;
  QTimer during;
  during.setSingleShot(true);
  QObject::connect(&during, &QTimer::timeout, [&] {
    checked = true;
    EXPECT_FALSE(form->PoiskKnopka->isEnabled());
    EXPECT_FALSE(form->OpenKnopka->isEnabled());
    EXPECT_FALSE(form->MenuOpen->isEnabled());
    EXPECT_FALSE(form->N8->menuAction()->isEnabled());
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // A condition may be set meanwhile, and the window paints it.
    counter.count = &paintsDuringRead;
    form->FirstCheck->installEventFilter(&counter);
    test::Click(form->FirstCheck);
    QTest::qWait(100);
    form->FirstCheck->removeEventFilter(&counter);
    fifo.Write();
  });
  during.start(100);
  FileDialogAnswerer dialog(QString::fromStdString(fifo.Path()));
  form->MenuOpen->trigger();
  ASSERT_TRUE(dialog.Answered());
  EXPECT_TRUE(checked) << "the event loop did not turn while the FIFO was read";
  EXPECT_GT(paintsDuringRead, 0);
  EXPECT_TRUE(form->FirstCheck->isChecked());
  EXPECT_EQ(form->Engine().Slovar->size(), 2u);
  EXPECT_EQ(form->StatusPanel0->text(), "Всего в списке - 2");
  EXPECT_TRUE(form->PoiskKnopka->isEnabled());
  EXPECT_TRUE(form->OpenKnopka->isEnabled());
  EXPECT_TRUE(form->MenuOpen->isEnabled());
  EXPECT_TRUE(form->N8->menuAction()->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lexivor
#endif
