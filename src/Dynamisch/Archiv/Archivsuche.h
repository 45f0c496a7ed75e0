#pragma once
// Finding records in the archive: "Datei > Archiv…" opens a window of its own (TForm_Archiv) that
// searches as the tester types, a little after the last key, and shows the records found a page at a
// time. The archive may be a server across the network, so every search runs beside the window, which
// goes on taking values meanwhile; a search that takes longer than a moment says so, and typing on
// sets its result aside for the newer one. A record opened from it comes back as a copy without a file name: a series into the main
// window, a test report into the report's window; saving it asks where. "Verlauf…" shows the course
// of the selected record's instrument (TForm_Verlauf).
//
// Owns: the window, the course's window, the open archive (the one chosen, opened again when the
// choice changed or after a failure, used only beside the window), the search under way and the page
// shown.
// Touches of the main window: nothing directly; a series and a report go out through ReiheEinsetzen
// and BerichtEinsetzen, set where the additions are put together.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dynamisch/Archiv/Archivfenster.h"
#include "Dynamisch/Archiv/Verlaufsfenster.h"
#include "Dynamisch/Hauptfenster/Begleiter.h"
#include "archiv/Archiv.h"
#include "messreihe/Reihendatei.h"
#include "plattform/THintergrund.h"
#include "plattform/TTimer.h"
#include "pruefung/Pruefbericht.h"

// Records on one page of the list.
inline constexpr std::size_t kTrefferJeSeite = 100;
// How long the search waits after a key, so that typing a name searches once.
inline constexpr int kSuchverzoegerungMs = 200;
// How long a search may take before the window says that it is searching.
inline constexpr int kSuchanzeigeMs = 300;

class Archivsuche : public Begleiter {
 public:
  // `menue`: the menu that gets the entry "Archiv…", right after its entry `nach`.
  Archivsuche(TForm& fenster, TMenuItem& menue, const TMenuItem& nach);
  ~Archivsuche() override;

  TMenuItem* Menu_Archiv;

  // A series into the main window, a report into its window; `herkunft` says where it comes from.
  // False when the operator kept what was there.
  std::function<bool(const Reihendatei&)> ReiheEinsetzen;
  std::function<bool(const Pruefbericht&, const std::string& herkunft)> BerichtEinsetzen;

  // Opens the window (not modal) and searches afresh; nullptr until it was opened once.
  void FensterZeigen();
  TForm_Archiv* Fenster() const { return fenster_.get(); }
  TForm_Verlauf* Verlaufsfenster() const { return verlauf_.get(); }

  // Searches with the fields as they stand, from the first page; the list follows when the archive
  // answers.
  void Suchen();
  // A search has been started and its page not shown yet.
  bool Sucht() const { return sucht_; }
  // Opens the record once the archive gives it; a failure is said to the operator.
  void Oeffnen(std::int64_t id);
  // Shows the course of the instrument with this Seriennummer once the archive gives it.
  void VerlaufZeigen(const std::string& seriennummer);
  // Archive work started and not finished yet (a search, a record, a course).
  bool Arbeitet() const { return hintergrund_.Offen() > 0; }

  struct Sitzung;

 private:
  struct Seitenergebnis;
  void Einsetzen(std::int64_t id, const Archivergebnis<std::optional<Archiveintrag>>& geholt);
  void VerlaufEinsetzen(const std::string& seriennummer, const Archivergebnis<std::vector<Verlaufspunkt>>& verlauf);
  void Seite(std::size_t seite);
  Suche SucheDerSeite(std::size_t seite) const;
  void SeiteStarten();
  void SeiteZeigen(Seitenergebnis ergebnis);
  void Fehlgeschlagen(const std::string& was, const Archivfehler& fehler);
  std::int64_t GewaehlteId() const;
  void Binden();

  const TForm& hauptfenster_;  // nothing of it is touched: the windows open beside it
  std::unique_ptr<TForm_Archiv> fenster_;
  std::unique_ptr<TForm_Verlauf> verlauf_;
  Suche suche_;
  std::vector<std::optional<Seitenschluessel>> anfaenge_{std::nullopt};  // where each page begins
  std::size_t seite_ = 0;  // the page shown, from 0
  std::vector<Archiveintrag> treffer_;
  TTimer verzoegerung_;
  TTimer suchanzeige_;
  // The page asked for last; a search that runs when another is asked is finished, then set aside.
  std::size_t gewuenscht_ = 0;
  bool sucht_ = false;
  bool laeuft_ = false;
  std::uint64_t auftrag_ = 0;
  std::shared_ptr<Sitzung> sitzung_;  // the archive of the searches, touched only beside the window
  THintergrund hintergrund_;           // last: waits for its work before the rest goes
};
