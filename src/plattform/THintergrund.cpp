#include "plattform/THintergrund.h"

#include <QObject>
#include <QThreadPool>

#include "plattform/Anwendungsdienste.h"

THintergrund::THintergrund()
    : empfaenger_(std::make_unique<QObject>()), pool_(std::make_unique<QThreadPool>()) {
  pool_->setMaxThreadCount(1);  // one job after the other: they share files and connections
}

THintergrund::~THintergrund() {
  pool_->waitForDone();
  pool_.reset();
  empfaenger_.reset();  // results posted and not yet delivered go with it
}

void THintergrund::Starten(std::function<void()> arbeit, std::function<void()> fertig) {
  ++offen_;
  QObject* empfaenger = empfaenger_.get();  // lives until the pool is done
  pool_->start([this, empfaenger, arbeit = std::move(arbeit), fertig = std::move(fertig)]() mutable {
    arbeit();
    QMetaObject::invokeMethod(
        empfaenger,
        [this, fertig = std::move(fertig)] {
          --offen_;
          const TNotifyEvent ereignis = [&fertig](TObject*) { fertig(); };
          if (Anwendung().ereignisBewachen)
            BewachtAusfuehren(ereignis, nullptr);
          else
            ereignis(nullptr);  // no application to guard it (a test of the layer alone)
        },
        Qt::QueuedConnection);
  });
}
