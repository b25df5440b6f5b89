// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a program window, for timing as a whole process: `window DICTIONARY` starts as
// lexivor does, with the dictionary loaded; `bare` shows an empty Qt window of the same size.
// Either quits as soon as its window has painted for the first time.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>
#include <optional>

#include "dictionary_preload.h"
#include "font_config_warm_up.h"
#include "heap_policy.h"
#include "program_start.h"
#include "sort_form.h"

namespace {

// Quits the application once the watched window has painted.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  if (!bare && argc < 3) return 2;
  // As lexivor's main(): the dictionary's read starts before Qt's.
  lexivor::KeepLargeBlocksInHeap();
  lexivor::DictionaryPreload preload(bare ? std::string() : std::string(argv[2]));
  std::optional<lexivor::FontConfigWarmUp> fonts;
  if (!bare) fonts.emplace();
  QApplication application(argc, argv);
  FirstPaint quitter;
  std::unique_ptr<QWidget> window;
  if (bare) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(lexivor::TSortForm::kClientWidth, lexivor::TSortForm::kClientHeight);
  } else {
    lexivor::SetUpApplication();
    window = std::make_unique<lexivor::TSortForm>(std::vector<std::string>{argv[2]}, nullptr, &preload);
  }
  window->installEventFilter(&quitter);
  window->show();
  return application.exec();
}
