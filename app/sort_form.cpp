// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life: construction, the first show, the wiring of every event to its
// handler through the one error guard, the search and the two menu commands.
#include "sort_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>

#include "about_text.h"
#include "colours.h"
#include "cp1251_text.h"
#include "ending_box.h"
#include "enter_key_preview.h"
#include "error_text.h"
#include "file_error.h"
#include "games_dialog.h"
#include "gradient_tool_bar.h"
#include "letter_grid.h"
#include "letter_grid_model.h"
#include "message_boxes.h"
#include "number_box.h"
#include "pane_sink.h"
#include "report.h"
#include "result_pane.h"
#include "search_plan.h"
#include "short_file_name.h"
#include "tool_bar_keys.h"
#include "window_scale.h"

namespace lexivor {
namespace {

const QString kCaption = QStringLiteral("Подбор слов по параметрам");

}  // namespace

TSortForm::TSortForm(std::vector<std::string> arguments, QWidget* parent, DictionaryPreload* preload)
    : QMainWindow(parent), arguments_(std::move(arguments)), preload_(preload) {
  setObjectName("SortForm");
  setWindowTitle(kCaption);
  setFixedSize(kClientWidth, kClientHeight);
  // A window of one size offers no Maximize: maximised, the frame would grow around a client
  // that does not, and the space between would hold whatever was drawn there before.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildMenu();
  BuildToolBar();
  BuildStatusBar();
  auto* client = new QWidget(this);
  setCentralWidget(client);
  BuildGrid(client);
  BuildRightPanel(client);
  SetTabOrder();
  keyPreview_ = new EnterKeyPreview([this](int key) { Guard([&] { FormKeyUp(key); }); }, this);
  Connect();
  SetUpLiveSearch();
}

TSortForm::~TSortForm() {
  // Tearing the children down moves the focus and the current cell; the editors must not
  // be placed among half-destroyed controls.
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(MyTable->selectionModel(), nullptr, this, nullptr);
}

template <typename Handler>
void TSortForm::Guard(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(this, ErrorBoxText(error));
  }
}
// Handlers wired in other files of the window run through Guard in this form.
template void TSortForm::Guard(std::function<void()>&&);

auto TSortForm::Slot(void (TSortForm::*method)()) {
  return [this, method] { Guard([&] { (this->*method)(); }); };
}

void TSortForm::Connect() {
  connect(OpenKnopka, &QPushButton::clicked, this, Slot(&TSortForm::OpenKnopkaClick));
  connect(MenuOpen, &QAction::triggered, this, Slot(&TSortForm::OpenKnopkaClick));
  connect(PoiskKnopka, &QPushButton::clicked, this, Slot(&TSortForm::PoiskKnopkaClick));
  connect(MenuSaveAs, &QAction::triggered, this, Slot(&TSortForm::MenuSaveAsClick));
  connect(MenuExit, &QAction::triggered, this, Slot(&TSortForm::MenuExitClick));
  connect(MenuHelp, &QAction::triggered, this, Slot(&TSortForm::MenuHelpClick));
  connect(MenuUsage, &QAction::triggered, this, Slot(&TSortForm::MenuUsageClick));
  connect(MenuGames, &QAction::triggered, this, Slot(&TSortForm::MenuGamesClick));
  connect(MenuLongFirst, &QAction::toggled, this, Slot(&TSortForm::MenuOrderClick));
  connect(MenuCommonFirst, &QAction::toggled, this, Slot(&TSortForm::MenuOrderClick));

  connect(FirstCheck, &QCheckBox::toggled, this, Slot(&TSortForm::FirstCheckClick));
  connect(YesCheck, &QCheckBox::toggled, this, Slot(&TSortForm::YesCheckClick));
  connect(NoCheck, &QCheckBox::toggled, this, Slot(&TSortForm::NoCheckClick));
  connect(VsegoCheck, &QCheckBox::toggled, this, Slot(&TSortForm::VsegoCheckClick));
  connect(PosCheck, &QCheckBox::toggled, this, Slot(&TSortForm::PosCheckClick));
  connect(DlinaCheck, &QCheckBox::toggled, this, Slot(&TSortForm::DlinaCheckClick));
  connect(LastCheck, &QCheckBox::toggled, this, Slot(&TSortForm::LastCheckClick));

  connect(MyTable, &LetterGrid::mouseReleased, this, Slot(&TSortForm::MyTableMouseUp));
  connect(MyTable, &LetterGrid::spacePressed, this, Slot(&TSortForm::MyTableSpace));
  connect(MyTable, &LetterGrid::editorRequested, this, Slot(&TSortForm::MyTableOpenEditor));
  connect(VsegoBox, &NumberBox::closedUp, this, Slot(&TSortForm::VsegoBoxCloseUp));
  connect(PosBox, &NumberBox::closedUp, this, Slot(&TSortForm::PosBoxCloseUp));

  // Which editor lies over which cell is decided whenever one of its conditions changes:
  // the current cell, the focus, a list opening (a switch or a mark calls it directly).
  connect(MyTable->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { PlaceEditors(); });
  connect(qApp, &QApplication::focusChanged, this, [this] { PlaceEditors(); });
  for (NumberBox* box : {VsegoBox, PosBox, DlinaBox}) {
    connect(box, &NumberBox::listOpened, this, [this](QWidget* list) {
      keyPreview_->Watch(list->windowHandle());
      PlaceEditors();
    });
  }
}

QMargins TSortForm::KnownFrame() const {
  const QRect client = geometry(), frame = frameGeometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Centred with its frame, the title bar never above the free area's top. Where the frame is
// not known yet (X11 before the window manager has framed the window) a move places the
// client, and the frame is the one the window's scale was fitted with.
QPoint TSortForm::CentredPosition(const QRect& free) const {
  const QMargins known = KnownFrame();
  const QMargins frame = known.isNull() ? FrameOfFittedWindow() : known;
  const QSize whole = size().grownBy(frame);
  const QPoint centred = free.center() - QPoint(whole.width() / 2, whole.height() / 2);
  const QPoint frameAt(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
  return known.isNull() ? frameAt + QPoint(frame.left(), frame.top()) : frameAt;
}

void TSortForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A window manager may maximise a window all the same (a double click on the title, a
  // keyboard shortcut of its own): the window goes back to its size.
  if (event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

void TSortForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The native window exists now but is not on the screen yet: an error of the first show
  // is reported before the window appears.
  keyPreview_->Watch(windowHandle());
  // After the key preview, so that a key the highlighted tool bar takes (Enter) starts nothing.
  MyToolBarKeys->Watch(windowHandle());
  if (QScreen* desktop = screen()) move(CentredPosition(desktop->availableGeometry()));
  Guard([this] { FormShow(); });
}

void TSortForm::FormShow() {
  state_ = ConditionState();
  model_->AllChanged();
  VsegoBox->SetRange(0, 10);
  PosBox->SetRange(0, 25);
  DlinaBox->SetRange(2, 25);
  DlinaBox->setCurrentIndex(3);
  MyTable->SetCellWidth(kVsegoCol, LetterGrid::kNumberCellWidth);
  MyTable->SetCellWidth(kPosCol, LetterGrid::kNumberCellWidth);
  engine_.Slovar = WordList::Empty();
  engine_.Spisok.Clear();
  checksEnabled_ = false;
  SetSlovarFile("");
  StatusPanel0->setFixedWidth(kOuterWidth / 2);
  QPalette panel = RPanel->palette();
  panel.setColor(QPalette::Window, colours::kGainsboro);
  RPanel->setPalette(panel);
  OknoSort->SetPaper(colours::kGainsboro);  // the pane follows the panel's colour
  MyToolBar->SetGradient(colours::kSilver, colours::kGainsboro);
  RunFromFile();
}

void TSortForm::FormKeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) PoiskKnopkaClick();
}

PoiskSettings TSortForm::ReadSettings() const {
  PoiskSettings settings;
  for (Switch s : kSwitches) settings.*RuleOf(s).setting = SwitchBox(s)->isChecked();
  settings.Dlina = DlinaBox->currentText().toInt();
  settings.LastText = ToCp1251(LastOkno->text());
  return settings;
}

std::unique_ptr<SearchPlan> TSortForm::PlanSearch(QString& refusal) const {
  const PoiskSettings settings = ReadSettings();
  const std::optional<GameConditions> game = GamesInUse(refusal);
  if (!game) return nullptr;
  return std::make_unique<SearchPlan>(state_, settings, *game);
}

bool TSortForm::SearchesNouns() const { return Games && Games->isVisible() && Games->SearchesNouns(); }

void TSortForm::TellGames(const SearchPlan& plan, const SearchResult& result, bool nouns) {
  if (!Games || !Games->isVisible()) return;
  Games->ShowFound(result, (nouns ? NounsEngine() : engine_).Order());
  if (!plan.Game().Guesses.empty())
    Games->ShowSearched(GamesListName(nouns), plan, result);
}

QString TSortForm::GamesListName(bool nouns) const {
  return nouns ? QStringLiteral("Существительные") : ShortFileName(QFile::decodeName(engine_.SlovarFile.c_str()));
}

void TSortForm::ForgetGamesSearched() {
  if (Games && Games->isVisible()) Games->ForgetSearched();
}

void TSortForm::ShowRefusal(const QString& message) {
  ForgetGamesSearched();  // the count under the board was the last search's, not of these conditions
  ShowMessage(this, message);
}

void TSortForm::PoiskKnopkaClick() {
  if (reading_) return;  // "Найти" is disabled; Enter and the games dialog's search wait as well
  liveTrigger_->stop();  // this search reads the conditions a live one would
  QString refusal;
  const std::unique_ptr<SearchPlan> plan = PlanSearch(refusal);
  if (!plan) return ShowRefusal(refusal);
  if (plan->Outcome() != SearchOutcome::Done) return ShowRefusal(FromCp1251(plan->Message()));
  StopLiveFill();
  PaneSink sink(PaneSink::Words::AtOnce, OknoSort, StatusInfo, StatusPanel0, StatusPanel1);
  // The board's guesses are searched among the nouns unless it asks for the window's list.
  const bool nouns = SearchesNouns();
  SearchEngine& engine = nouns ? NounsEngine() : engine_;
  const SearchResult result = engine.Run(*plan, sink);
  emit searchRun();
  OknoSort->AppendUtf8(ShownText(ReportLine(MakeReport(result, *plan))));
  TellGames(*plan, result, nouns);
  emit resultShown();
}

void TSortForm::MenuExitClick() { close(); }

void TSortForm::MenuHelpClick() { ShowMessage(this, AboutText(), AboutDetails()); }

}  // namespace lexivor
