#pragma once
// The running record of a test report, kept so that a report with changes saved nowhere survives a
// crash or a kill: after every change the whole report is written beside the series' journals, all
// or nothing (reports change by whole series, seldom). A report saved or empty leaves nothing behind
// when its window closes; one that is not is offered back at the next start.
//
//   Dynamisches Wägen: Berichtssicherung, Formatversion 1
//   Gespeichert in: /home/a/kw3.pruefbericht     (only when saved since the last change)
//   Dynamisches Wägen: Prüfbericht, Formatversion 1
//   …                                            (the report file, whole)
//
// As with the series, a lock file beside it is held while its window runs.

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dateien/AtomareDatei.h"
#include "pruefung/Pruefbericht.h"

// A report's journal "bericht-PID-N.berichtsjournal" and its lock "bericht-PID-N.berichtssperre".
inline constexpr std::string_view kBerichtsjournalEndung = ".berichtsjournal";
inline constexpr std::string_view kBerichtsjournalSperrEndung = ".berichtssperre";

struct Berichtsstand {
  Pruefbericht bericht;
  std::string gespeichertIn;  // empty: changed since the last save, or never saved
};

class Berichtsjournal {
 public:
  // A journal of its own in `ordner`, locked for this process.
  static std::variant<std::unique_ptr<Berichtsjournal>, Speicherfehler> Anlegen(const std::string& ordner);
  ~Berichtsjournal();
  Berichtsjournal(const Berichtsjournal&) = delete;
  Berichtsjournal& operator=(const Berichtsjournal&) = delete;

  [[nodiscard]] std::optional<Speicherfehler> Schreiben(const Berichtsstand& stand);
  // At the end: a report with changes saved nowhere stays, any other goes with its lock.
  void Beenden();
  const std::string& Pfad() const { return pfad_; }

 private:
  Berichtsjournal(std::string pfad, std::string sperre, int sperrFd);

  std::string pfad_;
  std::string sperre_;
  int sperrFd_ = -1;
  bool ungesichert_ = false;
};

std::string BerichtsjournalText(const Berichtsstand& stand);
std::optional<Berichtsstand> BerichtsjournalLesen(std::string_view text);

struct VerwaisterBericht {
  std::string pfad;
  Berichtsstand stand;
  std::time_t geaendert = 0;
};

// The report journals in `ordner` that no running window holds and that hold changes saved nowhere,
// newest first; each stays locked by the caller until it is taken, set aside or the caller ends. One
// whose report is saved or empty (its window was killed after saving) is removed.
class VerwaisteBerichte {
 public:
  explicit VerwaisteBerichte(const std::string& ordner);
  ~VerwaisteBerichte();
  VerwaisteBerichte(const VerwaisteBerichte&) = delete;
  VerwaisteBerichte& operator=(const VerwaisteBerichte&) = delete;

  const std::vector<VerwaisterBericht>& Liste() const { return liste_; }
  // Removes the journal: the report lives on in the window that took it.
  void Entfernen(const VerwaisterBericht& bericht);
  // Moves it into the folder "verworfen", as a series' journal.
  std::optional<Speicherfehler> Verwerfen(const VerwaisterBericht& bericht);

 private:
  std::vector<VerwaisterBericht> liste_;
  std::vector<int> sperren_;
};
