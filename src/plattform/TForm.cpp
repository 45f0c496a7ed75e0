#include "plattform/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "plattform/Anwendungsdienste.h"
#include "plattform/Fensterplatz.h"
#include "plattform/Fokusrahmen.h"
#include "plattform/QtBruecke.h"
#include "plattform/TMenu.h"

namespace {

// Until the window system reports the real frame, the outer size is taken to have a sizing
// frame of 4 pixels and a caption bar of 19 pixels.
constexpr int kRahmen = 4;
constexpr int kTitelleiste = 19;

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    if (event->isAccepted()) form_.Closed();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    form_.FrameKnown();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_.FrameKnown();
  }

 private:
  TForm& form_;
};

// Keeps the client area at least as large as the visible part and as the controls' extent.
class ScrollArea : public QScrollArea {
 public:
  ScrollArea(QWidget* parent, std::function<void()> anpassen)
      : QScrollArea(parent), anpassen_(std::move(anpassen)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    anpassen_();
  }
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize) anpassen_();
    return QScrollArea::viewportEvent(event);
  }

 private:
  std::function<void()> anpassen_;
};

}  // namespace

TPoint DesktopCenterPosition(int desktopWidth, int desktopHeight, int width, int height) {
  return {std::max(0, (desktopWidth - width) / 2), std::max(0, (desktopHeight - height) / 2)};
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name), false, clBtnFace) {
  auto* fenster = new FormWidget(*this);
  auto* layout = new QVBoxLayout(fenster);
  layout->setContentsMargins(0, 0, 0, 0);
  scrollArea_ = new ScrollArea(fenster, [this] { UpdateScrollArea(); });
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(false);
  layout->addWidget(scrollArea_);
  client_ = new QWidget;
  client_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidget(client_);
  new Fokusrahmen(client_);
  SetVisibleFlag(false);
  AttachWindowed(fenster);
  SetBorderIcons(borderIcons_);
}

TForm::~TForm() {
  if (QCoreApplication::instance()) RememberPlace();
  destroying_ = true;
  delete Widget();  // with it every control's widget; the wrappers go with components_
}

TComponent* TForm::FindComponent(std::string_view name) const {
  for (const auto& c : components_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

TMainMenu* TForm::CreateMainMenu(std::string name) {
  if (!menu_) {
    menuBar_ = new QMenuBar(Widget());
    Widget()->layout()->setMenuBar(menuBar_);
    menu_ = std::make_unique<TMainMenu>(std::move(name), menuBar_, Widget());
    PlaceWidget();
  }
  return menu_.get();
}

int TForm::MenuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void TForm::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  Widget()->setWindowTitle(ZuQString(caption_));
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (icons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  const bool sichtbar = Widget()->isVisible();
  Widget()->setWindowFlags(flags);
  if (sichtbar) Widget()->show();
}

void TForm::SetAutoScroll(bool autoScroll) {
  autoScroll_ = autoScroll;
  const auto policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  scrollArea_->setHorizontalScrollBarPolicy(policy);
  scrollArea_->setVerticalScrollBarPolicy(policy);
  UpdateScrollArea();
}

int TForm::ClientWidth() const { return Widget()->width(); }
int TForm::ClientHeight() const { return Widget()->height() - MenuHeight(); }

void TForm::SetClientSize(int width, int height) {
  const int rahmenBreite = Width() - ClientWidth();
  const int rahmenHoehe = Height() - ClientHeight();
  SetBounds(Left(), Top(), width + rahmenBreite, height + rahmenHoehe);
}

void TForm::PlaceWidget() {
  QWidget* fenster = Widget();
  if (!fenster) return;
  int rahmenBreite = 2 * kRahmen;
  int rahmenHoehe = kTitelleiste + 2 * kRahmen;
  if (frameAdjusted_) {
    rahmenBreite = fenster->frameGeometry().width() - fenster->width();
    rahmenHoehe = fenster->frameGeometry().height() - fenster->height();
  }
  fenster->move(Left(), Top());  // the outer corner, frame included
  fenster->resize(std::max(0, Width() - rahmenBreite), std::max(0, Height() - rahmenHoehe) + MenuHeight());
}

void TForm::FrameKnown() {
  QWidget* fenster = Widget();
  if (frameAdjusted_ || !fenster || !fenster->isVisible()) return;
  if (fenster->frameGeometry().size() == fenster->size()) return;  // no frame drawn (yet)
  frameAdjusted_ = true;
  // Where the window system knows the frame only when the user first moves the window, it stays
  // where he put it.
  const QPoint ecke = fenster->frameGeometry().topLeft();
  SetBounds(ecke.x(), ecke.y(), Width(), Height());
  PlaceWidget();
}

void TForm::ApplyColor() {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ZuQColor(Color()));
  client_->setPalette(palette);
  client_->setAutoFillBackground(true);
  scrollArea_->viewport()->setPalette(palette);
  scrollArea_->viewport()->setAutoFillBackground(true);
}

QWidget* TForm::ContainerWidget() const { return client_; }

TPoint TForm::ScrollExtent() const {
  TPoint extent;
  for (const auto& c : components_) {
    const auto* control = dynamic_cast<const TControl*>(c.get());
    if (!control || control->Parent() != this || !control->Visible()) continue;
    extent.X = std::max(extent.X, control->Left() + control->Width());
    extent.Y = std::max(extent.Y, control->Top() + control->Height());
  }
  return extent;
}

void TForm::UpdateScrollArea() {
  if (!client_) return;
  const QSize sichtbar = scrollArea_->viewport()->size();
  if (!autoScroll_) {
    client_->resize(sichtbar);
    return;
  }
  const TPoint extent = ScrollExtent();
  client_->resize(std::max(sichtbar.width(), extent.X), std::max(sichtbar.height(), extent.Y));
}

void TForm::ControlChanged(const TControl& control) {
  if (control.Parent() == this) UpdateScrollArea();
}

namespace {

void TabKette(const std::vector<std::unique_ptr<TComponent>>& components, const TWinControl* parent,
              std::vector<TWinControl*>& kette) {
  std::vector<TWinControl*> kinder;
  for (const auto& c : components) {
    auto* control = dynamic_cast<TWinControl*>(c.get());
    if (control && control->Parent() == parent) kinder.push_back(control);
  }
  std::stable_sort(kinder.begin(), kinder.end(), [](const TWinControl* a, const TWinControl* b) {
    return static_cast<unsigned>(a->TabOrder()) < static_cast<unsigned>(b->TabOrder());  // -1 last
  });
  for (TWinControl* kind : kinder) {
    kette.push_back(kind);
    TabKette(components, kind, kette);
  }
}

bool KannFokusHaben(const TWinControl& control) {
  for (const TControl* c = &control; c; c = c->Parent()) {
    if (!c->Visible() && c->Parent()) return false;
  }
  return control.Enabled() && control.TabStop();
}

}  // namespace

void TForm::ApplyTabOrder() {
  std::vector<TWinControl*> kette;
  TabKette(components_, this, kette);
  for (std::size_t i = 1; i < kette.size(); ++i)
    QWidget::setTabOrder(kette[i - 1]->Widget(), kette[i]->Widget());
}

TWinControl* TForm::FirstTabStop() const {
  std::vector<TWinControl*> kette;
  TabKette(components_, this, kette);
  for (TWinControl* control : kette) {
    if (KannFokusHaben(*control)) return control;
  }
  return nullptr;
}

void TForm::Show() {
  QWidget* fenster = Widget();
  const bool erstesMal = !shownOnce_;
  shownOnce_ = true;
  if (erstesMal) {
    ApplyTabOrder();
    if (position_ == poDesktopCenter) {
      const QScreen* screen = QGuiApplication::primaryScreen();
      const QSize desktop = screen ? screen->virtualSize() : QSize(Width(), Height());
      const TPoint p = DesktopCenterPosition(desktop.width(), desktop.height(), Width(), Height());
      SetBounds(p.X, p.Y, Width(), Height());
    }
  }
  SetVisibleFlag(true);
  fenster->show();
  fenster->activateWindow();
  if (erstesMal) {
    if (TWinControl* erstes = FirstTabStop()) erstes->Widget()->setFocus(Qt::TabFocusReason);
  }
  UpdateScrollArea();
}

void TForm::ShowBeside(const TForm& haupt) {
  if (!shownOnce_) {
    const TPoint p = ErsterPlatz(Name(), Width(), Height(), *haupt.Widget());
    SetBounds(p.X, p.Y, Width(), Height());
    besidePlace_ = p;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Widget(), [this] { RememberPlace(); });
  }
  Show();
}

void TForm::RememberPlace() {
  if (!besidePlace_ || !Visible()) return;
  // A place the user never changed is not his: the window follows the main window next time.
  const QPoint ecke = Widget()->frameGeometry().topLeft();
  if (ecke != QPoint(besidePlace_->X, besidePlace_->Y)) PlatzMerken(Name(), *Widget());
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    Show();
  } else {
    RememberPlace();
    SetVisibleFlag(false);
    Widget()->hide();
  }
}

void TForm::Close() { Widget()->close(); }

void TForm::Closed() {
  RememberPlace();
  SetVisibleFlag(false);
  if (Anwendung().formGeschlossen) Anwendung().formGeschlossen(*this);
}

TWinControl* TForm::ActiveControl() const {
  // The window's focus widget, also while another window is active.
  const QWidget* fokus = Widget()->focusWidget();
  // The deepest control whose widget holds the focus widget (a combo box holds its edit field).
  for (const QWidget* w = fokus; w; w = w->parentWidget()) {
    for (const auto& c : components_) {
      auto* control = dynamic_cast<TWinControl*>(c.get());
      if (control && control->Widget() == w) return control;
    }
  }
  return nullptr;
}
