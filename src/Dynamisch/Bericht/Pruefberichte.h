#pragma once
// The test report: several series of one instrument, each with its caption ("Prüfpunkt"), one
// identification, one class, one overall verdict. The menu "Prüfung" gets "Prüfbericht…", which opens
// the report's window; the report is kept as a file of its own (.pruefbericht), every series embedded
// whole.
//
// Owns: the report, its file name, whether it changed since it was saved or opened, its window, and
// its journal (a report with changes saved nowhere survives a kill and is offered back at the next
// start).
// Touches of the main window: nothing directly. The current series comes through AktuelleReihe, and a
// series goes into the main window through InsHauptfenster; both are set where the additions are
// put together.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Dynamisch/Bericht/Berichtsfenster.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "protokoll/Berichtsdokument.h"
#include "pruefung/Berichtsjournal.h"
#include "pruefung/Pruefbericht.h"

class Pruefberichte : public Begleiter {
 public:
  // `menue`: the menu that gets the entry "Prüfbericht…".
  Pruefberichte(TForm_Haupt& fenster, TMenuItem& menue);
  ~Pruefberichte() override;

  TMenuItem* Menu_Pruefbericht;

  // The main window's series as a series file, and a series to be put into the main window (false
  // when the operator kept the series there).
  std::function<Reihendatei()> AktuelleReihe;
  std::function<bool(const Reihendatei&)> InsHauptfenster;
  // Told of the file after each save that succeeded, and of the report's window once it was made.
  std::function<void(const std::string& pfad)> Gespeichert;
  std::function<void(TForm_Bericht&)> FensterGemacht;

  // Opens the report's window (not modal); nullptr until it was opened once.
  void FensterZeigen();
  TForm_Bericht* Fenster() const { return fenster_.get(); }

  const Pruefbericht& Bericht() const { return bericht_; }
  const std::string& Dateiname() const { return dateiname_; }
  bool Geaendert() const { return geaendert_; }

  // The steps of the window; each reports a refusal or failure to the operator in German and returns
  // false then. A new report takes its identification and class from its first series.
  bool ReiheHinzufuegen(const std::string& pruefpunkt);
  bool DateiHinzufuegen(const std::string& pfad, const std::string& pruefpunkt);
  bool Ersetzen(std::size_t index);
  bool Entfernen(std::size_t index);  // asks first
  void Verschieben(std::size_t index, int richtung);
  void Umbenennen(std::size_t index, const std::string& pruefpunkt);
  bool ZumHauptfenster(std::size_t index);
  // Neu and Oeffnen ask first when the report has changes saved nowhere.
  bool Neu();
  bool Oeffnen(const std::string& pfad);
  bool Speichern(const std::string& pfad);
  // Takes a report that is kept elsewhere (the archive) as a copy without a file name, `herkunft`
  // in the window's caption, and shows it; saving it asks where. Asks first like Neu.
  bool KopieUebernehmen(const Pruefbericht& bericht, const std::string& herkunft);
  // The report as a document, with the fingerprint of its file: only a report saved as it stands.
  bool AlsPdfSpeichern(const std::string& pfad);

  // At program start: offers once the newest report that a window gone before left unsaved.
  void VerwaistenBerichtAnbieten();
  // The journal of this report, for tests; empty without one.
  std::string Sicherungsdatei() const;

 private:
  void NummerErfragen();
  void ZeichenNennen(const Berichtsdaten& daten);
  bool Aufnehmen(Pruefpunkt punkt, std::size_t stelle);
  void Veraendert();
  void InDatei(const std::string& pfad);
  void Sichern();
  void Auffrischen();
  bool Verwerfen();
  void KnoepfeBinden();
  std::optional<std::string> PruefpunktErfragen(const std::string& vorschlag);
  int GewaehlteZeile() const;

  TForm_Haupt& f_;
  Pruefbericht bericht_;
  std::string dateiname_;
  std::string herkunft_;  // where a copy without a file name came from
  bool geaendert_ = false;
  std::unique_ptr<TForm_Bericht> fenster_;
  std::unique_ptr<Berichtsjournal> journal_;  // none when the data folder cannot be written
  bool sicherungsfehlerGemeldet_ = false;
};
