#pragma once
// The moment a program's first window is on the screen, told to whoever started it (the start-up
// benchmark): with WAEGEN_ERSTES_BILD_FD=n in the environment, one byte goes to file descriptor n once
// the first paint of a window has been flushed, and n is closed. Without the variable nothing happens.
// Only Qt here, so that a bare Qt program can be measured the same way.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdlib>

inline void ErstesBildMelden() {
  const char* variable = std::getenv("WAEGEN_ERSTES_BILD_FD");
  if (variable == nullptr || *variable == '\0' || QCoreApplication::instance() == nullptr) return;

  class Wache : public QObject {
   public:
    explicit Wache(int fd) : QObject(QCoreApplication::instance()), fd_(fd) {}
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
      if (ereignis->type() == QEvent::Paint && objekt->isWidgetType() && !gemeldet_) {
        gemeldet_ = true;
        // Widgets are painted and flushed in one go: a call queued now runs after the flush.
        QMetaObject::invokeMethod(
            this,
            [this] {
              QCoreApplication::instance()->removeEventFilter(this);
              [[maybe_unused]] const auto geschrieben = ::write(fd_, "1", 1);
              ::close(fd_);
              deleteLater();
            },
            Qt::QueuedConnection);
      }
      return false;
    }

   private:
    int fd_;
    bool gemeldet_ = false;
  };
  QCoreApplication::instance()->installEventFilter(new Wache(std::atoi(variable)));
}
