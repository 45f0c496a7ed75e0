#pragma once
// Work that may take long (a database across the network) done beside the GUI thread, so that the
// window keeps answering. The jobs of one THintergrund run one after the other on a thread of its
// own; each result comes back on the GUI thread, inside the application's error guard, in the order
// the jobs were started. An exception thrown by a job is thrown again there.
//
// The destructor waits for the job that runs and drops the results not yet handed back, so a result
// never reaches an owner that is gone.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QObject;
class QThreadPool;

class THintergrund {
 public:
  THintergrund();
  ~THintergrund();
  THintergrund(const THintergrund&) = delete;
  THintergrund& operator=(const THintergrund&) = delete;

  // `arbeit` runs on the worker thread and must touch no control and nothing the GUI thread changes
  // meanwhile (give it copies); `fertig` gets its result on the GUI thread.
  template <class Arbeit, class Fertig>
  void Ausfuehren(Arbeit arbeit, Fertig fertig) {
    using T = std::invoke_result_t<Arbeit&>;
    struct Stand {
      std::optional<T> ergebnis;
      std::exception_ptr fehler;
    };
    auto stand = std::make_shared<Stand>();
    Starten(
        [arbeit = std::move(arbeit), stand]() mutable {
          try {
            stand->ergebnis.emplace(arbeit());
          } catch (...) {
            stand->fehler = std::current_exception();
          }
        },
        [fertig = std::move(fertig), stand]() mutable {
          if (stand->fehler) std::rethrow_exception(stand->fehler);
          fertig(std::move(*stand->ergebnis));
        });
  }

  // Jobs started whose result has not been handed back yet.
  int Offen() const { return offen_; }

 private:
  void Starten(std::function<void()> arbeit, std::function<void()> fertig);

  std::unique_ptr<QObject> empfaenger_;  // results are posted to it; gone with it when not yet delivered
  std::unique_ptr<QThreadPool> pool_;
  int offen_ = 0;
};
