/*
 * Wraps a QTimer, stopped at first and set to one second, whose timeouts run OnTimer through
 * BewachtAusfuehren.
 */
#include "plattform/TTimer.h"

#include <QTimer>

#include "plattform/Anwendungsdienste.h"

TTimer::TTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(1000);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(),
                   [this] { BewachtAusfuehren(OnTimer, this); });
}

// Defined here because unique_ptr needs the complete QTimer to delete it.
TTimer::~TTimer() = default;

int TTimer::Interval() const { return timer_->interval(); }
void TTimer::SetInterval(int milliseconds) { timer_->setInterval(milliseconds); }
bool TTimer::Enabled() const { return timer_->isActive(); }
// Enabling a running timer starts its interval afresh.
void TTimer::SetEnabled(bool enabled) { enabled ? timer_->start() : timer_->stop(); }
