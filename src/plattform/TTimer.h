#pragma once
// A repeating timer on the GUI thread: OnTimer fires every Interval milliseconds while Enabled, inside
// the application's error guard.

#include <memory>

#include "plattform/TControl.h"

class QTimer;

class TTimer : public TObject {
 public:
  TTimer();
  ~TTimer() override;

  int Interval() const;
  void SetInterval(int milliseconds);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

 private:
  std::unique_ptr<QTimer> timer_;
};
