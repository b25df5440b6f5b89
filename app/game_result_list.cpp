// SPDX-License-Identifier: GPL-3.0-or-later
// The list's model and view. The model converts a word from Windows-1251 only when the view
// asks for its row; the view takes Enter itself, so that Enter on a word chooses it instead of
// reaching the dialog, whose Enter searches.
#include "game_result_list.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

#include "cp1251_text.h"

namespace lexivor {

class GameResultList::Words : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Reset(std::shared_ptr<const WordList> source, std::vector<uint32_t> positions) {
    beginResetModel();
    source_ = std::move(source);
    positions_ = std::move(positions);
    titles_.clear();
    rows_.clear();
    endResetModel();
  }
  void ResetRows(const QStringList& titles, std::vector<QStringList> rows) {
    beginResetModel();
    source_.reset();
    positions_.clear();
    titles_ = titles;
    rows_ = std::move(rows);
    endResetModel();
  }
  size_t Count() const { return source_ ? positions_.size() : rows_.size(); }
  bool Rows() const { return !titles_.isEmpty(); }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(Count());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : Rows() ? static_cast<int>(titles_.size()) : 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto row = static_cast<size_t>(index.row());
    if (Rows()) return rows_[row].value(index.column());
    if (index.column() != 0) return {};
    return FromCp1251(std::string((*source_)[positions_[row]]));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (Rows()) return titles_.value(section);
    return section == 0 ? QVariant(QStringLiteral("Слово")) : QVariant();
  }

 private:
  std::shared_ptr<const WordList> source_;
  std::vector<uint32_t> positions_;
  QStringList titles_;
  std::vector<QStringList> rows_;
};

namespace {

class WordView : public QTableView {
 public:
  explicit WordView(GameResultList* list) : list_(list) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
      emit list_->chosen(currentIndex().siblingAtColumn(0).data().toString());
      emit list_->rowChosen(currentIndex().row());
      return;  // taken: the dialog's Enter would search
    }
    QTableView::keyPressEvent(event);
  }

 private:
  GameResultList* list_;
};

}  // namespace

GameResultList::GameResultList(QWidget* parent) : QWidget(parent) {
  words_ = new Words(this);
  CountLabel = new QLabel;
  CountLabel->setObjectName("ResultCount");
  CountLabel->setWordWrap(true);
  auto* view = new WordView(this);
  View = view;
  View->setObjectName("ResultList");
  View->setModel(words_);
  // Rows of one height, never measured one by one: a million words stay cheap.
  View->verticalHeader()->hide();
  View->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  View->verticalHeader()->setDefaultSectionSize(View->fontMetrics().height() + 2);
  View->horizontalHeader()->hide();  // one column needs no title; a second would show it
  View->horizontalHeader()->setStretchLastSection(true);
  View->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // over its words
  View->setShowGrid(false);
  View->setWordWrap(false);
  View->setEditTriggers(QAbstractItemView::NoEditTriggers);
  View->setSelectionMode(QAbstractItemView::SingleSelection);
  View->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Room for a long word however narrow the dialog is made.
  View->setMinimumWidth(View->fontMetrics().horizontalAdvance(QString(9, QChar(0x448))));
  connect(View, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) {
            emit chosen(index.siblingAtColumn(0).data().toString());
            emit rowChosen(index.row());
          });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CountLabel);
  layout->addWidget(View, 1);
  Clear();
}

void GameResultList::ShowWords(std::shared_ptr<const WordList> source, std::vector<uint32_t> positions) {
  words_->Reset(std::move(source), std::move(positions));
  View->horizontalHeader()->hide();
  countText_ = QStringLiteral("Найдено слов — %1.")
                   .arg(QLocale(QLocale::Russian).toString(static_cast<qulonglong>(words_->Count())));
  CountLabel->setText(countText_);
  if (words_->Count() > 0) View->setCurrentIndex(words_->index(0, 0));
}

void GameResultList::ShowRows(const QStringList& titles, std::vector<QStringList> rows, const QString& count) {
  words_->ResetRows(titles, std::move(rows));
  View->horizontalHeader()->show();
  // Every column as wide as its words but the last, which takes the rest of the list's width
  // (sizing it to its contents too would undo the stretch until the next resize).
  for (int column = 0; column + 1 < words_->columnCount({}); ++column) View->resizeColumnToContents(column);
  countText_ = count;
  CountLabel->setText(countText_);
  if (words_->Count() > 0) View->setCurrentIndex(words_->index(0, 0));
}

void GameResultList::Clear() {
  words_->Reset(nullptr, {});
  View->horizontalHeader()->hide();
  countText_ = QStringLiteral("Найденные слова появятся здесь после поиска.");
  CountLabel->setText(countText_);
}

void GameResultList::ShowNote(const QString& note) { CountLabel->setText(countText_ + ' ' + note); }

size_t GameResultList::Count() const { return words_->Count(); }

}  // namespace lexivor
