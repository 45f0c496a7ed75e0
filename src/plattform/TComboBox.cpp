#include "plattform/TComboBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

#include "plattform/QtBruecke.h"

namespace {

// Notes the text before every way of picking an item (drop-down list, arrow keys, wheel), so that
// a pick that leaves the text as it was can still be reported once.
class ComboWidget : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QString textVorAuswahl;

  void hidePopup() override {
    textVorAuswahl = currentText();
    QComboBox::hidePopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    textVorAuswahl = currentText();
    QComboBox::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    textVorAuswahl = currentText();
    QComboBox::wheelEvent(event);
  }
};

}  // namespace

TComboBox::TComboBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), true, clWindow) {
  auto* combo = new ComboWidget(ParentWidget());
  combo_ = combo;
  combo_->setEditable(true);
  combo_->setCompleter(nullptr);  // inline completion would report a typed letter twice
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  AttachWindowed(combo_);
  QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this] { Fire(OnChange); });
  QObject::connect(combo_, &QComboBox::activated, combo_, [this, combo] {
    if (combo->currentText() == combo->textVorAuswahl) Fire(OnChange);  // else editTextChanged reported it
  });
}

std::string TComboBox::Text() const { return ZuUtf8(combo_->currentText()); }

void TComboBox::SetText(std::string_view text) {
  if (Text() == text) return;
  combo_->setEditText(ZuQString(text));
}

std::vector<std::string> TComboBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < combo_->count(); ++i) items.push_back(ZuUtf8(combo_->itemText(i)));
  return items;
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  const QString text = combo_->currentText();
  const QSignalBlocker stumm(combo_);  // the text stays; the list alone changes
  combo_->clear();
  for (const std::string& item : items) combo_->addItem(ZuQString(item));
  combo_->setCurrentIndex(-1);
  combo_->setEditText(text);
}

int TComboBox::ItemIndex() const {
  const int index = combo_->currentIndex();
  return index >= 0 && combo_->itemText(index) == combo_->currentText() ? index : -1;
}

void TComboBox::SetDropDownCount(int count) { combo_->setMaxVisibleItems(count); }

int TComboBox::FontHeight() const { return QFontMetrics(combo_->font()).height() + 8; }

void TComboBox::SetBounds(int left, int top, int width, int /*height*/) {
  TWinControl::SetBounds(left, top, width, FontHeight());
}

void TComboBox::ApplyFont() {
  TWinControl::ApplyFont();
  TWinControl::SetBounds(Left(), Top(), Width(), FontHeight());
}

void TComboBox::ApplyColor() {
  QPalette palette = combo_->palette();
  palette.setColor(QPalette::Active, QPalette::Base, ZuQColor(Color()));
  palette.setColor(QPalette::Inactive, QPalette::Base, ZuQColor(Color()));
  combo_->setPalette(palette);
}
