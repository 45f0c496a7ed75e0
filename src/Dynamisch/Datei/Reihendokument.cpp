// The menu "Datei": the series as a file. Saving goes through the one all-or-nothing save; opening
// reads and checks the whole file before the window changes, so a refused file leaves it as it was.
// A file of plain values is taken over with the window's settings, as if typed.

#include "Dynamisch/Datei/Reihendokument.h"

#include <algorithm>
#include <ctime>
#include <variant>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "archiv/Archivsatz.h"
#include "Dynamisch/Datei/Dateiablage.h"
#include "Dynamisch/Hauptfenster/Ereigniskette.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/DateiLesen.h"
#include "dateien/Pruefsumme.h"
#include "messreihe/Wertedatei.h"
#include "pruefung/Dateikennung.h"

namespace {

constexpr const char* kFilterReihe = "Messreihen (*.messreihe)";
constexpr const char* kFilterOeffnen =
    "Messreihen (*.messreihe);;Messwerte (*.txt *.csv *.dat);;Alle Dateien (*)";
constexpr const char* kZuletztSchluessel = "Dateien/ZuletztGeoeffnet";
constexpr std::size_t kZuletztAnzahl = 8;
// A journal that ends in a change cut short (a power loss during its write) holds the state before it.
constexpr const char* kLetzteFehlt = " Die letzte Änderung fehlt möglicherweise: sie wurde nicht mehr ganz gesichert.";

std::string Jetzt() { return Ortszeit(std::time(nullptr)); }

std::string Zeitpunkt(std::time_t zeit) {
  std::tm teile{};
  localtime_r(&zeit, &teile);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y um %H:%M:%S Uhr", &teile);
  return text;
}

// Whether the window could take a value over: a valid maximum capacity and a valid load. A file of
// plain values carries no settings of its own and is taken over with these.
bool KannUebernehmen(const TForm_Haupt& f) {
  const ZahlAusTextErgebnis hoechstlast = ZahlAusTextGetrimmt(f.Edit_maxLast->Text());
  const ZahlAusTextErgebnis last = ZahlAusTextGetrimmt(f.Edit_Last->Text());
  return hoechstlast.fehlerstelle == 0 && hoechstlast.wert > 0 && last.fehlerstelle == 0 && last.wert >= 0;
}

// A file this long leaves much heap freed behind it (its text, the values read).
constexpr std::size_t kGrosseDatei = 1 << 20;

// glibc keeps freed heap resident; after a long file it is handed back to the system, once every
// copy made while opening is gone.
class FreienSpeicherAbgeben {
 public:
  ~FreienSpeicherAbgeben() {
#if defined(__GLIBC__)
    if (gross) malloc_trim(0);
#endif
  }
  bool gross = false;
};

}  // namespace

Reihendokument::Reihendokument(TForm_Haupt& fenster, std::vector<Reihenzustand::Kopfteil> kopfteile)
    : f_(fenster), zustand_(fenster, std::move(kopfteile)), sicherung_(fenster, zustand_), export_(fenster) {
  MenueLesen();
  sicherung_.Hinweis = [this](const std::string& text, const std::string& erklaerung) {
    if (SicherungsHinweis) SicherungsHinweis(text, erklaerung);
  };
}

Reihendokument::~Reihendokument() { f_.BeobachterEntfernen(this); }

void Reihendokument::MenueLesen() {
  Menu_Datei = Menueleiste(f_)->Items()->Insert(0, "Menu_Datei", "&Datei");
  Menu_Neu = Menu_Datei->Add("Menu_Neu", "&Neu");
  Menu_Neu->SetShortCut(scNew);
  Menu_Oeffnen = Menu_Datei->Add("Menu_Oeffnen", "Ö&ffnen…");
  Menu_Oeffnen->SetShortCut(scOpen);
  Menu_Zuletzt = Menu_Datei->Add("Menu_Zuletzt", "&Zuletzt geöffnet");
  Menu_Datei->Add("Menu_Trenner1", "-");
  Menu_Speichern = Menu_Datei->Add("Menu_Speichern", "&Speichern");
  Menu_Speichern->SetShortCut(scSave);
  Menu_SpeichernUnter = Menu_Datei->Add("Menu_SpeichernUnter", "Speichern &unter…");
  Menu_SpeichernUnter->SetShortCut(scSaveAs);
  Menu_SpeichernUnter->AddSecondaryShortCut("Ctrl+Shift+S");
  Menu_Exportieren = Menu_Datei->Add("Menu_Exportieren", "&Exportieren…");
  Menu_Datei->Add("Menu_Trenner2", "-");
  Menu_Protokoll = Menu_Datei->Add("Menu_Protokoll", "&Protokoll…");
  Menu_Protokoll->SetShortCut(scPrint);
  Menu_Datei->Add("Menu_Trenner3", "-");
  Menu_Beenden = Menu_Datei->Add("Menu_Beenden", "&Beenden");
  Menu_Beenden->SetShortCut(scQuit);
  Menu_Beenden->AddSecondaryShortCut("Ctrl+Q");  // where the desktop names no key for quitting

  Menu_Neu->OnClick = [this](TObject*) { NeueMessreihe(); };
  Menu_Oeffnen->OnClick = [this](TObject*) {
    TOpenDialog dialog;
    dialog.Title = "Messreihe öffnen";
    dialog.Filter = kFilterOeffnen;
    dialog.InitialDir = LetzterOrdner();
    if (dialog.Execute()) Oeffnen(dialog.FileName);
  };
  Menu_Speichern->OnClick = [this](TObject*) {
    if (dateiname_.empty())
      SpeichernUnter();
    else
      Speichern(dateiname_);
  };
  Menu_SpeichernUnter->OnClick = [this](TObject*) { SpeichernUnter(); };
  Menu_Exportieren->OnClick = [this](TObject*) { export_.Dialog(); };
  // The protocol is the button's, offered while the button is.
  Menu_Protokoll->OnClick = [this](TObject*) { KlickeWennSichtbar(f_.Button_Protokoll); };
  Menu_Beenden->OnClick = [this](TObject*) { f_.Close(); };
  // Kept up to date after every event, since their keys work while the menu is closed.
  f_.NachJedemEreignis(this, [this] {
    Menu_Protokoll->SetEnabled(f_.Button_Protokoll->Visible());
    Menu_Exportieren->SetEnabled(f_.ListBox_Messr->Count() > 0);
  });
  ZuletztAnzeigen();
}

void Reihendokument::ZuletztAnzeigen() {
  Menu_Zuletzt->Clear();
  const std::vector<std::string> zuletzt = TSettings().ReadStrings(kZuletztSchluessel);
  for (std::size_t i = 0; i < zuletzt.size() && i < kZuletztAnzahl; ++i) {
    const std::string pfad = zuletzt[i];
    TMenuItem* eintrag =
        Menu_Zuletzt->Add("Menu_Zuletzt" + std::to_string(i + 1),
                          "&" + std::to_string(i + 1) + " " + NurName(pfad) + "  (" + Ordner(pfad) + ")");
    eintrag->OnClick = [this, pfad](TObject*) { Oeffnen(pfad); };
  }
  Menu_Zuletzt->SetEnabled(!zuletzt.empty());
}

void Reihendokument::ZuletztMerken(const std::string& pfad) {
  TSettings einstellungen;
  std::vector<std::string> zuletzt = einstellungen.ReadStrings(kZuletztSchluessel);
  std::erase(zuletzt, pfad);
  zuletzt.insert(zuletzt.begin(), pfad);
  if (zuletzt.size() > kZuletztAnzahl) zuletzt.resize(kZuletztAnzahl);
  einstellungen.WriteStrings(kZuletztSchluessel, zuletzt);
  OrdnerMerken(pfad);
  ZuletztAnzeigen();
}

// Before the series gives way: values saved nowhere are not dropped without the operator's word,
// and even then they are set aside, not deleted.
bool Reihendokument::Verwerfen() {
  if (!sicherung_.HatUngesicherteWerte()) return true;
  const std::string frage = "Die Messreihe " +
                            MitMesswerten(static_cast<std::size_t>(f_.ListBox_Messr->Count())) +
                            " ist nicht gespeichert. Trotzdem verwerfen?";
  if (MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
  sicherung_.Beiseitelegen();
  return true;
}

bool Reihendokument::NeueMessreihe() {
  if (!Verwerfen()) return false;
  dateiname_.clear();
  erstellt_.clear();
  sicherung_.Ersetzen([this] { zustand_.StartzustandHerstellen(); }, false, dateiname_);
  return true;
}

bool Reihendokument::Oeffnen(const std::string& pfad) {
  FreienSpeicherAbgeben freigeben;  // made first, so that it runs last
  const std::optional<std::string> gelesen = TextLesen(pfad);
  if (!gelesen) return false;
  freigeben.gross = gelesen->size() >= kGrosseDatei;
  const std::string& text = *gelesen;
  const bool reihendatei = IstReihendatei(text);
  if (const auto schaden = reihendatei ? std::nullopt : BeschaedigteKennung(text)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. " +
           FehlerText(Reihendateifehler{1, *schaden}));
    return false;
  }
  if (!reihendatei && !KannUebernehmen(f_)) {
    Melden("Die Datei „" + NurName(pfad) +
           "“ enthält nur Messwerte, keine Einstellungen; sie werden mit den Einstellungen des Fensters "
           "übernommen. Geben Sie zuerst eine gültige Höhstlast und Last ein und öffnen Sie die Datei dann "
           "noch einmal.");
    return false;
  }
  std::variant<Reihendatei, Reihendateifehler> reihe = Reihendateifehler{};
  std::variant<Werteuebernahme, Reihendateifehler> werte = Reihendateifehler{};
  if (reihendatei)
    reihe = ReihendateiLesen(text);
  else
    werte = WertedateiUebernehmen(text, f_.Edit_Last->Text(), f_.UpDown_NkStellen->Position(),
                                  f_.ComboBox_Einheit->Text());
  const auto* fehler =
      reihendatei ? std::get_if<Reihendateifehler>(&reihe) : std::get_if<Reihendateifehler>(&werte);
  if (fehler) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. " + FehlerText(*fehler));
    return false;
  }
  if (!Verwerfen()) return false;
  if (reihendatei) {
    const Reihendatei& d = std::get<Reihendatei>(reihe);
    dateiname_ = pfad;
    erstellt_ = std::string(d.Feld("Erstellt").value_or(""));
    sicherung_.Ersetzen([this, &d] { zustand_.ReiheEinsetzen(d); }, true, dateiname_);
    ZuletztMerken(pfad);
  } else {
    dateiname_.clear();
    erstellt_.clear();
    sicherung_.Ersetzen(
        [this, &werte] { zustand_.WerteEinsetzen(std::move(std::get<Werteuebernahme>(werte))); }, false,
        dateiname_);
  }
  return true;
}

bool Reihendokument::WieGespeichert() const { return !dateiname_.empty() && sicherung_.WieGespeichert(); }

std::string Reihendokument::Pruefsumme() const {
  if (!WieGespeichert()) return {};
  const auto inhalt = DateiLesen(dateiname_);
  const auto* text = std::get_if<std::string>(&inhalt);
  return text ? ::Pruefsumme(*text) : std::string();
}

bool Reihendokument::Einsetzen(const Reihendatei& reihe) {
  if (!Verwerfen()) return false;
  dateiname_.clear();
  erstellt_.clear();
  sicherung_.Ersetzen([this, &reihe] { zustand_.ReiheEinsetzen(reihe); }, false, dateiname_);
  return true;
}

bool Reihendokument::Speichern(const std::string& pfad) {
  Reihendatei d = zustand_.Reihe();
  const std::string jetzt = Jetzt();
  d.Setzen("Erstellt", erstellt_.empty() || pfad != dateiname_ ? jetzt : erstellt_);
  d.Setzen("Geändert", jetzt);
  if (!DateiSchreiben(pfad, ReihendateiText(d))) return false;
  dateiname_ = pfad;
  erstellt_ = std::string(*d.Feld("Erstellt"));
  sicherung_.Gespeichert(pfad);
  ZuletztMerken(pfad);
  if (Gespeichert) Gespeichert(pfad);
  return true;
}

void Reihendokument::SpeichernUnter() {
  TSaveDialog dialog;
  dialog.Title = "Messreihe speichern unter";
  dialog.Filter = kFilterReihe;
  dialog.DefaultExt = "messreihe";
  dialog.InitialDir = LetzterOrdner();
  dialog.FileName = dateiname_;
  if (dialog.Execute()) Speichern(dialog.FileName);
}

void Reihendokument::VerwaisteReiheAnbieten() {
  const std::string ordner = Sicherungsordner();
  if (ordner.empty()) return;
  VerwaisteJournale verwaist(ordner);
  bool gefragt = false;
  for (const VerwaistesJournal& j : verwaist.Liste()) {
    if (!j.stand.HatUngesicherteWerte()) {
      verwaist.Entfernen(j);  // its values are in a file or there are none
      continue;
    }
    if (std::exchange(gefragt, true)) continue;  // asked once; the others wait for the next start
    const std::string frage = "Eine nicht gespeicherte Messreihe " +
                              MitMesswerten(j.stand.reihe.eintraege.size()) +
                              " wurde gefunden (letzte Änderung am " + Zeitpunkt(j.geaendert.tv_sec) +
                              ")." + (j.stand.abgerissen ? kLetzteFehlt : "") +
                              " Soll sie wiederhergestellt werden?";
    const TModalResult antwort = MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0);
    if (antwort == mrNone) return;  // the program ends unanswered: the journals stay as they are
    if (antwort == mrYes) {
      dateiname_ = j.stand.gespeichertIn;
      sicherung_.Ersetzen([this, &j] { zustand_.ReiheEinsetzen(j.stand.reihe); }, false, dateiname_);
      verwaist.Entfernen(j);
    } else if (auto fehler = verwaist.Verwerfen(j)) {
      MessageDlg("Die Messreihe kann nicht beiseitegelegt werden: " + fehler->grund, mtError, {mbOK}, 0);
    }
  }
}
