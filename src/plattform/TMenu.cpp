#include "plattform/TMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "plattform/Anwendungsdienste.h"
#include "plattform/QtBruecke.h"

namespace {

QKeySequence::StandardKey QtTaste(TStandardShortCut shortCut) {
  switch (shortCut) {
    case scNew:
      return QKeySequence::New;
    case scOpen:
      return QKeySequence::Open;
    case scSave:
      return QKeySequence::Save;
    case scSaveAs:
      return QKeySequence::SaveAs;
    case scPrint:
      return QKeySequence::Print;
    case scQuit:
      return QKeySequence::Quit;
    case scUndo:
      return QKeySequence::Undo;
    case scRedo:
      return QKeySequence::Redo;
    case scNone:
      break;
  }
  return QKeySequence::UnknownKey;
}

// A separator's action has no text: the style would draw it at the separator's left.
QString Aktionstext(const std::string& caption) { return caption == "-" ? QString() : ZuQString(caption); }

}  // namespace

TMenuItem::TMenuItem(std::string name, std::string_view caption, QWidget* shortcutWindow)
    : TComponent(std::move(name)), caption_(caption), shortcutWindow_(shortcutWindow) {
  action_ = new QAction(Aktionstext(caption_), shortcutWindow);
  action_->setSeparator(caption_ == "-");
  QObject::connect(action_, &QAction::triggered, action_, [this] { BewachtAusfuehren(OnClick, this); });
}

TMenuItem::TMenuItem(std::string name, QWidget* bar, QWidget* shortcutWindow)
    : TComponent(std::move(name)), container_(bar), shortcutWindow_(shortcutWindow) {}

void TMenuItem::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  if (action_) action_->setText(Aktionstext(caption_));
}

bool TMenuItem::Enabled() const { return !action_ || action_->isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

bool TMenuItem::AutoCheck() const { return action_ && action_->isCheckable(); }

void TMenuItem::SetAutoCheck(bool autoCheck) {
  if (action_) action_->setCheckable(autoCheck);
}

bool TMenuItem::Checked() const { return action_ && action_->isChecked(); }

void TMenuItem::SetChecked(bool checked) {
  if (action_ && action_->isCheckable()) action_->setChecked(checked);
}

void TMenuItem::SetShortCut(TStandardShortCut shortCut) {
  shortCut_ = shortCut;
  UpdateShortCuts();
}

void TMenuItem::AddSecondaryShortCut(std::string_view keys) {
  secondary_.emplace_back(keys);
  UpdateShortCuts();
}

void TMenuItem::UpdateShortCuts() {
  if (!action_) return;
  QList<QKeySequence> tasten;
  if (shortCut_ != scNone) tasten = QKeySequence::keyBindings(QtTaste(shortCut_));
  for (const std::string& text : secondary_) {
    const QKeySequence taste = QKeySequence::fromString(ZuQString(text), QKeySequence::PortableText);
    if (!tasten.contains(taste)) tasten.push_back(taste);
  }
  action_->setShortcuts(tasten);
  // Known to the window itself, the keys work while no menu is open.
  if (!tasten.isEmpty()) shortcutWindow_->addAction(action_);
}

QWidget* TMenuItem::Container() {
  if (!container_) {
    auto* menu = new QMenu(shortcutWindow_);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { BewachtAusfuehren(OnClick, this); });
    action_->setMenu(menu);
    container_ = menu;
  }
  return container_;
}

TMenuItem* TMenuItem::Add(std::string name, std::string_view caption) {
  return Insert(Count(), std::move(name), caption);
}

TMenuItem* TMenuItem::Insert(int index, std::string name, std::string_view caption) {
  QWidget* container = Container();
  auto item = std::make_unique<TMenuItem>(std::move(name), caption, shortcutWindow_);
  QAction* davor = index < Count() ? Items(index)->action_ : nullptr;
  container->insertAction(davor, item->action_);
  TMenuItem* roh = item.get();
  items_.insert(items_.begin() + index, std::move(item));
  return roh;
}

TMenuItem* TMenuItem::Find(std::string_view caption) const {
  for (const auto& item : items_)
    if (item->caption_ == caption) return item.get();
  return nullptr;
}

void TMenuItem::Clear() {
  for (auto& item : items_) {
    item->Clear();
    delete item->container_;
    delete item->action_;
  }
  items_.clear();
}

void TMenuItem::Click() {
  if (action_ && action_->isEnabled()) action_->trigger();
}

TMainMenu::TMainMenu(std::string name, QWidget* bar, QWidget* shortcutWindow)
    : TComponent(name), root_(name + ".Items", bar, shortcutWindow), bar_(bar) {}

void TMainMenu::SetHinweis(std::string_view text, std::string_view erklaerung) {
  auto* leiste = qobject_cast<QMenuBar*>(bar_);
  if (!leiste) return;
  if (!hinweis_) {
    if (text.empty()) return;
    hinweis_ = new QLabel(leiste);
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setContentsMargins(8, 0, 8, 0);
    hinweis_->setTextFormat(Qt::PlainText);
    leiste->setCornerWidget(hinweis_, Qt::TopRightCorner);
  }
  hinweis_->setText(ZuQString(text));
  hinweis_->setToolTip(ZuQString(erklaerung));
  hinweis_->setAccessibleDescription(ZuQString(erklaerung));
  hinweis_->adjustSize();
  hinweis_->hide();  // showing it again makes the bar lay its entries and the notice out anew
  hinweis_->setVisible(!text.empty());
}

std::string TMainMenu::Hinweis() const {
  return hinweis_ && !hinweis_->isHidden() ? ZuUtf8(hinweis_->text()) : std::string();
}

std::string TMainMenu::HinweisErklaerung() const {
  return hinweis_ && !hinweis_->isHidden() ? ZuUtf8(hinweis_->toolTip()) : std::string();
}
