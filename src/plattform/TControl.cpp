/*
 * Keeps the state of a control in its own fields and mirrors it into one Qt widget. A derived
 * constructor creates the widget under ParentWidget() and hands it over once through Attach or
 * AttachWindowed; from then on most setters compare, store and pass the change on to Qt. Changes
 * of place and visibility are also told to the owner form. Key presses take the way from an event
 * filter through FireKeyDown to OnKeyDown, and bound events run through Fire.
 */
#include "plattform/TControl.h"

#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "plattform/Anwendungsdienste.h"
#include "plattform/Besitzer.h"
#include "plattform/QtBruecke.h"

// The owner is asked from the parent once, here; a control without a parent has no owner and
// reports its changes to nobody.
TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(std::move(name)), parent_(parent), owner_(parent ? parent->OwningForm() : nullptr) {}

void TControl::Attach(QWidget* widget) {
  widget_ = widget;
  if (!IsWindowed()) {
    // Labels and pictures lie below every windowed control of their parent, and above the
    // labels created before them.
    for (QObject* child : ParentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(child);
      // Qt lists children from the bottom of the stack to the top, so the first sibling without
      // the mark is the lowest windowed control. Going directly under it leaves earlier labels
      // below. A property never set reads as false, so windowed controls need no mark.
      if (sibling && sibling != widget && sibling->property("fensterlos").toBool() == false) {
        widget->stackUnder(sibling);
        break;
      }
    }
    widget->setProperty("fensterlos", true);
  }
  ApplyFont();
  PlaceWidget();
  // Qt keeps a child hidden when it is added to a parent already on screen, so visibility is set
  // explicitly.
  widget->setVisible(visible_);
}

QWidget* TControl::ParentWidget() const { return parent_ ? parent_->ContainerWidget() : nullptr; }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  PlaceWidget();
  // The owner is told last, when fields and widget already agree.
  if (owner_) owner_->steuerelementGeaendert(*this);
}

void TControl::PlaceWidget() {
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
  if (owner_) owner_->steuerelementGeaendert(*this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  // Before Attach the font is only stored; Attach applies it later.
  if (widget_) ApplyFont();
}

void TControl::ApplyFont() {
  widget_->setFont(ZuQFont(font_));
  // The text colour of an enabled control; a disabled one keeps the style's look.
  QPalette palette = widget_->palette();
  const QColor farbe = ZuQColor(font_.Color);
  for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
    // Three roles are set because labels, edits and buttons each draw their text with a different
    // one.
    palette.setColor(gruppe, QPalette::WindowText, farbe);
    palette.setColor(gruppe, QPalette::Text, farbe);
    palette.setColor(gruppe, QPalette::ButtonText, farbe);
  }
  widget_->setPalette(palette);
  widget_->update();
}

void TControl::SetHint(std::string_view hint) {
  if (hint == hint_) return;
  hint_ = std::string(hint);
  widget_->setToolTip(ZuQString(hint_));
  widget_->setAccessibleDescription(ZuQString(hint_));
}

void TControl::SetAccessibleName(std::string_view name) { widget_->setAccessibleName(ZuQString(name)); }

void TControl::Fire(const TNotifyEvent& event) {
  // Widgets can still emit signals while the form is being destroyed, and a handler could then
  // reach controls that are already gone.
  if (owner_ && owner_->wirdZerstoert()) return;
  BewachtAusfuehren(event, this);
}

TWinControl::TWinControl(TWinControl* parent, std::string name, bool tabStop, TColor color)
    : TControl(parent, std::move(name)), tabStop_(tabStop), color_(color) {}

// A container passes on its own owner, so controls nested at any depth get the same form.
Besitzer* TWinControl::OwningForm() { return Owner(); }

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  ApplyFocusPolicy();
}

void TWinControl::ApplyFocusPolicy() {
  // Without a tab stop, neither Tab nor a mouse click gives the control the focus.
  if (Widget()) Widget()->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (Widget()) ApplyColor();
}

void TWinControl::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, ZuQColor(color_));
  Widget()->setPalette(palette);
  // A plain child widget does not paint its palette background unless this is on.
  Widget()->setAutoFillBackground(true);
  Widget()->update();
}

QWidget* TWinControl::ContainerWidget() const { return Widget(); }

namespace {

// Returns 0 for a key that is not to be reported.
unsigned short VirtuelleTaste(const QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Comma:
    case Qt::Key_Period:
      // The keypad flag tells the two decimal keys apart: a comma from the keypad gives
      // VK_DECIMAL, one from the main block gives 0.
      return taste.modifiers() & Qt::KeypadModifier ? VK_DECIMAL : 0;
    default:
      return 0;
  }
}

// The flags add up, so Shift with Ctrl gives 1 | 4 = 5; other modifiers are dropped.
TShiftState Umschaltung(Qt::KeyboardModifiers mit) {
  TShiftState zustand = 0;
  if (mit & Qt::ShiftModifier) zustand |= ssShift;
  if (mit & Qt::AltModifier) zustand |= ssAlt;
  if (mit & Qt::ControlModifier) zustand |= ssCtrl;
  return zustand;
}

// Hands the keys the window code knows to OnKeyDown before the widget sees them.
class TastenFilter : public QObject {
 public:
  TastenFilter(QWidget* widget, std::function<bool(unsigned short, TShiftState)> melden)
      : QObject(widget), melden_(std::move(melden)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    const auto& taste = static_cast<const QKeyEvent&>(*ereignis);
    const unsigned short vk = VirtuelleTaste(taste);
    // True ends the event before the widget sees it. For a 0 code the handler is not even asked.
    return vk != 0 && melden_(vk, Umschaltung(taste.modifiers()));
  }

 private:
  std::function<bool(unsigned short, TShiftState)> melden_;
};

}  // namespace

void TWinControl::AttachWindowed(QWidget* widget) {
  // Must come first, since colour and focus policy are applied to the widget it stores.
  Attach(widget);
  ApplyColor();
  ApplyFocusPolicy();
  widget->installEventFilter(new TastenFilter(
      widget, [this](unsigned short key, TShiftState shift) { return FireKeyDown(key, shift); }));
}

bool TWinControl::FireKeyDown(unsigned short key, TShiftState shift) {
  if (!OnKeyDown) return false;
  // The handler gets this local key by reference. If it leaves VK_RETURN at 0x0D, the result is
  // false and the widget handles the key; if it writes 0, the key is taken, even when the handler
  // throws afterwards.
  Fire([&](TObject* sender) { OnKeyDown(sender, key, shift); });
  return key == 0;
}

void TWinControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }
