#include "plattform/TListBox.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <utility>

#include "plattform/QtBruecke.h"

// The lines as they were given, turned into Qt's text only for the lines in view.
class Zeilenmodell : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(zeilen.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ZuQString(zeilen[static_cast<std::size_t>(index.row())]);
  }
  // The hidden header is still read by assistive technology: the column by its title, not "1".
  QVariant headerData(int section, Qt::Orientation richtung, int role) const override {
    if (richtung == Qt::Horizontal && role == Qt::DisplayRole) return spaltentitel;
    return QAbstractListModel::headerData(section, richtung, role);
  }

  void Einfuegen(int index, std::string_view zeile) {
    beginInsertRows({}, index, index);
    zeilen.insert(static_cast<std::size_t>(index), zeile);
    endInsertRows();
  }
  void Anfuegen(const Zeilenpuffer& neue) {
    const int erste = static_cast<int>(zeilen.size());
    beginInsertRows({}, erste, erste + static_cast<int>(neue.size()) - 1);
    zeilen.reserve(zeilen.size() + neue.size());
    for (std::string_view zeile : neue) zeilen.push_back(zeile);
    endInsertRows();
  }
  // Into an empty list: the lines are taken over as they are.
  void Uebernehmen(Zeilenpuffer&& neue) {
    beginInsertRows({}, 0, static_cast<int>(neue.size()) - 1);
    zeilen = std::move(neue);
    endInsertRows();
  }
  void Loeschen(int index) {
    beginRemoveRows({}, index, index);
    zeilen.erase(static_cast<std::size_t>(index));
    endRemoveRows();
  }
  void Leeren() {
    beginResetModel();
    zeilen.clear();
    endResetModel();
  }

  Zeilenpuffer zeilen;
  QString spaltentitel;
};

// A table of one column without headers or grid looks and acts as a list; unlike a list view it lays
// out only the rows in view, so a long series stays fast.
class Listenansicht : public QTableView {
 public:
  explicit Listenansicht(QWidget* parent) : QTableView(parent) {
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a line wider than the list is cut at its edge
    setTabKeyNavigation(false);       // Tab leaves the list for the next control
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ZeilenhoeheSetzen();
  }

  // The scroll range follows lines just added only once the view is laid out again; so it is
  // brought up to date first.
  void Zeigen(int zeile) {
    updateGeometries();
    scrollTo(model()->index(zeile, 0));
  }

 protected:
  // A click with Ctrl on the selected line keeps it selected, as a single-selection list should.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    auto flags = QTableView::selectionCommand(index, event);
    if (index.isValid() && (flags & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)))
      return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
  }

  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ZeilenhoeheSetzen();
  }

 private:
  // Every line as high as the style makes a line of text in an item view.
  void ZeilenhoeheSetzen() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
  }
};

namespace {

// Marks changes made by the program, so that they set off no OnClick.
class ProgrammAenderung {
 public:
  explicit ProgrammAenderung(bool& flag) : flag_(flag), vorher_(flag) { flag_ = true; }
  ~ProgrammAenderung() { flag_ = vorher_; }

 private:
  bool& flag_;
  bool vorher_;
};

}  // namespace

TListBox::TListBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), true, clWindow) {
  list_ = new Listenansicht(ParentWidget());
  zeilen_ = new Zeilenmodell(list_);
  list_->setModel(zeilen_);
  AttachWindowed(list_);
  QObject::connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, list_, [this] {
    if (!programmAendert_) Fire(OnClick);
  });
}

void TListBox::SetColumnTitle(std::string_view title) {
  zeilen_->spaltentitel = ZuQString(title);
  emit zeilen_->headerDataChanged(Qt::Horizontal, 0, 0);
}

int TListBox::Count() const { return static_cast<int>(zeilen_->zeilen.size()); }

std::string TListBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Listenindex außerhalb des gültigen Bereichs");
  return std::string(zeilen_->zeilen[static_cast<std::size_t>(index)]);
}

const Zeilenpuffer& TListBox::Items() const { return zeilen_->zeilen; }

void TListBox::Add(std::string_view line) { Einfuegen(Change::added, Count(), line); }

void TListBox::Insert(int index, std::string_view line) { Einfuegen(Change::inserted, index, line); }

void TListBox::Einfuegen(Change::Kind kind, int index, std::string_view line) {
  if (static_cast<std::size_t>(Count()) >= capacity_) throw EListBoxVoll();
  if (index < 0 || index > Count()) throw std::out_of_range("Listenindex außerhalb des gültigen Bereichs");
  const Zeilenpuffer lines{line};
  ProgrammAenderung programm(programmAendert_);
  zeilen_->Einfuegen(index, line);
  if (OnItemsChange) OnItemsChange({kind, index, &lines});
}

void TListBox::AddStrings(const std::vector<std::string>& lines) {
  // Room for as many lines again, which takes no memory until written: the series goes on in the
  // list, and the first line added after a long series then moves nothing.
  Zeilenpuffer kompakt;
  kompakt.reserve(2 * lines.size());
  for (const std::string& zeile : lines) kompakt.push_back(zeile);
  AddStrings(std::move(kompakt));
}

void TListBox::AddStrings(const Zeilenpuffer& lines) { Anfuegen(lines); }

void TListBox::Anfuegen(const Zeilenpuffer& lines) {
  if (static_cast<std::size_t>(Count()) + lines.size() > capacity_) throw EListBoxVoll();
  if (lines.empty()) return;
  ProgrammAenderung programm(programmAendert_);
  const int erste = Count();
  zeilen_->Anfuegen(lines);
  if (OnItemsChange) OnItemsChange({Change::added, erste, &lines});
}

void TListBox::AddStrings(Zeilenpuffer&& lines) {
  // Below other lines the new ones are copied, so that the report can still show them by themselves.
  if (Count() > 0) return Anfuegen(lines);
  if (lines.size() > capacity_) throw EListBoxVoll();
  if (lines.empty()) return;
  ProgrammAenderung programm(programmAendert_);
  zeilen_->Uebernehmen(std::move(lines));
  lines.clear();
  // The list holds just the lines added.
  if (OnItemsChange) OnItemsChange({Change::added, 0, &zeilen_->zeilen});
}

void TListBox::ScrollIntoView(int index) {
  if (index >= 0 && index < Count()) list_->Zeigen(index);
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  ProgrammAenderung programm(programmAendert_);
  const int gewaehlt = ItemIndex();
  zeilen_->Loeschen(index);
  // The deleted line took the selection with it, and no other line becomes selected: Qt would select
  // the neighbour of a deleted line under the cursor.
  if (gewaehlt == index || gewaehlt < 0) list_->selectionModel()->clear();
  if (OnItemsChange) OnItemsChange({Change::deleted, index, nullptr});
}

void TListBox::Clear() {
  ProgrammAenderung programm(programmAendert_);
  zeilen_->Leeren();
  if (OnItemsChange) OnItemsChange({Change::cleared, 0, nullptr});
}

int TListBox::ItemIndex() const {
  const QModelIndexList gewaehlt = list_->selectionModel()->selectedIndexes();
  return gewaehlt.isEmpty() ? -1 : gewaehlt.front().row();
}

void TListBox::ApplyColor() {
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Active, QPalette::Base, ZuQColor(Color()));
  palette.setColor(QPalette::Inactive, QPalette::Base, ZuQColor(Color()));
  list_->setPalette(palette);
}
