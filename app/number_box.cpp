// SPDX-License-Identifier: GPL-3.0-or-later
// The number box's filters and its list's opening and closing.
#include "number_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace lexivor {
namespace {

// List rows of a fixed height.
class ItemHeightDelegate : public QStyledItemDelegate {
 public:
  ItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

NumberBox::NumberBox(int itemHeight, QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new ItemHeightDelegate(itemHeight, this));
}

void NumberBox::SetRange(int first, int last) {
  clear();
  for (int n = first; n <= last; ++n) addItem(QString::number(n));
}

bool NumberBox::VsegoBoxKeyDown(const QKeyEvent& event) { return event.key() == Qt::Key_Delete; }

bool NumberBox::VsegoBoxKeyPress(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
  return !event.text().isEmpty();
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
  // A non-editable combo box would jump to the item that starts with a typed digit, and
  // Space would open the list; both are typed characters and are dropped.
  if (VsegoBoxKeyDown(*event) || VsegoBoxKeyPress(*event)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void NumberBox::showPopup() {
  listOpen_ = true;
  QComboBox::showPopup();
  emit listOpened(view()->window());
}

void NumberBox::hidePopup() {
  QComboBox::hidePopup();
  if (!listOpen_) return;
  listOpen_ = false;
  // The list closes before the clicked item becomes the current one; tell of the closing
  // when the choice is done.
  QMetaObject::invokeMethod(this, &NumberBox::closedUp, Qt::QueuedConnection);
}

}  // namespace lexivor
