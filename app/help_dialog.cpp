// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the page, and a button to close it (Esc closes it too).
#include "help_dialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lexivor {

const QUrl HelpDialog::kPage(QStringLiteral("qrc:/lexivor/help/usage.html"));

namespace {

// Room for the pictures at the size the page gives them, and for lines of a readable length.
constexpr QSize kStartSize{640, 600};

}  // namespace

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpDialog");
  setWindowTitle(QStringLiteral("Как пользоваться"));
  setSizeGripEnabled(true);
  Page = new QTextBrowser(this);
  Page->setObjectName("Page");
  Page->setOpenExternalLinks(true);  // the licence's address opens in the user's browser
  Page->setSource(kPage);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Page);
  layout->addWidget(buttons);
  resize(kStartSize);
}

}  // namespace lexivor
