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
    connect(Games, &GamesDialog::searchRequested, this,
            [this](const GameConditions& game) { Guard(std::function<void()>([&] { GamesSearch(game); })); });
    Games->adjustSize();
    if (const QScreen* desktop = screen())
      Games->move(BesideTheWindow(frameGeometry(), Games->frameSize(), desktop->availableGeometry()));
  }
  Games->show();
  Games->raise();
  Games->activateWindow();
}

void TSortForm::GamesSearch(const GameConditions& game) {
  // Cleared also when the search ends in an error, so no later search inherits them.
  struct Restore {
    GameConditions& kept;
    ~Restore() { kept = GameConditions{}; }
  } restore{game_};
  game_ = game;
  PoiskKnopkaClick();
}

}  // namespace lexivor
