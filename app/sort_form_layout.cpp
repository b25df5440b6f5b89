// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the window: every control at its client coordinates and size, with its
// colours, fonts, captions and tab order. Positions are pixels at 96 dots per inch.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

#include "colours.h"
#include "ending_box.h"
#include "fonts.h"
#include "result_pane.h"
#include "gradient_tool_bar.h"
#include "letter_cell_painter.h"
#include "letter_grid.h"
#include "letter_grid_model.h"
#include "number_box.h"
#include "sort_form.h"
#include "tool_bar_keys.h"

namespace lexivor {
namespace {

constexpr int kToolBarHeight = 25;
constexpr int kStatusHeight = 23;
constexpr int kStatusPanelWidth = 200;  // both panels, until the first show widens panel 0
constexpr int kGridWidth = 200;
constexpr int kPanelBorder = 3;  // inside the one-pixel edge of the right-hand panels
constexpr int kDlinaFontPixels = 11;

// A panel with the one-pixel raised edge of the layout, taking its parent's colour.
QFrame* Panel(QWidget* parent, const QRect& geometry, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* StatusPanel(const char* name) {
  auto* panel = new QLabel;
  panel->setObjectName(name);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

// One condition: its switch, its label and where they stand in the group.
struct SwitchRow {
  QCheckBox* TSortForm::*check;
  QLabel* TSortForm::*label;
  const char* checkName;
  const char* labelName;
  int top;
  const char* caption;
  bool band;  // a label of fixed size with an opaque background, else sized to its text
};

const SwitchRow kSwitchRows[] = {
    {&TSortForm::FirstCheck, &TSortForm::FirstL, "FirstCheck", "FirstL", 18, "Указать первую букву слова", true},
    {&TSortForm::YesCheck, &TSortForm::YesL, "YesCheck", "YesL", 34, "Указать наличие букв в слове", true},
    {&TSortForm::NoCheck, &TSortForm::NoL, "NoCheck", "NoL", 50, "Указать отсутствие букв в слове", true},
    {&TSortForm::VsegoCheck, &TSortForm::VsegoL, "VsegoCheck", "VsegoL", 66,
     "Указать количество повторений букв в слове", true},
    {&TSortForm::PosCheck, &TSortForm::PosL, "PosCheck", "PosL", 82, "Указать позицию букв в слове", true},
    {&TSortForm::DlinaCheck, &TSortForm::DlinaL, "DlinaCheck", "DlinaL", 105, "Указать длину слова", false},
    {&TSortForm::LastCheck, &TSortForm::LastL, "LastCheck", "LastL", 127, "Указать окончание слова", false},
};

constexpr int kSwitchLeft = 10;
constexpr QSize kSwitchSize{15, 17};
constexpr int kLabelLeft = 28;
constexpr QSize kBandSize{269, 16};

}  // namespace

void TSortForm::BuildMenu() {
  // Every title and item has its letter after an `&`, none shared within one menu; the
  // shortcuts of the window work while the menus are closed too.
  setFont(fonts::WindowFont());
  N1 = new QMenu(QStringLiteral("&Файл"), this);
  N1->setObjectName("N1");
  MenuOpen = N1->addAction(QStringLiteral("&Открыть словарь ..."));
  MenuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  addAction(MenuOpen);
  MenuSaveAs = N1->addAction(QStringLiteral("&Сохранить словарь как ..."));
  MenuSaveAs->setVisible(false);
  MenuExit = N1->addAction(QStringLiteral("&Выход"));
  N6 = new QMenu(QStringLiteral("&Справка"), this);
  N6->setObjectName("N6");
  MenuUsage = N6->addAction(QStringLiteral("&Как пользоваться"));
  MenuUsage->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(MenuUsage);
  MenuHelp = N6->addAction(QStringLiteral("&О программе"));
  N7 = new QMenu(QStringLiteral("&Игры"), this);
  N7->setObjectName("N7");
  MenuGames = N7->addAction(QStringLiteral("&Маска, 5 букв, набор букв ..."));
  MenuGames->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  addAction(MenuGames);
  BuildDictionariesMenu();
  BuildViewMenu();
}

void TSortForm::BuildToolBar() {
  MyToolBar = new GradientToolBar(this);
  MyToolBar->setObjectName("MyToolBar");
  MyToolBar->setFixedHeight(kToolBarHeight);
  MyToolBar->AddMenuButton(N1);
  MyToolBar->AddMenuButton(N6);
  MyToolBar->AddMenuButton(N7);
  MyToolBar->AddMenuButton(N8);
  MyToolBar->AddMenuButton(N9);
  addToolBar(Qt::TopToolBarArea, MyToolBar);
  MyToolBarKeys = new ToolBarKeys(MyToolBar);  // watches the window once it is shown
  // Qt opens no menu on F10 but in a menu bar of its own (and not at all on Linux).
  auto* openFirstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(openFirstMenu, &QShortcut::activated, MyToolBar, [this] { MyToolBar->OpenMenu(0); });
}

void TSortForm::BuildStatusBar() {
  StatusInfo = new QStatusBar(this);
  StatusInfo->setObjectName("StatusInfo");
  StatusInfo->setSizeGripEnabled(false);
  StatusInfo->setFixedHeight(kStatusHeight);
  StatusPanel0 = StatusPanel("StatusPanel0");
  StatusPanel1 = StatusPanel("StatusPanel1");
  StatusPanel0->setFixedWidth(kStatusPanelWidth);
  StatusPanel1->setMinimumWidth(kStatusPanelWidth);
  StatusInfo->addWidget(StatusPanel0);
  StatusInfo->addWidget(StatusPanel1, 1);  // the last panel runs to the right end
  setStatusBar(StatusInfo);
}

void TSortForm::BuildGrid(QWidget* client) {
  MyTable = new LetterGrid(client);
  MyTable->setObjectName("MyTable");
  MyTable->setGeometry(0, 0, kGridWidth, kClientHeight - kToolBarHeight - kStatusHeight);
  model_ = new LetterGridModel(state_, this);
  MyTable->setModel(model_);
  MyTable->setItemDelegate(new LetterCellPainter(MyTable, [this](int column) { return ColumnOn(column); }));
  MyTable->SetSelectCell([this](int column, int row) { return MyTableSelectCell(column, row); });
  MyTable->setCurrentIndex(model_->index(0, 0));

  // The editors belong to the window, not to the grid, and are placed in its coordinates.
  VsegoBox = new NumberBox(16, this);
  VsegoBox->setObjectName("VsegoBox");
  VsegoBox->setGeometry(160, 240, 40, 24);
  PosBox = new NumberBox(16, this);
  PosBox->setObjectName("PosBox");
  PosBox->setGeometry(160, 270, 40, 24);
  for (NumberBox* box : {VsegoBox, PosBox}) {
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->hide();
  }
}

void TSortForm::BuildRightPanel(QWidget* client) {
  const int height = kClientHeight - kToolBarHeight - kStatusHeight;
  RPanel = Panel(client, QRect(kGridWidth, 0, kClientWidth - kGridWidth, height), "RPanel");
  RPanel->setAutoFillBackground(true);
  const int inner = RPanel->width() - 2;
  const int inset = 1 + kPanelBorder;  // the edge, then the border

  UPanel = Panel(RPanel, QRect(1, 1, inner, 160), "UPanel");
  GroupBox1 = new QGroupBox(QStringLiteral(" Условия поиска"), UPanel);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(inset, inset, inner - 2 * inset, 160 - 2 * inset);
  BuildConditions(GroupBox1);

  KPanel = Panel(RPanel, QRect(1, 161, inner, 40), "KPanel");
  OpenKnopka = new QPushButton(QStringLiteral("Открыть словарь"), KPanel);
  OpenKnopka->setObjectName("OpenKnopka");
  OpenKnopka->setGeometry(10, 8, 140, 25);
  PoiskKnopka = new QPushButton(QStringLiteral("Найти"), KPanel);
  PoiskKnopka->setObjectName("PoiskKnopka");
  PoiskKnopka->setGeometry(156, 8, 140, 25);
  PoiskKnopka->setEnabled(false);
  for (QPushButton* button : {OpenKnopka, PoiskKnopka}) button->setAutoDefault(false);

  OPanel = Panel(RPanel, QRect(1, 201, inner, height - 1 - 201), "OPanel");
  OknoSort = new ResultPane(OPanel);
  OknoSort->setObjectName("OknoSort");
  OknoSort->setGeometry(inset, inset, OPanel->width() - 2 * inset, OPanel->height() - 2 * inset);
  OknoSort->SetTextFont(font());  // the editor's text styles do not follow the window's font
}

void TSortForm::BuildConditions(QWidget* group) {
  for (const SwitchRow& row : kSwitchRows) {
    auto* check = new QCheckBox(group);
    check->setObjectName(row.checkName);
    check->setGeometry(QRect(QPoint(kSwitchLeft, row.top), kSwitchSize));
    check->setEnabled(false);
    this->*row.check = check;

    auto* label = new QLabel(QString::fromUtf8(row.caption), group);
    label->setObjectName(row.labelName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(kLabelLeft, row.top);
    if (row.band) {
      label->resize(kBandSize);
      label->setAutoFillBackground(true);
    } else {
      label->adjustSize();
    }
    this->*row.label = label;
  }
  // The position switch alone keeps the button-face colour of its own.
  QPalette face = PosCheck->palette();
  face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  PosCheck->setPalette(face);
  PosCheck->setAutoFillBackground(true);

  DlinaBox = new NumberBox(13, group);
  DlinaBox->setObjectName("DlinaBox");
  DlinaBox->setGeometry(184, 103, 49, 21);
  DlinaBox->setFrame(false);
  DlinaBox->setFont(fonts::Tahoma(kDlinaFontPixels));
  DlinaBox->setEnabled(false);

  LastOkno = new EndingBox(group);
  LastOkno->setObjectName("LastOkno");
  LastOkno->setGeometry(184, 125, 49, 19);
  LastOkno->setFrame(false);
  LastOkno->setEnabled(false);
}

void TSortForm::SetTabOrder() {
  // The window: grid, editors, the right panel (buttons, the conditions group from the
  // bottom switch up, the result pane). The tool bar's buttons take no focus.
  const QList<QWidget*> order = {MyTable, VsegoBox, PosBox, PoiskKnopka, OpenKnopka, LastCheck,
                                 DlinaCheck, PosCheck, VsegoCheck, NoCheck, YesCheck, FirstCheck,
                                 DlinaBox, LastOkno, OknoSort};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace lexivor
