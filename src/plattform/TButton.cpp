/*
 * Puts a QPushButton behind the control: mouse, keys and Click() all end in Qt's clicked signal,
 * which runs OnClick through the guarded Fire.
 */
#include "plattform/TButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "plattform/QtBruecke.h"

namespace {

class ButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace

TButton::TButton(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), true, clBtnFace) {
  button_ = new ButtonWidget(ParentWidget());
  // In a dialog, Qt would otherwise let Enter pressed in another control click this button.
  button_->setAutoDefault(false);
  button_->setDefault(false);
  AttachWindowed(button_);
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Fire(OnClick); });
}

void TButton::SetCaption(std::string_view caption) {
  // An equal caption is not written again, so the widget is left alone.
  if (caption == caption_) return;
  caption_ = std::string(caption);
  button_->setText(ZuQString(caption_));
}

void TButton::Click() { button_->click(); }
