#include "plattform/TListBox.h"

#include <QListWidget>

#include "plattform/QtBruecke.h"

namespace {

class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // A click with Ctrl on the selected line keeps it selected, as a single-selection list should.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    auto flags = QListWidget::selectionCommand(index, event);
    if (index.isValid() && (flags & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)))
      return QItemSelectionModel::ClearAndSelect;
    return flags;
  }
};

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
  list_ = new ListWidget(ParentWidget());
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setUniformItemSizes(true);
  AttachWindowed(list_);
  QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
    if (!programmAendert_) Fire(OnClick);
  });
}

int TListBox::Count() const { return list_->count(); }

std::string TListBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Listenindex außerhalb des gültigen Bereichs");
  return ZuUtf8(list_->item(index)->text());
}

std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) items.push_back(ZuUtf8(list_->item(i)->text()));
  return items;
}

void TListBox::Add(std::string_view line) {
  if (static_cast<std::size_t>(Count()) >= capacity_) throw EListBoxVoll();
  ProgrammAenderung programm(programmAendert_);
  list_->addItem(ZuQString(line));
  Melden({Change::added, Count() - 1, nullptr}, line);
}

void TListBox::Insert(int index, std::string_view line) {
  if (static_cast<std::size_t>(Count()) >= capacity_) throw EListBoxVoll();
  if (index < 0 || index > Count()) throw std::out_of_range("Listenindex außerhalb des gültigen Bereichs");
  ProgrammAenderung programm(programmAendert_);
  list_->insertItem(index, ZuQString(line));
  Melden({Change::inserted, index, nullptr}, line);
}

void TListBox::AddStrings(const std::vector<std::string>& lines) {
  if (static_cast<std::size_t>(Count()) + lines.size() > capacity_) throw EListBoxVoll();
  QStringList texte;
  texte.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texte.push_back(ZuQString(line));
  ProgrammAenderung programm(programmAendert_);
  const int erste = Count();
  list_->addItems(texte);
  if (OnItemsChange && !lines.empty()) OnItemsChange({Change::added, erste, &lines});
}

void TListBox::ScrollIntoView(int index) {
  if (index >= 0 && index < Count()) list_->scrollToItem(list_->item(index));
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  ProgrammAenderung programm(programmAendert_);
  const bool warGewaehlt = index == ItemIndex();
  delete list_->takeItem(index);
  if (warGewaehlt) {
    // The deleted line took the selection with it; no other line becomes selected.
    list_->selectionModel()->clear();
  }
  if (OnItemsChange) OnItemsChange({Change::deleted, index, nullptr});
}

void TListBox::Clear() {
  ProgrammAenderung programm(programmAendert_);
  list_->clear();
  if (OnItemsChange) OnItemsChange({Change::cleared, 0, nullptr});
}

void TListBox::Melden(Change change, std::string_view line) {
  if (!OnItemsChange) return;
  const std::vector<std::string> lines{std::string(line)};
  change.lines = &lines;
  OnItemsChange(change);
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
