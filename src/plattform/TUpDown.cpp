/*
 * Joins two arrow buttons and the arrow keys of an edit to one position. Clicks and keys both end
 * in Step, which reads the position from the edit's text, moves it and writes it back, so a number
 * typed by hand is the starting point of the next step. position_ is the fallback for text that is
 * no number, and Position() refreshes it although it is const.
 */
#include "plattform/TUpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <string>

#include "plattform/QtBruecke.h"
#include "plattform/TEdit.h"

namespace {

// Watches the edit's events from outside, so the edit needs no knowledge of the up-down control.
class PfeilTasten : public QObject {
 public:
  PfeilTasten(QObject* parent, TUpDown& updown) : QObject(parent), updown_(updown) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int taste = static_cast<QKeyEvent*>(event)->key();
      if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
        updown_.Step(taste == Qt::Key_Up ? 1 : -1);
        // Returning true keeps the key from the edit, while other keys go on to it.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TUpDown& updown_;
};

QToolButton* Pfeil(QWidget* parent, Qt::ArrowType richtung) {
  auto* knopf = new QToolButton(parent);
  knopf->setArrowType(richtung);
  knopf->setAutoRepeat(true);
  // Without focus on the arrows, a click leaves the cursor in the edit.
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return knopf;
}

}  // namespace

// With 0..100 and a last position of 5: " 42 " gives 42, "-7" is clamped to 0, "250" to 100, while
// "3.5", "+" and blanks give 5.
int UpDownPositionAusText(std::string_view text, int min, int max, int bisher) {
  const auto erstes = text.find_first_not_of(" \t");
  if (erstes == std::string_view::npos) return bisher;
  text = text.substr(erstes, text.find_last_not_of(" \t") - erstes + 1);
  bool negativ = false;
  if (text.front() == '+' || text.front() == '-') {
    negativ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return bisher;
  long long wert = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return bisher;
    wert = std::min(wert * 10 + (c - '0'), 1'000'000'000'000LL);  // far beyond any range, no overflow
  }
  if (negativ) wert = -wert;
  return static_cast<int>(std::clamp<long long>(wert, min, max));
}

TUpDown::TUpDown(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), false, clBtnFace) {
  auto* widget = new QWidget(ParentWidget());
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QToolButton* hoch = Pfeil(widget, Qt::UpArrow);
  QToolButton* runter = Pfeil(widget, Qt::DownArrow);
  hoch_ = hoch;
  runter_ = runter;
  layout->addWidget(hoch);
  layout->addWidget(runter);
  QObject::connect(hoch, &QToolButton::clicked, widget, [this] { Step(1); });
  QObject::connect(runter, &QToolButton::clicked, widget, [this] { Step(-1); });
  AttachWindowed(widget);
}

void TUpDown::Associate(TEdit* edit) {
  edit_ = edit;
  // The filter is a child of this control's widget and is deleted with it.
  edit->Widget()->installEventFilter(new PfeilTasten(Widget(), *this));
  // Runs the placement at once; of the four values only the width counts now that edit_ is set.
  SetBounds(Left(), Top(), Width(), Height());
}

void TUpDown::SetBounds(int left, int top, int width, int height) {
  if (edit_) {
    left = edit_->Left() + edit_->Width();
    top = edit_->Top();
    height = edit_->Height();
  }
  TWinControl::SetBounds(left, top, width, height);
}

void TUpDown::SetAccessibleName(std::string_view name) {
  TWinControl::SetAccessibleName(name);
  hoch_->setAccessibleName(ZuQString(name) + QStringLiteral(" erhöhen"));
  runter_->setAccessibleName(ZuQString(name) + QStringLiteral(" verringern"));
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  // The edit's text stays as it is: after narrowing to 0..50, an edit showing 80 reads as 50. min
  // must not exceed max, as std::clamp requires.
  position_ = std::clamp(position_, min_, max_);
}

int TUpDown::Position() const {
  if (edit_) position_ = UpDownPositionAusText(edit_->Text(), min_, max_, position_);
  return position_;
}

void TUpDown::SetPosition(int position) {
  // At the upper bound of 100 a step up asks for 101 and ends at 100 again.
  position_ = std::clamp(position, min_, max_);
  if (edit_) edit_->SetText(ZuUtf8(QString::number(position_)));
}

void TUpDown::Step(int richtung) { SetPosition(Position() + richtung); }
