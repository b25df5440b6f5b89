// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it first appears: every control at its place and size in client
// coordinates, the captions, colours, tab order and start state, the menu as tool bar
// buttons, and the About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "colours.h"
#include "ending_box.h"
#include "gradient_tool_bar.h"
#include "gui_test_support.h"
#include "result_pane.h"
#include "letter_grid.h"
#include "lexivor_version.h"
#include "message_boxes.h"
#include "number_box.h"
#include "short_file_name.h"
#include "window_scale.h"

namespace lexivor {
namespace {

using test::ShowForm;

QRect InWindow(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

TEST(WindowLayout, ControlsStandAtTheirClientCoordinates) {
  auto form = ShowForm();
  EXPECT_EQ(form->size(), QSize(512, 646));
  EXPECT_EQ(form->minimumSize(), QSize(512, 646));
  EXPECT_EQ(form->maximumSize(), QSize(512, 646));

  // Places inside panels and the group are added up from the layout's nesting:
  // RPanel 200,25; UPanel +1,+1; GroupBox1 +4,+4; KPanel 1,161; OPanel 1,201.
  struct Row {
    const char* name;
    QRect rect;
  };
  const Row rows[] = {
      {"MyToolBar", {0, 0, 512, 25}},        {"StatusInfo", {0, 623, 512, 23}},
      {"MyTable", {0, 25, 200, 598}},        {"RPanel", {200, 25, 312, 598}},
      {"UPanel", {201, 26, 310, 160}},       {"GroupBox1", {205, 30, 302, 152}},
      {"KPanel", {201, 186, 310, 40}},       {"OpenKnopka", {211, 194, 140, 25}},
      {"PoiskKnopka", {357, 194, 140, 25}},  {"OPanel", {201, 226, 310, 396}},
      {"OknoSort", {205, 230, 302, 388}},    {"FirstCheck", {215, 48, 15, 17}},
      {"YesCheck", {215, 64, 15, 17}},       {"NoCheck", {215, 80, 15, 17}},
      {"VsegoCheck", {215, 96, 15, 17}},     {"PosCheck", {215, 112, 15, 17}},
      {"DlinaCheck", {215, 135, 15, 17}},    {"LastCheck", {215, 157, 15, 17}},
      {"FirstL", {233, 48, 269, 16}},        {"YesL", {233, 64, 269, 16}},
      {"NoL", {233, 80, 269, 16}},           {"VsegoL", {233, 96, 269, 16}},
      {"PosL", {233, 112, 269, 16}},         {"DlinaBox", {389, 133, 49, 21}},
      {"LastOkno", {389, 155, 49, 19}},
  };
  for (const Row& row : rows) {
    const auto* widget = form->findChild<QWidget*>(row.name);
    ASSERT_TRUE(widget) << row.name;
    EXPECT_EQ(InWindow(widget, form.get()), row.rect) << row.name;
  }
  // Every caption fits its place in the font the window really got (Tahoma or its fallback).
  for (const QLabel* band : {form->FirstL, form->YesL, form->NoL, form->VsegoL, form->PosL})
    EXPECT_LE(band->fontMetrics().horizontalAdvance(band->text()), band->width()) << band->text().toStdString();
  for (const QPushButton* button : {form->OpenKnopka, form->PoiskKnopka})
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
  // The labels of the length and the ending are sized to their text and end before the boxes.
  for (const QLabel* label : {form->DlinaL, form->LastL}) {
    EXPECT_EQ(label->pos(), QPoint(28, label == form->DlinaL ? 105 : 127));
    EXPECT_LE(label->geometry().right(), 184) << label->text().toStdString();
  }
}

TEST(WindowLayout, LetterGridShowsEveryCellWithoutScrolling) {
  auto form = ShowForm();
  LetterGrid* grid = form->MyTable;
  EXPECT_EQ(grid->viewport()->size(), QSize(196, 594));
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  const int widths[] = {25, 25, 25, 25, 45, 45};
  for (int column = 0; column < 6; ++column) {
    const QRect cell = grid->CellRect(grid->model()->index(32, column), grid->viewport());
    EXPECT_EQ(cell.size(), QSize(widths[column], 17)) << column;
  }
  // The last cell and the line after it end exactly at the border.
  const QRect last = grid->CellRect(grid->model()->index(32, 5), grid->viewport());
  EXPECT_EQ(last.right() + 1 + LetterGrid::kLineWidth, 196);
  EXPECT_EQ(last.bottom() + 1 + LetterGrid::kLineWidth, 594);
}

TEST(WindowLayout, CaptionsAndTexts) {
  auto form = ShowForm();
  EXPECT_EQ(form->windowTitle(), "Подбор слов по параметрам");
  EXPECT_EQ(form->GroupBox1->title(), " Условия поиска");
  EXPECT_EQ(form->OpenKnopka->text(), "Открыть словарь");
  EXPECT_EQ(form->PoiskKnopka->text(), "Найти");
  const std::pair<QLabel*, const char*> labels[] = {
      {form->FirstL, "Указать первую букву слова"},
      {form->YesL, "Указать наличие букв в слове"},
      {form->NoL, "Указать отсутствие букв в слове"},
      {form->VsegoL, "Указать количество повторений букв в слове"},
      {form->PosL, "Указать позицию букв в слове"},
      {form->DlinaL, "Указать длину слова"},
      {form->LastL, "Указать окончание слова"},
  };
  for (const auto& [label, caption] : labels) EXPECT_EQ(label->text(), QString::fromUtf8(caption));
  for (QCheckBox* check : form->GroupBox1->findChildren<QCheckBox*>()) EXPECT_TRUE(check->text().isEmpty());

  EXPECT_EQ(test::WithoutAccelerator(form->N1->title()), "Файл");
  EXPECT_EQ(test::WithoutAccelerator(form->N6->title()), "Справка");
  QStringList file;
  for (QAction* action : form->N1->actions()) file << test::WithoutAccelerator(action->text());
  EXPECT_EQ(file, QStringList({"Открыть словарь ...", "Сохранить словарь как ...", "Выход"}));
  QStringList help;
  for (QAction* action : form->N6->actions()) help << test::WithoutAccelerator(action->text());
  EXPECT_EQ(help, QStringList({"Как пользоваться", "О программе"}));
  // Opening a dictionary and the help page have keys of their own; nothing else here has.
  EXPECT_EQ(form->MenuOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(form->MenuUsage->shortcut(), QKeySequence(Qt::Key_F1));
  for (QAction* action : form->N1->actions() + form->N6->actions())
    if (action != form->MenuOpen && action != form->MenuUsage) EXPECT_TRUE(action->shortcut().isEmpty());
  EXPECT_EQ(form->findChild<QMenuBar*>(), nullptr) << "the menu is shown only through the tool bar";
}

TEST(WindowLayout, StartState) {
  auto form = ShowForm();
  EXPECT_FALSE(form->PoiskKnopka->isEnabled());
  EXPECT_TRUE(form->OpenKnopka->isEnabled());
  for (QCheckBox* check : form->GroupBox1->findChildren<QCheckBox*>()) {
    EXPECT_FALSE(check->isEnabled()) << check->objectName().toStdString();
    EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
  }
  EXPECT_FALSE(form->DlinaBox->isEnabled());
  EXPECT_FALSE(form->LastOkno->isEnabled());
  EXPECT_TRUE(form->LastOkno->text().isEmpty());
  EXPECT_EQ(form->LastOkno->maxLength(), 5);
  EXPECT_FALSE(form->MenuSaveAs->isVisible());
  EXPECT_FALSE(form->ChecksEnabled());
  EXPECT_TRUE(form->Engine().SlovarFile.empty());
  EXPECT_EQ(form->Engine().Slovar->size(), 0u);
  EXPECT_TRUE(form->StatusPanel0->text().isEmpty());
  EXPECT_TRUE(form->StatusPanel1->text().isEmpty());
  EXPECT_TRUE(form->OknoSort->toPlainText().isEmpty());
  EXPECT_FALSE(form->VsegoBox->isVisible());
  EXPECT_FALSE(form->PosBox->isVisible());

  // The three number lists, and "5" chosen for the length.
  auto items = [](const NumberBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  };
  auto numbers = [](int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts << QString::number(n);
    return texts;
  };
  EXPECT_EQ(items(form->VsegoBox), numbers(0, 10));
  EXPECT_EQ(items(form->PosBox), numbers(0, 25));
  EXPECT_EQ(items(form->DlinaBox), numbers(2, 25));
  EXPECT_EQ(form->DlinaBox->currentText(), "5");

  // The grid: capitals in column 0 with Ё seventh, "0" in columns 4 and 5, nothing else.
  const QString capitals = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  for (int row = 0; row < 33; ++row) {
    auto text = [&](int column) { return form->MyTable->model()->index(row, column).data().toString(); };
    EXPECT_EQ(text(0), QString(capitals[row])) << row;
    for (int column : {1, 2, 3}) EXPECT_TRUE(text(column).isEmpty()) << column << "," << row;
    EXPECT_EQ(text(4), "0");
    EXPECT_EQ(text(5), "0");
  }
}

TEST(WindowLayout, ColoursOfPanelsToolBarAndStatusBar) {
  auto form = ShowForm();
  EXPECT_EQ(form->RPanel->palette().color(QPalette::Window), colours::kGainsboro);
  EXPECT_EQ(colours::kGainsboro, QColor(0xDC, 0xDC, 0xDC));
  EXPECT_EQ(form->OknoSort->palette().color(QPalette::Base), colours::kGainsboro);
  for (QWidget* inner : {static_cast<QWidget*>(form->UPanel), static_cast<QWidget*>(form->GroupBox1),
                         static_cast<QWidget*>(form->FirstL), static_cast<QWidget*>(form->PosL)}) {
    EXPECT_EQ(inner->palette().color(QPalette::Window), colours::kGainsboro) << inner->objectName().toStdString();
  }
  // The position switch alone keeps the button face of its own.
  EXPECT_TRUE(form->PosCheck->autoFillBackground());
  EXPECT_EQ(form->PosCheck->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_FALSE(form->YesCheck->autoFillBackground());

  EXPECT_EQ(form->MyToolBar->GradientStart(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(form->MyToolBar->GradientEnd(), QColor(0xDC, 0xDC, 0xDC));
  const QImage bar = form->MyToolBar->grab().toImage();
  // Rows are sampled at their middles, so the first and last are one step inside the ends.
  const QColor top(bar.pixel(bar.width() - 1, 0));
  const QColor bottom(bar.pixel(bar.width() - 1, bar.height() - 1));
  EXPECT_NEAR(top.red(), 0xC0, 1);
  EXPECT_NEAR(bottom.red(), 0xDC, 1);
  EXPECT_TRUE(top.red() == top.green() && top.green() == top.blue());

  // Panel 0 is half the outer width of 520; panel 1 runs to the right end.
  EXPECT_EQ(form->StatusPanel0->width(), 260);
  EXPECT_GE(form->StatusPanel1->mapTo(form->StatusInfo, QPoint(form->StatusPanel1->width(), 0)).x(),
            form->StatusInfo->width() - 4);
  EXPECT_EQ(form->StatusPanel0->alignment(), Qt::AlignCenter);
  EXPECT_EQ(form->StatusPanel1->alignment(), Qt::AlignCenter);
}

TEST(WindowLayout, TabOrderRunsFromTheGridThroughTheSwitchesBottomUp) {
  auto form = ShowForm();
  const QList<QWidget*> expected = {form->MyTable,   form->VsegoBox,   form->PosBox,     form->PoiskKnopka,
                                    form->OpenKnopka, form->LastCheck, form->DlinaCheck, form->PosCheck,
                                    form->VsegoCheck, form->NoCheck,   form->YesCheck,   form->FirstCheck,
                                    form->DlinaBox,  form->LastOkno,   form->OknoSort};
  QList<QWidget*> chain;
  QWidget* widget = form->MyTable;
  do {
    if (expected.contains(widget)) chain << widget;
    widget = widget->nextInFocusChain();
  } while (widget != form->MyTable);
  EXPECT_EQ(chain, expected);
  for (QToolButton* button : form->MyToolBar->findChildren<QToolButton*>())
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST(WindowLayout, ToolBarButtonsDropTheMenusDown) {
  auto form = ShowForm();
  QToolButton* file = nullptr;
  for (QToolButton* button : form->MyToolBar->findChildren<QToolButton*>())
    if (test::WithoutAccelerator(button->text()) == "Файл") file = button;
  ASSERT_TRUE(file);
  EXPECT_EQ(file->height(), 24);
  EXPECT_EQ(file->menu(), form->N1);

  // The press opens the menu and waits in it; look at it from a timer and close it.
  QStringList shown;
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        if (action->isVisible()) shown << test::WithoutAccelerator(action->text());
      menu->close();
    }
  });
  QTest::mousePress(file, Qt::LeftButton);
  QTest::mouseRelease(file, Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({"Открыть словарь ...", "Выход"}));
}

// A short message made a box so narrow that the window manager cut its title to "Le…or".
TEST(WindowLayout, MessageBoxesAreWideEnoughForTheirTitle) {
  auto form = ShowForm();
  test::BoxAnswerer answerer(form.get());
  ShowMessage(form.get(), "а");
  ShowErrorBox(form.get(), "б");
  ASSERT_EQ(answerer.Seen().size(), 2u);
  const int least = MessageBoxWidthForTitle(ApplicationTitle(), form->fontMetrics());
  EXPECT_GT(least, form->fontMetrics().horizontalAdvance(ApplicationTitle()) + 100);
  for (const test::SeenBox& box : answerer.Seen()) EXPECT_GE(box.width, least) << box.text.toStdString();
}

// At Windows' 175 % or QT_SCALE_FACTOR=2 the window ran off a 1080- or 1024-pixel screen.
TEST(WindowScale, TheLargestScaleThatFitsTheFreeArea) {
  const QSizeF window = WindowWithFrame();
  ASSERT_EQ(window, QSizeF(528, 686));
  struct Case {
    const char* name;
    QSizeF available;  // device pixels
    double scale, expected;
  };
  const Case cases[] = {
      {"fits as it is", {1920, 1040}, 1.0, 1.0},
      {"125 % on 1080 fits", {1920, 1040}, 1.25, 1.25},
      {"175 % on 1080 with a task bar", {1920, 1040}, 1.75, 1.51},
      {"200 % on 1280 x 1024", {1280, 1024}, 2.0, 1.49},
      {"200 % on 4K fits", {3840, 2100}, 2.0, 2.0},
      {"too wide, not too tall", {700, 2000}, 2.0, 1.32},
      {"a small screen stays at the designed size", {800, 600}, 1.0, 1.0},
      {"and never below it from above", {800, 600}, 1.5, 1.0},
      {"a scale below 1 chosen by the user stays", {1920, 1040}, 0.8, 0.8},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ScaleThatFits(window, c.available, c.scale), c.expected) << c.name;
  for (const Case& c : cases)
    if (c.expected > 1 && c.expected < c.scale) {
      EXPECT_LE(window.height() * c.expected, c.available.height()) << c.name;
      EXPECT_LE(window.width() * c.expected, c.available.width()) << c.name;
    }
}

// Maximised, the frame grew around the fixed client and the space between kept stale paint.
TEST(WindowLayout, OffersNoMaximizeAndStaysItsSize) {
  auto form = ShowForm();
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
  form->showMaximized();
  QTest::qWait(50);
  EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form->size(), QSize(TSortForm::kClientWidth, TSortForm::kClientHeight));
  form->showFullScreen();
  QTest::qWait(50);
  EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(form->size(), QSize(TSortForm::kClientWidth, TSortForm::kClientHeight));
}

TEST(WindowLayout, AboutBoxHasTwoLinesSeparatedByLfCr) {
  auto form = ShowForm();
  test::BoxAnswerer answerer(form.get());
  form->MenuHelp->trigger();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const test::SeenBox& box = answerer.Seen()[0];
  EXPECT_EQ(box.title, ApplicationTitle());
  EXPECT_EQ(box.title, "App_window_test");  // this program's file is app_window_test
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, QStringList({"&OK"}).replaceInStrings("&", ""));
  EXPECT_EQ(box.text,
            "Подбор русских слов из словарей в формате *.TXT\n\r"
            "<<<<<<<<<<<  https://www.gnu.org/licenses/  >>>>>>>>>>>");
}

TEST(WindowLayout, AboutBoxNamesTheVersionTheLicenceAndEachDataSourceWithItsLicence) {
  auto form = ShowForm();
  test::BoxAnswerer answerer(form.get());
  form->MenuHelp->trigger();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const QStringList lines = answerer.Seen()[0].informativeText.split('\n');
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0], "Lexivor " LEXIVOR_VERSION);
  EXPECT_TRUE(lines[1].startsWith("Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later).")) << lines[1].toStdString();
  EXPECT_EQ(lines[2], "");
  // The generated dictionaries: their source, its author and its licence.
  EXPECT_EQ(lines[3],
            "Словари russian-forms.txt и russian-words.txt: русский словарь Hunspell (hunspell-ru), "
            "© 1997–2008 А. И. Лебедев, изменённый: развёрнут во все формы слов; лицензия в стиле BSD.");
  // The nouns: chosen with OpenCorpora's dictionary, so under its licence too.
  EXPECT_EQ(lines[4],
            "Словарь существительных russian-nouns.txt: начальные формы словаря Hunspell и существительные "
            "словаря OpenCorpora (opencorpora.org), с ё по списку eyo-kernel (© Д. Селезнёв); лицензии обоих "
            "словарей, для данных OpenCorpora — CC BY-SA 3.0, для списка eyo-kernel — MIT.");
  // The index of words by meaning: the thesaurus's authors and its LGPL.
  EXPECT_EQ(lines[5],
            "Указатель слов по смыслу russian-thesaurus.idx: русский тезаурус th_ru_RU_v2 (mythes-ru), "
            "© М. Королёв, Я. Резцов, изменённый: для каждого слова — связанные с ним слова; LGPL-2.1.");
  // The index of words by relation: its three sources and their licences.
  EXPECT_EQ(lines[6],
            "Указатель связей слов russian-relations.idx: выведен из тезауруса mythes-ru, английского "
            "WordNet 3.0 (wordnet-base, © Принстонский университет) и англо-русского словаря Мюллера "
            "(mueller7accent-dict); лицензии этих источников: лицензия WordNet 3.0, GPL-2.0-or-later, "
            "LGPL-2.1.");
  // The commonness of words: each source it is weighed from, with its licence.
  EXPECT_EQ(lines[7],
            "Оценки употребительности слов russian-commonness.txt: выведены из того, какие слова знают "
            "список слов Tesseract (tesseract-ocr-rus, © Google), англо-русский словарь Мюллера "
            "(mueller7accent-dict, © С. Старостин, Е. Цымбалюк), словарь русского голоса Festival "
            "(festvox-ru, © Н. Шмырев), тезаурус mythes-ru и OpenCorpora; лицензии этих источников: "
            "Apache-2.0, GPL-2.0-or-later, в стиле BSD, LGPL-2.1, CC BY-SA 3.0.");
  // The stress of words: its hand-made sources and espeak-ng.
  EXPECT_EQ(lines[8],
            "Ударения слов russian-stress.txt: по отметкам ударений словаря Мюллера и словаря русского "
            "голоса Festival, остальные — по espeak-ng (© Дж. Даддингтон, Р. Данн); лицензии этих "
            "источников: GPL-2.0-or-later, в стиле BSD, GPL-3.0-or-later.");
}

TEST(WindowLayout, HelpButtonIsNotLeftHoveredAfterTheAboutBoxCloses) {
  auto form = ShowForm();
  QToolButton* help = nullptr;
  for (QToolButton* button : form->MyToolBar->findChildren<QToolButton*>())
    if (test::WithoutAccelerator(button->text()) == "Справка") help = button;
  ASSERT_TRUE(help);
  const QImage resting = help->grab().toImage();

  // The mouse comes onto the button, presses it, and chooses "О программе" from its menu
  // down below; the box is answered, and the mouse is no longer over the button.
  QTest::mouseMove(help);
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      const QPoint at = menu->actionGeometry(form->MenuHelp).center();
      QCursor::setPos(menu->mapToGlobal(at));
      QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
  });
  test::BoxAnswerer answerer(form.get());
  QTest::mousePress(help, Qt::LeftButton);
  QTest::mouseRelease(help, Qt::LeftButton);
  QTest::qWait(50);
  ASSERT_EQ(answerer.Seen().size(), 1u) << "the About box was not shown";
  ASSERT_FALSE(help->rect().contains(help->mapFromGlobal(QCursor::pos())));
  // An X server delivers no leaving to the button while the menu and the box hold the
  // mouse, so it still counts as under the mouse; it must not be drawn so.
  help->setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(help->grab().toImage(), resting) << "the button is still drawn as hovered";
}

TEST(WindowLayout, ExitClosesTheWindow) {
  auto form = ShowForm();
  form->MenuExit->trigger();
  EXPECT_FALSE(form->isVisible());
}

TEST(ApplicationTitle, FileNameWithoutFolderAndExtensionInTitleCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/lexivor", "Lexivor"},
      {"C:/Program Files/Lexivor/LEXIVOR.EXE", "Lexivor"},
      {"/opt/my.word.tool.exe", "My.word.tool"},
      {"/opt/mIxEd", "Mixed"},
      {"/opt/словарь", "Словарь"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path), QString::fromUtf8(title)) << path;
}

TEST(ErrorBox, FullStopAddedOnlyWhenMissing) {
  EXPECT_EQ(WithFullStop("Cannot open file \"/x\". No such file or directory"),
            "Cannot open file \"/x\". No such file or directory.");
  EXPECT_EQ(WithFullStop("Stream write error."), "Stream write error.");
  EXPECT_EQ(WithFullStop(""), ".");
}

TEST(ShortFileName, FileNameLessItsExtension) {
  constexpr std::string_view windows = "\\:/";
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // path, short name with Windows separators, with Linux separators
      {"C:\\dict\\words.txt", "words", "C:\\dict\\words"},
      {"D:\\a.b\\list", "list", "D:\\a"},
      {"x.y.poisk", "x.y", "x.y"},
      {"/home/u/dict.poisk", "dict", "dict"},
      {"/home/u.v/list", "list", "list"},
      {"C:words.txt", "words", "C:words"},
      {"/home/u/.hidden", "", ""},
      {"", "", ""},
  };
  for (const auto& [path, onWindows, onLinux] : cases) {
    EXPECT_EQ(ShortFileName(path, windows), QString(onWindows)) << path;
    EXPECT_EQ(ShortFileName(path, "/"), QString(onLinux)) << path;
  }
}

}  // namespace
}  // namespace lexivor
