// SPDX-License-Identifier: GPL-3.0-or-later
// "Справка" → "Как пользоваться" (F1): the help page, made on first use and kept, so that it
// opens again where the user left it, scrolled and sized as it was.
#include <QScreen>

#include "dialog_place.h"
#include "help_dialog.h"
#include "sort_form.h"

namespace lexivor {

void TSortForm::MenuUsageClick() {
  if (!Help) {
    Help = new HelpDialog(this);
    // Beside the window where the screen has room; the window itself stays where it is, so a
    // page that finds no room opens partly over it.
    if (const QScreen* desktop = screen())
      Help->move(PlaceBesideTheWindow(frameGeometry(), Help->frameSize(), Help->frameSize(), desktop->availableGeometry())
                     .dialog.topLeft());
  }
  Help->show();
  Help->raise();
  Help->activateWindow();
}

}  // namespace lexivor
