#include "plattform/TLabel.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "plattform/QtBruecke.h"

namespace {

constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;

class LabelWidget : public QWidget {
 public:
  LabelWidget(QWidget* parent, const TLabel& label) : QWidget(parent), label_(label) {}
  QString text;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ZuQColor(label_.Parent()->Color()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int ausrichtung = label_.Alignment() == taRightJustify ? Qt::AlignRight
                            : label_.Alignment() == taCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    painter.drawText(rect(), ausrichtung | Qt::AlignTop | kTextFlags, text);
  }

 private:
  const TLabel& label_;
};

LabelWidget* Zeichenflaeche(QWidget* widget) { return static_cast<LabelWidget*>(widget); }

// A label is static text to assistive technology: its name is the accessible name given to it, else
// its caption; its value is the caption as shown (no access-key marks, no padding blanks).
class LabelZugang : public QAccessibleWidget {
 public:
  explicit LabelZugang(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text art) const override {
    const QString gezeigt = QString(Zeichenflaeche(widget())->text).remove(QLatin1Char('&')).trimmed();
    if (art == QAccessible::Value) return gezeigt;
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return gezeigt;
    return QAccessibleWidget::text(art);
  }
};

QAccessibleInterface* LabelZugangFabrik(const QString& klasse, QObject* objekt) {
  auto* label = dynamic_cast<LabelWidget*>(objekt);
  return label && klasse == QLatin1String("QWidget") ? new LabelZugang(label) : nullptr;
}

}  // namespace

TLabel::TLabel(TWinControl* parent, std::string name) : TGraphicControl(parent, std::move(name)) {
  static const bool fabrik = (QAccessible::installFactory(LabelZugangFabrik), true);
  (void)fabrik;
  Attach(new LabelWidget(ParentWidget(), *this));
  AdjustSize();
}

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  Zeichenflaeche(Widget())->text = ZuQString(caption_);
  AdjustSize();
  Widget()->update();
  QAccessibleValueChangeEvent wert(Widget(), ZuQString(caption_));
  QAccessible::updateAccessibility(&wert);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Widget()->update();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  AdjustSize();
}

void TLabel::ApplyFont() {
  TControl::ApplyFont();
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!Widget()) return;
  const QString text = Zeichenflaeche(Widget())->text;
  const QSize groesse =
      QFontMetrics(Widget()->font()).size(kTextFlags, text.isEmpty() ? QStringLiteral(" ") : text);
  int left = Left();
  if (alignment_ == taRightJustify) left = Left() + Width() - groesse.width();
  if (alignment_ == taCenter) left = Left() + (Width() - groesse.width()) / 2;
  TControl::SetBounds(left, Top(), groesse.width(), groesse.height());
}
