// SPDX-License-Identifier: GPL-3.0-or-later
// The "Игры" menu: the games dialog, made on first use and kept, and the search it asks
// for, which is the window's own search with the dialog's conditions beside the grid's.
#include <QAction>
#include <QScreen>
#include <functional>

#include "dialog_place.h"
#include "games_dialog.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::MenuGamesClick() {
  if (!Games) {
    Games = new GamesDialog(this);
    connect(Games, &GamesDialog::searchRequested, this, [this] { Guard(std::function<void()>([&] { PoiskKnopkaClick(); })); });
    // Its conditions take part while it is open: a field changed, or the dialog closed.
    connect(Games, &GamesDialog::conditionsChanged, this, [this] { ConditionChanged(); });
    connect(Games, &QDialog::finished, this, [this] { ConditionChanged(); });
    Games->adjustSize();
    if (const QScreen* desktop = screen())
      Games->move(BesideTheWindow(frameGeometry(), Games->frameSize(), desktop->availableGeometry()));
  }
  if (!Games->isVisible()) ConditionChanged();  // its conditions take part from now on
  Games->show();
  Games->raise();
  Games->activateWindow();
}

std::optional<GameConditions> TSortForm::GamesInUse(QString& refusal) const {
  if (!Games || !Games->isVisible()) return GameConditions{};
  return Games->Conditions(refusal);
}

}  // namespace lexivor
