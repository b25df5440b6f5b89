// SPDX-License-Identifier: GPL-3.0-or-later
// "Искать сразу": results as the user clicks. Every change of a condition — a mark, a number,
// a switch, the length, the ending, the order, a field of the games dialog while it is open —
// restarts one zero-delay timer, so the changes of a turn of the event loop (a switch that
// turns others off, a dialog field and the page it fills) make one search, and a search never
// waits behind another. The search itself takes milliseconds; the pane's fill of a large
// result is what costs, so it goes in slices with the event loop turning between them, and
// a newer search drops a fill under way. Conditions the user has only half set are not an
// error here: the status bar says what a message box would, and the pane keeps its result.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

#include "cp1251_text.h"
#include "ending_box.h"
#include "games_dialog.h"
#include "number_box.h"
#include "pane_fill.h"
#include "pane_sink.h"
#include "report.h"
#include "result_pane.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::SetUpLiveSearch() {
  liveTrigger_ = new QTimer(this);
  liveTrigger_->setSingleShot(true);
  liveTrigger_->setInterval(0);
  connect(liveTrigger_, &QTimer::timeout, this, [this] { Guard(std::function<void()>([&] { LivePoisk(); })); });
  paneFill_ = new PaneFill(OknoSort, this);
  paneFill_->GiveWayTo(liveTrigger_);
  connect(paneFill_, &PaneFill::filled, this, [this] { LiveFilled(); });
  connect(MenuLiveSearch, &QAction::toggled, this, [this] { MenuLiveSearchClick(); });
  // The grid's marks and numbers call ConditionChanged where they are stored.
  for (Switch s : kSwitches) connect(SwitchBox(s), &QCheckBox::toggled, this, [this] { ConditionChanged(); });
  connect(DlinaBox, &QComboBox::currentIndexChanged, this, [this] { ConditionChanged(); });
  connect(LastOkno, &QLineEdit::textChanged, this, [this] { ConditionChanged(); });
  connect(MenuLongFirst, &QAction::toggled, this, [this] { ConditionChanged(); });
  connect(MenuCommonFirst, &QAction::toggled, this, [this] { ConditionChanged(); });
}

void TSortForm::MenuLiveSearchClick() {
  if (MenuLiveSearch->isChecked()) {
    ConditionChanged();  // the pane shows the conditions as they are now
    return;
  }
  // A fill under way ends as it would: the pane shows a whole result.
  liveTrigger_->stop();
  if (!liveRefusal_.isEmpty() && StatusInfo->currentMessage() == liveRefusal_) StatusInfo->clearMessage();
  liveRefusal_.clear();
}

void TSortForm::ConditionChanged() {
  if (MenuLiveSearch->isChecked()) liveTrigger_->start();
}

void TSortForm::LivePoisk() {
  if (reading_) {
    livePending_ = true;  // searched when the read ends
    return;
  }
  QString refusal;
  std::unique_ptr<SearchPlan> plan = PlanSearch(refusal);
  if (plan && plan->Outcome() != SearchOutcome::Done) refusal = FromCp1251(plan->Message());
  // A fill under way goes on, so that the pane ends with the last whole result.
  if (!refusal.isEmpty()) return ShowLiveRefusal(refusal);
  StopLiveFill();
  liveRefusal_.clear();
  PaneSink sink(PaneSink::Words::Later, OknoSort, StatusInfo, StatusPanel0, StatusPanel1);
  const bool nouns = SearchesNouns();
  SearchEngine& engine = nouns ? NounsEngine() : engine_;
  auto result = std::make_shared<SearchResult>(engine.Run(*plan, sink));
  emit searchRun();
  TellGames(*plan, *result, nouns);
  liveRun_ = LiveRun{std::move(plan), result, std::chrono::steady_clock::now()};
  paneFill_->Start(std::move(result));  // the last slice may be the first: LiveFilled may run here
}

void TSortForm::ShowLiveRefusal(const QString& message) {
  ForgetGamesSearched();
  // A box shows the check's messages a line each; the status bar has one line.
  liveRefusal_ = message.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(QStringLiteral("  "));
  StatusInfo->showMessage(liveRefusal_);
}

void TSortForm::LiveFilled() {
  if (!liveRun_) return;
  // The search's time runs until its words are all in the pane, as it does for "Найти".
  SearchResult& result = *liveRun_->result;
  result.elapsed += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          liveRun_->searched);
  OknoSort->AppendUtf8(ShownText(ReportLine(MakeReport(result, *liveRun_->plan))));
  liveRun_.reset();
  emit resultShown();
}

void TSortForm::StopLiveFill() {
  paneFill_->Cancel();
  liveRun_.reset();
}

}  // namespace lexivor
