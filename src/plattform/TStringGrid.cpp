/*
 * Keeps its texts and colours in the items of a QTableWidget and translates the grid's
 * column-and-row calls into calls on them. Items come into being on the first write to a cell, so
 * the reading methods also handle a cell without one. Columns and rows must be set before cells,
 * because a write outside the current size is dropped and a cell takes its column's alignment at
 * the moment its text is set. While the program changes the selection or the row count,
 * programmWaehlt_ is raised and mutes the selection handler.
 */
#include "plattform/TStringGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

#include "plattform/QtBruecke.h"

namespace {

// The colour a cell was given, kept with the cell so that it can be read back as set.
constexpr int kFarbe = Qt::UserRole;

}  // namespace

TStringGrid::TStringGrid(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name), true, clWindow) {
  table_ = new QTableWidget(ParentWidget());
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWordWrap(false);
  AttachWindowed(table_);
  // The selection model signals changes by the program as well as by the operator; the flag is
  // what tells the two apart here.
  QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, table_, [this] {
    if (!programmWaehlt_) Fire(OnClick);
  });
  QObject::connect(table_, &QTableWidget::cellDoubleClicked, table_, [this] { Fire(OnDblClick); });
}

int TStringGrid::Row() const {
  const QModelIndexList gewaehlt = table_->selectionModel()->selectedRows();
  return gewaehlt.isEmpty() ? -1 : gewaehlt.front().row();
}

// The signal arrives while selectRow or clearSelection is still running, so the flag must be up
// before and down only after. With 3 rows, SetRow(3) is out of range and clears the selection like
// SetRow(-1).
void TStringGrid::SetRow(int row) {
  programmWaehlt_ = true;
  if (row >= 0 && row < RowCount())
    table_->selectRow(row);
  else
    table_->clearSelection();
  programmWaehlt_ = false;
}

void TStringGrid::SetColumns(const std::vector<std::string>& captions) {
  QStringList texte;
  for (const std::string& caption : captions) texte << ZuQString(caption);
  table_->setColumnCount(static_cast<int>(captions.size()));
  // One entry per column lets the other methods index alignments_ after checking against
  // ColCount() alone. It also resets earlier alignments, so they have to be set again after the
  // columns.
  alignments_.assign(captions.size(), taLeftJustify);
  table_->setHorizontalHeaderLabels(texte);
}

int TStringGrid::ColCount() const { return table_->columnCount(); }

void TStringGrid::SetColumnAlignment(int col, TAlignment alignment) {
  if (col >= 0 && col < ColCount()) alignments_[static_cast<std::size_t>(col)] = alignment;
}

std::string TStringGrid::ColumnCaption(int col) const {
  const QTableWidgetItem* kopf = table_->horizontalHeaderItem(col);
  return kopf ? ZuUtf8(kopf->text()) : std::string();
}

int TStringGrid::RowCount() const { return table_->rowCount(); }

void TStringGrid::SetRowCount(int rows) {
  programmWaehlt_ = true;
  // Shrinking can remove the selected row and so change the selection, hence the flag around it. A
  // negative count empties the table.
  table_->setRowCount(std::max(0, rows));
  programmWaehlt_ = false;
}

std::string TStringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* zelle = table_->item(row, col);
  return zelle ? ZuUtf8(zelle->text()) : std::string();
}

void TStringGrid::SetCell(int col, int row, std::string_view text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  QTableWidgetItem* zelle = table_->item(row, col);
  if (!zelle) {
    zelle = new QTableWidgetItem;
    zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    // The table owns the item from here on.
    table_->setItem(row, col, zelle);
  }
  zelle->setText(ZuQString(text));
  const TAlignment ausrichtung = alignments_[static_cast<std::size_t>(col)];
  zelle->setTextAlignment(Qt::AlignVCenter | (ausrichtung == taRightJustify ? Qt::AlignRight
                                              : ausrichtung == taCenter     ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft));
}

TColor TStringGrid::CellColor(int col, int row) const {
  const QTableWidgetItem* zelle = table_->item(row, col);
  if (!zelle || !zelle->data(kFarbe).isValid()) return Font().Color;
  return TColor(zelle->data(kFarbe).toUInt());
}

void TStringGrid::SetCellColor(int col, int row, TColor color) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  QTableWidgetItem* zelle = table_->item(row, col);
  if (!zelle) {
    // Writing an empty text creates the item. The range was checked above, so SetCell does not
    // return early and the second lookup finds it.
    SetCell(col, row, "");
    zelle = table_->item(row, col);
  }
  zelle->setData(kFarbe, static_cast<unsigned>(color));
  zelle->setForeground(ZuQColor(color));
}

void TStringGrid::ApplyColor() {
  QPalette palette = table_->palette();
  // Both groups are set so that the background stays the same when the window loses the focus.
  palette.setColor(QPalette::Active, QPalette::Base, ZuQColor(Color()));
  palette.setColor(QPalette::Inactive, QPalette::Base, ZuQColor(Color()));
  table_->setPalette(palette);
}
