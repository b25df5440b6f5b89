// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard: every title and item carries an accelerator letter of its own
// within its menu; F10, and Alt with a title's letter, drop a menu down with its first item
// chosen, an item's letter chooses it, Left and Right pass along the bar; F1 opens the help
// page. Ctrl+O is tested with the open dialog it opens (window_open_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>
#include <functional>

#include "gradient_tool_bar.h"
#include "gui_test_support.h"
#include "help_dialog.h"
#include "letter_grid.h"
#include "result_pane.h"
#include "tool_bar_keys.h"

namespace lexivor {
namespace {

using test::DataFile;
using test::ShowForm;
using test::WithoutAccelerator;

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// A key of a Russian letter as the window system delivers it: Qt's key is the capital's code.
void AltLetter(TSortForm& form, QChar letter) {
  QTest::sendKeyEvent(QTest::Click, form.windowHandle(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                      QString(letter), Qt::AltModifier);
}

// The menus in the order of the tool bar, with their titles as shown.
std::vector<std::pair<QMenu*, QString>> Menus(const TSortForm& form) {
  return {{form.N1, "Файл"}, {form.N6, "Справка"}, {form.N7, "Игры"}, {form.N8, "Словари"}, {form.N9, "Вид"}};
}

TEST(MenuKeys, EveryTitleAndItemHasAnAcceleratorNoOtherInItsMenuShares) {
  // With a dictionary on the command line every item of "Файл" is there, and once "Словари"
  // has been opened its items carry their word counts.
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  test::UseToolBarMenu(*form, "Словари", nullptr);
  const QList<QToolButton*>& buttons = form->MyToolBar->MenuButtons();
  const auto menus = Menus(*form);
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(menus.size()));
  QSet<QKeySequence> titles;
  for (size_t i = 0; i < menus.size(); ++i) {
    const auto& [menu, title] = menus[i];
    SCOPED_TRACE(title.toStdString());
    EXPECT_EQ(WithoutAccelerator(menu->title()), title);
    EXPECT_EQ(buttons[i]->text(), menu->title()) << "the button shows the title with its mark";
    EXPECT_EQ(menu->title().count('&'), 1);
    const QKeySequence titleKey = QKeySequence::mnemonic(menu->title());
    EXPECT_FALSE(titleKey.isEmpty());
    EXPECT_FALSE(titles.contains(titleKey)) << "the letter of another title";
    titles.insert(titleKey);

    QSet<QKeySequence> items;
    for (QAction* action : menu->actions()) {
      const QString text = action->text();
      EXPECT_EQ(text.count('&'), 1) << text.toStdString();
      const QKeySequence itemKey = QKeySequence::mnemonic(text);
      EXPECT_FALSE(itemKey.isEmpty()) << text.toStdString();
      EXPECT_FALSE(items.contains(itemKey)) << text.toStdString() << ": the letter of another item";
      items.insert(itemKey);
    }
    EXPECT_FALSE(items.isEmpty());
  }
}

TEST(MenuKeys, F10DropsTheFirstMenuDownAndLeftAndRightPassAlongTheBarRound) {
  auto form = ShowForm();
  test::KeyClickThroughWindow(form.get(), Qt::Key_F10);
  ASSERT_EQ(OpenMenu(), form->N1);
  // "Сохранить словарь как ..." is hidden without a dictionary from the command line.
  EXPECT_EQ(form->N1->activeAction(), form->MenuOpen);
  const std::pair<Qt::Key, QMenu*> steps[] = {
      {Qt::Key_Right, form->N6}, {Qt::Key_Left, form->N1}, {Qt::Key_Left, form->N9}, {Qt::Key_Right, form->N1}};
  for (const auto& [key, next] : steps) {
    QMenu* from = OpenMenu();
    ASSERT_TRUE(from);
    QTest::keyClick(from, key);
    QApplication::processEvents();
    EXPECT_FALSE(from->isVisible()) << from->title().toStdString();
    ASSERT_EQ(OpenMenu(), next) << WithoutAccelerator(next->title()).toStdString();
    EXPECT_EQ(next->activeAction(), next->actions().first());
  }
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  EXPECT_EQ(OpenMenu(), nullptr);
}

TEST(MenuKeys, AltWithATitlesLetterDropsItsMenuDown) {
  auto form = ShowForm();
  const auto menus = Menus(*form);
  for (const auto& [menu, title] : menus) {
    SCOPED_TRACE(title.toStdString());
    const QString mark = menu->title();
    AltLetter(*form, mark[mark.indexOf('&') + 1].toLower());
    EXPECT_EQ(OpenMenu(), menu);
    if (QMenu* open = OpenMenu()) QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
  }
}

TEST(MenuKeys, AnItemsLetterInTheOpenMenuChoosesIt) {
  auto form = ShowForm();
  AltLetter(*form, u'в');  // "Вид"
  ASSERT_EQ(OpenMenu(), form->N9);
  QTest::sendKeyEvent(QTest::Click, OpenMenu(), static_cast<Qt::Key>(QChar(u'Д').unicode()), QString(u'д'), Qt::NoModifier);
  EXPECT_TRUE(form->MenuLongFirst->isChecked());
  EXPECT_EQ(OpenMenu(), nullptr);
}

void AltAlone(TSortForm& form) {
  test::KeyPressThroughWindow(&form, Qt::Key_Alt);
  test::KeyReleaseThroughWindow(&form, Qt::Key_Alt);
}

// As in a menu bar: Alt alone highlights the first title, the arrows move along the bar, Down
// drops the highlighted menu down; a title's letter drops its own; Alt again, Esc or a click
// ends it.
TEST(MenuKeys, AltAloneHighlightsTheBarForTheArrowsAndTheLetters) {
  auto form = ShowForm();
  const ToolBarKeys& keys = *form->MyToolBarKeys;
  QToolButton* file = form->MyToolBar->MenuButtons().first();
  const QImage resting = file->grab().toImage();
  AltAlone(*form);
  EXPECT_EQ(keys.Highlighted(), 0);
  EXPECT_NE(file->grab().toImage(), resting) << "the highlighted title is drawn as it is";
  EXPECT_EQ(OpenMenu(), nullptr) << "only highlighted";
  test::KeyClickThroughWindow(form.get(), Qt::Key_Right);
  EXPECT_EQ(keys.Highlighted(), 1);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Left);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Left);
  EXPECT_EQ(keys.Highlighted(), 4);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Down);
  EXPECT_EQ(keys.Highlighted(), -1);
  ASSERT_EQ(OpenMenu(), form->N9);
  EXPECT_EQ(form->N9->activeAction(), form->MenuLongFirst);
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);

  AltAlone(*form);
  QTest::sendKeyEvent(QTest::Click, form->windowHandle(), static_cast<Qt::Key>(QChar(u'И').unicode()), QString(u'и'),
                      Qt::NoModifier);
  EXPECT_EQ(OpenMenu(), form->N7);
  if (OpenMenu()) QTest::keyClick(OpenMenu(), Qt::Key_Escape);

  const std::pair<const char*, std::function<void()>> endings[] = {
      {"Alt", [&] { AltAlone(*form); }},
      {"Esc", [&] { test::KeyClickThroughWindow(form.get(), Qt::Key_Escape); }},
      {"a click", [&] {
         // Through the window system, as a real click comes.
         const QPoint at = form->OknoSort->mapTo(form.get(), form->OknoSort->rect().center());
         QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
       }},
  };
  for (const auto& [name, end] : endings) {
    AltAlone(*form);
    ASSERT_EQ(keys.Highlighted(), 0) << name;
    end();
    EXPECT_EQ(keys.Highlighted(), -1) << name;
    EXPECT_EQ(OpenMenu(), nullptr) << name;
    EXPECT_EQ(file->grab().toImage(), resting) << name;
  }
  // Alt held for a letter of a title, or with a click, highlights nothing when released.
  AltLetter(*form, u'ф');
  if (OpenMenu()) QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  test::KeyReleaseThroughWindow(form.get(), Qt::Key_Alt);
  EXPECT_EQ(keys.Highlighted(), -1);
}

// Enter on the highlighted bar opens the menu and starts no search; once the bar is left,
// Enter searches again.
TEST(MenuKeys, EnterOnTheHighlightedBarOpensTheMenuAndStartsNoSearch) {
  auto form = ShowForm({DataFile("small_russian_words.txt")});
  test::Click(form->DlinaCheck);  // a search of the five-letter words is ready
  int searches = 0;
  QObject::connect(form.get(), &TSortForm::searchRun, [&] { ++searches; });
  AltAlone(*form);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_EQ(OpenMenu(), form->N1);
  if (OpenMenu()) QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  EXPECT_EQ(searches, 0);
  test::KeyClickThroughWindow(form.get(), Qt::Key_Return);
  EXPECT_EQ(searches, 1);
}

TEST(MenuKeys, F1OpensTheHelpPageAndTheWindowStaysUsable) {
  auto form = ShowForm();
  test::KeyClickThroughWindow(form.get(), Qt::Key_F1);
  ASSERT_TRUE(form->Help);
  EXPECT_TRUE(form->Help->isVisible());
  EXPECT_FALSE(form->Help->isModal());
  // Again from the window: the same page, not a second one.
  HelpDialog* first = form->Help;
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  test::KeyClickThroughWindow(form.get(), Qt::Key_F1);
  EXPECT_EQ(form->Help, first);
  EXPECT_EQ(form->findChildren<HelpDialog*>().size(), 1);
  form->Help->close();
}

}  // namespace
}  // namespace lexivor
