// SPDX-License-Identifier: GPL-3.0-or-later
// The letter grid MyTable: 33 letters by six columns of fixed 1-pixel-lined cells that fit
// the grid exactly. It accepts no typing and no range selection. Every cell that is about
// to become current (a left press, a drag over cells, a navigation key) is first offered
// to the window, which may refuse it; every mouse release, of any button, is reported. From
// the keyboard, Space acts on the current cell as a click does, F2 or Alt+Down asks for the
// number editor over it, and a Russian letter (either case) offers its row's cell in the
// current column (the first-letter column from the letter column, which takes no frame).
#pragma once

#include <QTableView>
#include <functional>
#include <optional>

namespace lexivor {

class LetterGrid : public QTableView {
  Q_OBJECT
 public:
  static constexpr int kCellWidth = 25;        ///< columns 0 to 3
  static constexpr int kNumberCellWidth = 45;  ///< columns 4 and 5, widened at first show
  static constexpr int kCellHeight = 17;
  static constexpr int kLineWidth = 1;         ///< the line right of and below each cell
  static constexpr int kBorder = 2;            ///< the sunken edge round the cells

  explicit LetterGrid(QWidget* parent = nullptr);

  /// Decides whether a cell may become current (column, row); called for every offer.
  void SetSelectCell(std::function<bool(int column, int row)> selectCell) { selectCell_ = std::move(selectCell); }

  /// Sets the width of a column's cells, without the line.
  void SetCellWidth(int column, int width);

  /// A cell's rectangle without its lines, in the coordinates of `widget`.
  QRect CellRect(const QModelIndex& index, const QWidget* widget) const;

  /// Whether `index` is the current cell of a grid that has the keyboard focus.
  bool IsFocusedCell(const QModelIndex& index) const;

 signals:
  /// A mouse button was released over the grid.
  void mouseReleased();
  /// Space: the current cell is clicked from the keyboard.
  void spacePressed();
  /// F2 or Alt+Down: the number editor over the current cell is asked to open its list.
  void editorRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  static std::optional<CursorAction> CursorActionOf(int key);
  /// The row of the Russian letter `event` types, if it types one.
  std::optional<int> LetterRow(const QKeyEvent& event) const;
  void Offer(const QModelIndex& index);

  std::function<bool(int, int)> selectCell_;
  QModelIndex lastDragOffer_;
};

}  // namespace lexivor
