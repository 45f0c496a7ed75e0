#include "plattform/TComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <limits>

#include "plattform/QtBruecke.h"

namespace {

// Qt reports a pick by `activated`, but also when leaving the field or pressing Return finds the
// typed text among the items. Only a real pick (drop-down list, arrow keys, wheel) arms the report,
// and only for the pick that follows at once; a pick that changed the text was reported already
// as a text change.
class ComboWidget : public QComboBox {
 public:
  using QComboBox::QComboBox;

  bool AuswahlOhneTextaenderung() {
    const bool ja = armiert_ && currentText() == textVorAuswahl_;
    armiert_ = false;
    return ja;
  }
  void TextGeaendert() { armiert_ = false; }

  void hidePopup() override {
    Armieren();
    QTimer::singleShot(0, this, [this] { armiert_ = false; });  // the pick follows within this event
    QComboBox::hidePopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int taste = event->key();
    const bool blaettern =
        taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp || taste == Qt::Key_PageDown;
    if (blaettern) Armieren();
    QComboBox::keyPressEvent(event);
    if (blaettern) armiert_ = false;
  }
  void wheelEvent(QWheelEvent* event) override {
    Armieren();
    QComboBox::wheelEvent(event);
    armiert_ = false;
  }

 private:
  void Armieren() {
    armiert_ = true;
    textVorAuswahl_ = currentText();
  }

  bool armiert_ = false;
  QString textVorAuswahl_;
};

// Qt names a combo box on this desktop by its text and leaves its name to a label relation, so the
// unit box would be announced as "g". Here the box is announced by its accessible name, its text is
// its value; its parts are those of Qt's own combo box: the drop-down list and the edit field.
class ComboZugang : public QAccessibleWidget {
 public:
  explicit ComboZugang(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(art);
  }

  int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable())
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    if (kind->object() == Combo()->view()) return 0;
    if (Combo()->isEditable() && kind->object() == Combo()->lineEdit()) return 1;
    return -1;
  }
  // The edit field has the focus whenever the box has it.
  QAccessibleInterface* focusChild() const override { return Combo()->isEditable() ? child(1) : nullptr; }

  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
  void doAction(const QString& aktion) override {
    if (aktion == showMenuAction())
      Combo()->showPopup();
    else
      QAccessibleWidget::doAction(aktion);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ComboZugangFabrik(const QString& klasse, QObject* objekt) {
  auto* combo = dynamic_cast<ComboWidget*>(objekt);
  return combo && klasse == QLatin1String("QComboBox") ? new ComboZugang(combo) : nullptr;
}

}  // namespace

TComboBox::TComboBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), true, clWindow) {
  static const bool fabrik = (QAccessible::installFactory(ComboZugangFabrik), true);
  (void)fabrik;
  auto* combo = new ComboWidget(ParentWidget());
  combo_ = combo;
  combo_->setEditable(true);
  combo_->setCompleter(nullptr);  // inline completion would report a typed letter twice
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  AttachWindowed(combo_);
  QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this, combo] {
    combo->TextGeaendert();
    Fire(OnChange);
  });
  QObject::connect(combo_, &QComboBox::activated, combo_, [this, combo] {
    if (combo->AuswahlOhneTextaenderung()) Fire(OnChange);
  });
  // Without an edit field (csDropDownList) the text changes only by a pick.
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this] {
    if (!combo_->isEditable()) Fire(OnChange);
  });
}

std::string TComboBox::Text() const { return ZuUtf8(combo_->currentText()); }

void TComboBox::SetText(std::string_view text) {
  if (Text() == text) return;
  if (combo_->isEditable())
    combo_->setEditText(ZuQString(text));
  else if (const int index = combo_->findText(ZuQString(text)); index >= 0)
    combo_->setCurrentIndex(index);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if ((style == csDropDown) == combo_->isEditable()) return;
  combo_->setEditable(style == csDropDown);
  if (style == csDropDown) {
    combo_->setCompleter(nullptr);
    combo_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo_->lineEdit()->setAccessibleName(combo_->accessibleName());
    return;
  }
  if (combo_->currentIndex() < 0 && combo_->count() > 0) combo_->setCurrentIndex(0);
}

void TComboBox::SetAccessibleName(std::string_view name) {
  TWinControl::SetAccessibleName(name);
  if (combo_->lineEdit()) combo_->lineEdit()->setAccessibleName(combo_->accessibleName());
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
