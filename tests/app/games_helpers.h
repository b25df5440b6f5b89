// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the "Игры" dialog as a user does, and reading back what it shows, for the tests of
// its pages and of the "5 букв" board.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTableView>

#include "game_result_list.h"
#include "games_dialog.h"
#include "gui_test_support.h"
#include "result_pane.h"
#include "sort_form.h"

namespace lexivor::test {

/// The words of the pane: its lines before the report's first empty line.
inline QStringList PaneWords(TSortForm& form) {
  const QStringList lines = form.OknoSort->toPlainText().split('\n');
  return lines.mid(0, lines.indexOf(QString()));
}

/// The dialog opened by its shortcut, active; null when it did not open.
inline GamesDialog* OpenGames(TSortForm& form) {
  KeyClickThroughWindow(&form, Qt::Key_G, Qt::ControlModifier);
  if (!form.Games || !form.Games->isVisible()) return nullptr;
  form.Games->activateWindow();
  QApplication::setActiveWindow(form.Games);
  return form.Games;
}

/// Keys into the dialog's window, one key a character for digits and Home ('H'), text for letters.
inline void Keys(GamesDialog* games, const QString& keys) {
  for (QChar c : keys) {
    if (c == 'H')
      KeyClickThroughWindow(games, Qt::Key_Home);
    else if (c.isDigit())
      KeyClickThroughWindow(games, Qt::Key(Qt::Key_0 + c.digitValue()));
    else
      Type(QApplication::focusWidget(), QString(c));
  }
}

/// The words a page's list shows, top to bottom, as the player reads them.
inline QStringList ListWords(GamesDialog& games, GamesDialog::Page page) {
  const QAbstractItemModel* model = games.Results[page]->View->model();
  QStringList words;
  for (int row = 0; row < model->rowCount(); ++row) words << model->index(row, 0).data().toString();
  return words;
}

}  // namespace lexivor::test
