#pragma once
// The end a session asks for: SIGTERM (a logout, a shutdown) and SIGHUP (the terminal closed) end the
// program as its own "Beenden" does, instead of killing it with the journal and its lock left behind.
//
// A signal handler may do next to nothing safely; it writes one byte into a socket pair, and the
// event loop, watching the other end, calls `beenden` as an ordinary event. One object at a time;
// it puts the default handlers back when it goes.

#include <functional>
#include <memory>

class QSocketNotifier;

class Signalende {
 public:
  explicit Signalende(std::function<void()> beenden);
  ~Signalende();
  Signalende(const Signalende&) = delete;
  Signalende& operator=(const Signalende&) = delete;

 private:
  std::function<void()> beenden_;
  std::unique_ptr<QSocketNotifier> melder_;
};
