#include "plattform/TLabel.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "plattform/QtBruecke.h"

namespace {

// Shared by measuring and painting: with different flags the measured size would no longer fit the
// text drawn.
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;

class LabelWidget : public QWidget {
 public:
  LabelWidget(QWidget* parent, const TLabel& label) : QWidget(parent), label_(label) {}
  const TLabel& Label() const { return label_; }
  QString text;

 protected:
  void showEvent(QShowEvent*) override { label_.Width(); }  // a size left open is made now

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

// The text as the label shows it: "&x" shows x, "&&" shows "&"; the padding blanks of a right-aligned
// number are not read.
QString Gezeigt(const QString& text) {
  QString gezeigt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An "&" is skipped and the character after it taken as it is: "A&&B" gives "A&B", "&Datei"
    // gives "Datei". An "&" at the very end has nothing after it and is dropped.
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
    gezeigt += text[i];
  }
  return gezeigt.trimmed();
}

// A label is static text to assistive technology, with a text interface, so that a screen reader can
// read what it shows. Its name is the accessible name given to it, else its text. A label with an
// accessible caption is a figure: related to its caption, its text is also its value and its
// description, so that the figure is heard after the name.
class LabelZugang : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelZugang(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    // The result travels as void*, so the cast must pick the text interface's own base subobject;
    // a plain this would point at the wrong base.
    if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return Text();
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return Text();
    if (art == QAccessible::Description && Label().AccessibleCaption()) return Text();
    return QAccessibleWidget::text(art);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation welche) const override {
    auto beziehungen = QAccessibleWidget::relations(welche);
    const auto dazu = [&](const TLabel* anderes, QAccessible::Relation art) {
      // `welche` is a mask of the relations asked for; a missing caption or an unwanted relation
      // adds nothing.
      if (!anderes || !(welche & art)) return;
      if (QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(anderes->Widget()))
        beziehungen.append({schnittstelle, art});
    };
    dazu(Label().AccessibleCaption(), QAccessible::Label);
    for (const TLabel* figur : Label().CaptionOf()) dazu(figur, QAccessible::Labelled);
    return beziehungen;
  }

  // Read only: no caret, no selection.
  QString text(int von, int bis) const override { return Text().mid(von, bis - von); }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* von, int* bis) const override { *von = *bis = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int stelle, int* von, int* bis) const override {
    *von = *bis = stelle;
    return {};
  }

 private:
  const TLabel& Label() const { return static_cast<const LabelWidget*>(widget())->Label(); }
  QString Text() const { return Gezeigt(static_cast<const LabelWidget*>(widget())->text); }
};

QAccessibleInterface* LabelZugangFabrik(const QString& klasse, QObject* objekt) {
  // LabelWidget has no Q_OBJECT, so Qt reports it under the class name "QWidget", as it does plain
  // widgets. The dynamic_cast tells the labels apart; nullptr leaves other objects to Qt's
  // remaining factories.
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

TLabel::~TLabel() {
  // Both directions are undone, so that neither the caption nor a figure keeps a pointer to the
  // destroyed label.
  SetAccessibleCaption(nullptr);
  for (TLabel* figur : captionOf_) figur->accessibleCaption_ = nullptr;
}

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  // Taken before the text is replaced, because the update event reports both the old and the new
  // text.
  const QString vorher = Gezeigt(Zeichenflaeche(Widget())->text);
  Zeichenflaeche(Widget())->text = ZuQString(caption_);
  AdjustSize();
  Widget()->update();
  // Announced as a change of the text, and of the name or the description where the text is read.
  QAccessibleTextUpdateEvent text(Widget(), 0, vorher, Gezeigt(Zeichenflaeche(Widget())->text));
  QAccessible::updateAccessibility(&text);
  const bool nameIstText = Widget()->accessibleName().isEmpty();
  if (nameIstText || accessibleCaption_) {
    QAccessibleEvent geaendert(Widget(),
                               nameIstText ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&geaendert);
  }
}

void TLabel::SetAccessibleCaption(TLabel* caption) {
  // Leaving the old caption first also keeps this label from being listed twice when the same
  // caption is set again; nullptr just ends the link.
  if (accessibleCaption_) std::erase(accessibleCaption_->captionOf_, this);
  accessibleCaption_ = caption;
  if (caption) caption->captionOf_.push_back(this);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Widget()->update();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
  openSizes_.clear();  // the bounds asked for replace whatever they would have made
  TControl::SetBounds(left, top, width, height);
  AdjustSize();
}

void TLabel::ApplyFont() {
  // The base class comes first, as AdjustSize measures with the widget's font.
  TControl::ApplyFont();
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!Widget()) return;
  // A centred label is sized at once: halving rounds, so its steps do not add up to the last one.
  if (!Widget()->isVisible() && alignment_ != taCenter) {
    if (!openSizes_.empty() && openSizes_.back().edge == alignment_) openSizes_.pop_back();
    openSizes_.push_back({caption_, Font(), alignment_});
    return;
  }
  ApplyPendingSize();
  Measure(caption_, Font(), alignment_);
}

void TLabel::ApplyPendingSize() const {
  if (openSizes_.empty()) return;
  auto* self = const_cast<TLabel*>(this);
  const std::vector<OpenSize> offen = std::move(self->openSizes_);
  self->openSizes_.clear();
  for (const OpenSize& schritt : offen) self->Measure(schritt.caption, schritt.font, schritt.edge);
}

// The text and the font as the widget has them (SetCaption, ApplyFont).
void TLabel::Measure(const std::string& caption, const TFont& font, TAlignment edge) {
  const QString text = ZuQString(caption);
  const QSize groesse =
      QFontMetrics(ZuQFont(font)).size(kTextFlags, text.isEmpty() ? QStringLiteral(" ") : text);
  int left = Left();
  if (edge == taRightJustify) left = Left() + Width() - groesse.width();
  if (edge == taCenter) left = Left() + (Width() - groesse.width()) / 2;
  TControl::SetBounds(left, Top(), groesse.width(), groesse.height());
}
