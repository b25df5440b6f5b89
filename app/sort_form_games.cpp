// SPDX-License-Identifier: GPL-3.0-or-later
// The "Игры" menu: the games dialog, made on first use and kept (for this run only: nothing
// of it is remembered), placed beside the window, the search it asks for, which is the
// window's own search with the dialog's conditions beside the grid's, and the list its board
// opens on.
#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <exception>
#include <functional>

#include "dialog_place.h"
#include "games_dialog.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::MenuGamesClick() {
  if (!Games) {
    Games = new GamesDialog(this);
    Games->SetWindowList([this] { return engine_.Slovar; });
    connect(Games, &GamesDialog::searchRequested, this, [this] { Guard(std::function<void()>([&] { PoiskKnopkaClick(); })); });
    // Its conditions take part while it is open: a field changed, or the dialog closed.
    connect(Games, &GamesDialog::conditionsChanged, this, [this] { ConditionChanged(); });
    connect(Games, &QDialog::finished, this, [this] { ConditionChanged(); });
    connect(Games, &GamesDialog::openingWanted, this, &TSortForm::ShowGamesOpening);
    PlaceGames();
  }
  if (!Games->isVisible()) ConditionChanged();  // its conditions take part from now on
  Games->show();
  Games->raise();
  Games->activateWindow();
}

// Both frames must show: the dialog covers the result pane no more than the screen forces.
void TSortForm::PlaceGames() {
  Games->adjustSize();
  const QScreen* desktop = screen();
  if (!desktop) return;
  // The borders the window system adds around the client area: a dialog not yet shown has
  // none yet, and will get those of the window beside it.
  const QSize dialogBorders = frameGeometry().size() - size();
  const Placement placed = PlaceBesideTheWindow(frameGeometry(), Games->size() + dialogBorders,
                                                Games->minimumSizeHint() + dialogBorders, desktop->availableGeometry());
  if (placed.window != frameGeometry()) move(placed.window.topLeft());
  Games->resize(placed.dialog.size() - dialogBorders);
  Games->move(placed.dialog.topLeft());
}

// A list of nouns that cannot be read is told by the search the player asks for, not as the
// board's page opens: the board has no opening meanwhile.
void TSortForm::ShowGamesOpening() {
  const bool nouns = !Games->WindowListCheck->isChecked();
  try {
    const SearchEngine& engine = nouns ? NounsEngine() : engine_;
    Games->ShowOpening(GamesListName(nouns), engine.Slovar);
  } catch (const std::exception&) {
  }
}

std::optional<GameConditions> TSortForm::GamesInUse(QString& refusal) const {
  if (!Games || !Games->isVisible()) return GameConditions{};
  return Games->Conditions(refusal);
}

}  // namespace lexivor
