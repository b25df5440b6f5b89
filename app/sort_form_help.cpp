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
    if (const QScreen* desktop = screen())
      Help->move(BesideTheWindow(frameGeometry(), Help->frameSize(), desktop->availableGeometry()));
  }
  Help->show();
  Help->raise();
  Help->activateWindow();
}

}  // namespace lexivor
