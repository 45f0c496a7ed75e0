/*
 * Paints a panel: background, up to two nested bevels and a centred caption. The panel keeps the
 * properties and its widget reads colour and bevels from it while painting, so a setter just
 * stores the value and asks for a repaint. The caption is the exception: it is also converted and
 * handed to the widget.
 */
#include "plattform/TPanel.h"

#include <QPainter>
#include <QWidget>

#include "plattform/QtBruecke.h"

namespace {

class PanelWidget : public QWidget {
 public:
  PanelWidget(QWidget* parent, const TPanel& panel) : QWidget(parent), panel_(panel) {}
  QString text;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ZuQColor(panel_.Color()));
    QRect innen = rect();
    // Each call shrinks `innen` by the bevel it drew, so the order nests them. With width 2 and
    // both bevels on, 100 x 50 becomes 96 x 46, then 92 x 42 for the caption.
    Kante(painter, innen, panel_.BevelOuter());
    Kante(painter, innen, panel_.BevelInner());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(innen, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
  }

 private:
  // A raised bevel is light at top and left and dark at bottom and right; a lowered one the reverse.
  void Kante(QPainter& painter, QRect& innen, TBevelCut art) const {
    if (art == bvNone) return;
    const QColor hell(255, 255, 255);
    const QColor dunkel(128, 128, 128);
    const QColor& oben = art == bvRaised ? hell : dunkel;
    const QColor& unten = art == bvRaised ? dunkel : hell;
    // One ring per pixel of width; a width of 0 draws none and leaves the rectangle as it is.
    for (int i = 0; i < panel_.BevelWidth(); ++i) {
      painter.setPen(oben);
      painter.drawLine(innen.topLeft(), innen.topRight());
      painter.drawLine(innen.topLeft(), innen.bottomLeft());
      // Drawn after the upper edges, so the shared corners at bottom left and top right take this
      // colour.
      painter.setPen(unten);
      painter.drawLine(innen.bottomLeft(), innen.bottomRight());
      painter.drawLine(innen.topRight(), innen.bottomRight());
      innen.adjust(1, 1, -1, -1);
    }
  }

  const TPanel& panel_;
};

// Valid because the constructor attaches a PanelWidget.
PanelWidget* Flaeche(QWidget* widget) { return static_cast<PanelWidget*>(widget); }

}  // namespace

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), false, clBtnFace) {
  AttachWindowed(new PanelWidget(ParentWidget(), *this));
}

void TPanel::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  Flaeche(Widget())->text = ZuQString(caption_);
  Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  Widget()->update();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  Widget()->update();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Widget()->update();
}
