#pragma once
// Saved series files and test reports go into the archive: after each save while "Beim Speichern
// archivieren" is on, and on demand by "Archivieren". The archive may be a server across the network,
// so the work runs beside the GUI thread and its outcome comes back as a notice at the right end of
// the menu bar, never as a box that stops the operator. A record that cannot go in waits in the
// queue; the queue is tried again with the next archive action and at the next start.
//
// Owns: the entries "Archivieren", "Beim Speichern archivieren" (remembered between runs) and "Archiv
// wählen…" in the menu "Datei", the entry "Archivieren" in the report's menu, the notice, and the
// archive work under way.
// Touches of the windows: their menu bars (entries, and the notice through Leistenhinweise). The
// files come through Gespeichert and the two sources below, set where the additions are put together.

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Dynamisch/Hauptfenster/Leistenhinweise.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Archivanbindung : public Begleiter {
 public:
  // The entries go into `menue`, after `nach`; the notice goes to `hinweise`. At start the waiting
  // records are tried again.
  Archivanbindung(TForm_Haupt& fenster, Leistenhinweise& hinweise, TMenuItem& menue, const TMenuItem& nach);

  TMenuItem* Menu_Archivieren;
  TMenuItem* Menu_BeimSpeichern;
  TMenuItem* Menu_ArchivWaehlen;

  // A file that may go into the archive on demand: where it is, and whether what the window shows
  // stands as saved in it.
  struct Quelle {
    std::string pfad;  // empty: saved nowhere yet
    bool wieGespeichert = false;
  };
  std::function<Quelle()> Messreihe;
  std::function<Quelle()> Pruefbericht;

  // A series or report was saved to `pfad`: archived when the setting says so.
  void Gespeichert(const std::string& pfad);
  // Archives the file as it is on disk now.
  void Archivieren(const std::string& pfad);
  // Brings the waiting records in, when there are any.
  void Nachholen();
  // The report's window gets its entry "Archivieren" in `menue` after `nach`, and the notice.
  void BerichtsfensterErgaenzen(TForm& fenster, TMenuItem& menue, const TMenuItem& nach);

  bool BeimSpeichern() const { return Menu_BeimSpeichern->Checked(); }
  void WahlDialog();

  // Archive work started and not finished yet; the notice follows each when it ends.
  int Offen() const { return hintergrund_.Offen(); }
  // The records waiting, as last counted.
  std::size_t Wartend() const { return wartend_; }

 private:
  struct Ausgang;
  void AufWunsch(const Quelle& quelle, const char* was);
  void Fertig(const Ausgang& ausgang);
  void Hinweisen(const std::string& text, const std::string& erklaerung);

  TForm_Haupt& f_;
  Leistenhinweise& hinweise_;
  std::size_t wartend_ = 0;
  THintergrund hintergrund_;  // last: waits for its work before the rest goes
};
