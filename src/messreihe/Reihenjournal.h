#pragma once
// The running record of a series, kept so that no completed change is lost: after every change the
// window appends what changed, and after a crash, a kill or a power loss the next start reads the
// series back. Appending a few bytes keeps every change cheap however long the series is; now and
// then the record is replaced by a snapshot of the whole state (written all or nothing).
//
//   Dynamisches Wägen: Journal, Formatversion 1
//   = Höhstlast:   2000.00       a header field of the series file set to a text
//   +     999.5 g     -0.5 g     an entry line appended
//   > 3 ...                      an entry line inserted before line 3 (0-based)
//   - 3                          entry line 3 deleted
//   0                            every entry line deleted
//   G /home/a/waage3.messreihe   the state is saved in that file
//   .                            the end of one change: the records before it stand together
//
// Texts are written as in the series file (\\, \n, \r). A power loss can keep any part of the last
// write, cut at a sector's boundary, and one change may be several records (a settings dialog sets
// several fields): so records count only once the mark of their change follows, and the state is that
// after the last whole change. A journal without any mark (written before there were marks) counts
// record by record. A last line without its line end and anything after a line that cannot be read
// are left out.
//
// Each running window keeps its journal in a folder of its own user's data, beside a lock file held
// for as long as it runs; a journal whose lock is free was left by a window that is gone.

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Unit_fuer_ALLE/Zeilenpuffer.h"
#include "dateien/AtomareDatei.h"
#include "messreihe/Reihendatei.h"

inline constexpr std::string_view kJournalKennung = "Dynamisches Wägen: Journal, Formatversion 1";
// A journal "reihe-PID-N.journal" and the lock beside it "reihe-PID-N.sperre".
inline constexpr std::string_view kJournalEndung = ".journal";
inline constexpr std::string_view kJournalSperrEndung = ".sperre";
// Discarded journals kept in the folder "verworfen"; older ones go.
inline constexpr std::size_t kVerworfeneBehalten = 20;

struct Journalstand {
  Reihendatei reihe;          // header fields and entry lines as recorded
  bool ungesichert = false;   // changed since the last save (or never saved)
  std::string gespeichertIn;  // the file of the last save, or empty
  bool abgerissen = false;    // the journal ends in a change cut short: the last change may be missing
  // The journal's line that gave each header field (in the order of reihe.kopf) and each entry line,
  // so that a fault of the series is named at its line of the journal.
  std::vector<std::size_t> kopfZeilen, eintragsZeilen;

  // Values that exist nowhere else.
  bool HatUngesicherteWerte() const { return ungesichert && !reihe.eintraege.empty(); }
};

// Reads a journal's text; nothing when the first line is not the journal's.
std::optional<Journalstand> JournalLesen(std::string_view inhalt);
// The series a journal holds, checked like a series file.
std::variant<Reihendatei, Reihendateifehler> JournalAlsReihendatei(std::string_view inhalt);

class Reihenjournal {
 public:
  // Claims a journal of its own in `ordner` (which must exist).
  static std::variant<std::unique_ptr<Reihenjournal>, Speicherfehler> Anlegen(const std::string& ordner);
  // Releases the lock; the journal stays unless Beenden removed it.
  ~Reihenjournal();

  // Records for the next Schreiben.
  void Setzen(std::string_view schluessel, std::string_view wert);
  void Anhaengen(std::string_view zeile);
  void Einfuegen(std::size_t index, std::string_view zeile);
  void Loeschen(std::size_t index);
  void Leeren();
  void Gespeichert(std::string_view datei);

  // Appends the records noted since the last call with one write; the data is then safe from a
  // killed process. Synchronisieren makes it safe from a power loss too.
  [[nodiscard]] std::optional<Speicherfehler> Schreiben();
  [[nodiscard]] std::optional<Speicherfehler> Synchronisieren();
  // A write or sync failed (a full disk, a disk gone read-only): the journal's end may hold part of
  // a change, behind which no record could be read. From then on Schreiben appends nothing until
  // Verdichten has replaced the journal by the whole state.
  bool Gestoert() const { return gestoert_; }

  // Replaces the journal by a snapshot of the whole state.
  [[nodiscard]] std::optional<Speicherfehler> Verdichten(const Journalstand& stand);
  // The same from the header fields of `kopf` and the entry lines where they are kept, so that a long
  // series is not copied for it.
  [[nodiscard]] std::optional<Speicherfehler> Verdichten(const Reihendatei& kopf, const Zeilenpuffer& eintraege,
                                                         bool ungesichert, std::string_view gespeichertIn);
  // Records written since the last snapshot: a measure of when the next one pays.
  std::size_t SaetzeSeitVerdichtung() const { return saetze_; }

  bool Ungesichert() const { return ungesichert_; }
  bool HatUngesicherteWerte() const { return ungesichert_ && anzahl_ > 0; }
  std::size_t Anzahl() const { return anzahl_; }
  const std::string& Pfad() const { return pfad_; }

  // Moves the journal into the folder of discarded series (a new series begins; the old one is not
  // deleted). The next Verdichten starts the journal anew.
  [[nodiscard]] std::optional<Speicherfehler> Beiseitelegen();

  // At the window's end: the journal stays for the next start while it holds values saved nowhere,
  // and is removed otherwise.
  void Beenden();

 private:
  Reihenjournal(std::string pfad, std::string sperre, int sperrFd);
  std::optional<Speicherfehler> Fehlschlag(const char* schritt);
  template <class Zeilen>
  std::optional<Speicherfehler> VerdichtenAus(const Reihendatei& kopf, const Zeilen& eintraege, bool ungesichert,
                                              std::string_view gespeichertIn);
  void Satz(char art, std::string_view rest);

  std::string pfad_, sperre_;
  int sperrFd_;
  int fd_ = -1;
  std::string puffer_;
  bool ungeschrieben_ = false;  // written but not synced
  bool gestoert_ = false;
  bool ungesichert_ = true;
  std::size_t anzahl_ = 0;
  std::size_t saetze_ = 0;
};

// Opens and locks the file without waiting (flock, on Windows the file opened without sharing; held
// until closed); -1 when another process holds it.
// The lock beside a journal tells a running window's journal from one left by a window that is gone.
int JournalSperren(const std::string& pfad, int flags);

// Moves a journal into the folder "verworfen" beside it, which keeps the latest kVerworfeneBehalten.
std::optional<Speicherfehler> JournalBeiseitelegen(const std::string& journal);

struct VerwaistesJournal {
  std::string pfad;
  Journalstand stand;
  timespec geaendert{};  // the time of the last record, as finely as the file system keeps it
};

// The journals in `ordner` that no running window holds, newest first. Each found is locked by the
// caller's process until it is set aside, removed, or the process ends, so that two windows started
// together never take the same one.
class VerwaisteJournale {
 public:
  explicit VerwaisteJournale(const std::string& ordner);
  ~VerwaisteJournale();
  VerwaisteJournale(const VerwaisteJournale&) = delete;
  VerwaisteJournale& operator=(const VerwaisteJournale&) = delete;

  const std::vector<VerwaistesJournal>& Liste() const { return liste_; }
  // Removes the journal (its values are safe elsewhere).
  void Entfernen(const VerwaistesJournal& journal);
  // Moves the journal into the folder "verworfen" beside it, which keeps the latest kVerworfeneBehalten.
  std::optional<Speicherfehler> Verwerfen(const VerwaistesJournal& journal);

 private:
  std::vector<VerwaistesJournal> liste_;
  std::vector<int> sperren_;
};
