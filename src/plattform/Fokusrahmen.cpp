#include "plattform/Fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

// Yellow stands out on the teal of the window and on the black banner.
const QColor kFarbe(255, 255, 0);

}  // namespace

Fokusrahmen::Fokusrahmen(QWidget* client) : QWidget(client) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setProperty("fensterlos", true);  // not a control: labels keep their place among the controls
  // Shown with the window and never hidden: without a control it has no size. Showing or hiding a
  // child of a visible window makes Qt ask the X server where the pointer is and wait for the answer.
  setGeometry(QRect());
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { Folgen(neu); });
}

void Fokusrahmen::Folgen(QWidget* fokus) {
  // The control is the client's direct child that holds the focus widget (a combo box holds its edit).
  QWidget* control = fokus;
  while (control && control->parentWidget() != parentWidget()) control = control->parentWidget();
  if (control == ziel_) return;
  if (ziel_) ziel_->removeEventFilter(this);
  ziel_ = control;
  if (ziel_) ziel_->installEventFilter(this);
  Anpassen();
}

bool Fokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      Anpassen();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ereignis);
}

void Fokusrahmen::Anpassen() {
  if (!ziel_ || !ziel_->isVisible()) {
    setGeometry(QRect());
    return;
  }
  setGeometry(ziel_->geometry().adjusted(-kBreite, -kBreite, kBreite, kBreite));
  raise();
}

void Fokusrahmen::paintEvent(QPaintEvent*) {
  // Only the ring: the control itself shows through the middle.
  QPainter painter(this);
  const int b = kBreite, w = width(), h = height();
  painter.fillRect(0, 0, w, b, kFarbe);
  painter.fillRect(0, h - b, w, b, kFarbe);
  painter.fillRect(0, b, b, h - 2 * b, kFarbe);
  painter.fillRect(w - b, b, b, h - 2 * b, kFarbe);
}
