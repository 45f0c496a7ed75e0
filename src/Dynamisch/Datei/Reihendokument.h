#pragma once
// The series as a document: the menu "Datei" (new, open, recent, save, save as, export, protocol,
// quit), the file the series lives in, its journal and its recovery after a crash.
//
// Owns: the file name and creation time of the series, the window's state as a series file
// (Reihenzustand, with the identification of the test), the journal (Sicherung), the export
// (Reihenexport), the menu "Datei" and the list of recent files (remembered between runs).
// Touches of the window: through Reihenzustand and Sicherung; clicks Button_Protokoll for the menu,
// closes the window for "Beenden".

#include <functional>
#include <string>
#include <vector>

#include "Dynamisch/Datei/Reihenexport.h"
#include "Dynamisch/Datei/Reihenzustand.h"
#include "Dynamisch/Datei/Sicherung.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Reihendokument : public Begleiter {
 public:
  explicit Reihendokument(TForm_Haupt& fenster, std::vector<Reihenzustand::Kopfteil> kopfteile = {});
  ~Reihendokument() override;

  TMenuItem* Menu_Datei;
  TMenuItem* Menu_Neu;
  TMenuItem* Menu_Oeffnen;
  TMenuItem* Menu_Zuletzt;
  TMenuItem* Menu_Speichern;
  TMenuItem* Menu_SpeichernUnter;
  TMenuItem* Menu_Exportieren;
  TMenuItem* Menu_Protokoll;
  TMenuItem* Menu_Beenden;

  // Each reports its failures to the operator and returns false then; NeueMessreihe and Oeffnen ask
  // first when the series holds values saved nowhere.
  bool NeueMessreihe();
  bool Oeffnen(const std::string& pfad);
  bool Speichern(const std::string& pfad);
  // Puts a series into the window as if opened, but from no file (a series of a test report).
  bool Einsetzen(const Reihendatei& reihe);
  const std::string& Dateiname() const { return dateiname_; }
  // The fingerprint of the series file while the series stands as saved in it; else empty.
  std::string Pruefsumme() const;
  // Whether the series stands as saved in its file (false without one).
  bool WieGespeichert() const;
  // Told of the file after each save that succeeded.
  std::function<void(const std::string& pfad)> Gespeichert;
  // Told the journal's notice whenever it changes (Sicherung::Hinweis).
  std::function<void(const std::string& text, const std::string& erklaerung)> SicherungsHinweis;
  const Reihenexport& Export() const { return export_; }

  // At program start: offers once the newest series that a window gone before left unsaved.
  void VerwaisteReiheAnbieten();
  // The journal of this window, for tests.
  std::string Sicherungsdatei() const { return sicherung_.Datei(); }

  Reihenzustand& Zustand() { return zustand_; }

 private:
  void MenueLesen();
  void ZuletztAnzeigen();
  void ZuletztMerken(const std::string& pfad);
  void SpeichernUnter();
  bool Verwerfen();

  TForm_Haupt& f_;
  Reihenzustand zustand_;
  Sicherung sicherung_;
  Reihenexport export_;
  std::string dateiname_;
  std::string erstellt_;
};
