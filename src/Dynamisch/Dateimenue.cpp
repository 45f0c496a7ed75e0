// The menu "Datei": the series as a file. Saving goes through the one all-or-nothing save; opening
// reads and checks the whole file before the window changes, so a refused file leaves it as it was.
// A file of plain values is taken over with the window's settings, as if typed.

#include <algorithm>
#include <filesystem>
#include <variant>

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/Sicherung.h"
#include "Dynamisch/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/AtomareDatei.h"
#include "dateien/DateiLesen.h"
#include "dateien/Textform.h"
#include "messreihe/Wertedatei.h"

namespace {

constexpr const char* kFilterReihe = "Messreihen (*.messreihe)";
constexpr const char* kFilterOeffnen =
    "Messreihen (*.messreihe);;Messwerte (*.txt *.csv *.dat);;Alle Dateien (*)";
constexpr const char* kOrdnerSchluessel = "Dateien/Ordner";
constexpr const char* kZuletztSchluessel = "Dateien/ZuletztGeoeffnet";
constexpr std::size_t kZuletztAnzahl = 8;

std::string NurName(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }
std::string Ordner(const std::string& pfad) { return std::filesystem::path(pfad).parent_path().string(); }

std::string Jetzt() {
  const std::time_t zeit = std::time(nullptr);
  std::tm teile{};
  localtime_r(&zeit, &teile);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &teile);
  return text;
}

void Melden(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }

// Whether the window could take a value over: a valid maximum capacity and a valid load. A file of
// plain values carries no settings of its own and is taken over with these.
bool KannUebernehmen(const TForm_Haupt& f) {
  const ZahlAusTextErgebnis hoechstlast = ZahlAusTextGetrimmt(f.Edit_maxLast->Text());
  const ZahlAusTextErgebnis last = ZahlAusTextGetrimmt(f.Edit_Last->Text());
  return hoechstlast.fehlerstelle == 0 && hoechstlast.wert > 0 && last.fehlerstelle == 0 && last.wert >= 0;
}

}  // namespace

void TForm_Haupt::DateimenueLesen() {
  Menu_Datei = MainMenu_Haupt->Items()->Insert(0, "Menu_Datei", "&Datei");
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
  Menu_Exportieren->OnClick = [this](TObject*) { ExportDialog(); };
  // The protocol is the button's, offered while the button is.
  Menu_Protokoll->OnClick = [this](TObject*) { KlickeWennSichtbar(Button_Protokoll); };
  Menu_Beenden->OnClick = [this](TObject*) { Close(); };
  // Kept up to date after every event, since their keys work while the menu is closed.
  Application.AddEventDoneWatcher(this, [this] {
    Menu_Protokoll->SetEnabled(Button_Protokoll->Visible());
    Menu_Exportieren->SetEnabled(ListBox_Messr->Count() > 0);
  });
  ZuletztAnzeigen();
}

std::string TForm_Haupt::LetzterOrdner() const { return TSettings().ReadString(kOrdnerSchluessel); }

bool TForm_Haupt::DateiSchreiben(const std::string& pfad, std::string_view inhalt) {
  if (auto fehler = AtomarSpeichern(pfad, inhalt)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht gespeichert werden: " + fehler->grund);
    return false;
  }
  return true;
}

void TForm_Haupt::ZuletztAnzeigen() {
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

void TForm_Haupt::ZuletztMerken(const std::string& pfad) {
  TSettings einstellungen;
  std::vector<std::string> zuletzt = einstellungen.ReadStrings(kZuletztSchluessel);
  std::erase(zuletzt, pfad);
  zuletzt.insert(zuletzt.begin(), pfad);
  if (zuletzt.size() > kZuletztAnzahl) zuletzt.resize(kZuletztAnzahl);
  einstellungen.WriteStrings(kZuletztSchluessel, zuletzt);
  einstellungen.WriteString(kOrdnerSchluessel, Ordner(pfad));
  ZuletztAnzeigen();
}

// Before the series gives way: values saved nowhere are not dropped without the operator's word,
// and even then they are set aside, not deleted.
bool TForm_Haupt::Verwerfen() {
  Reihenjournal* j = sicherung_->journal.get();
  const bool ungesichert = j ? j->HatUngesicherteWerte() : ListBox_Messr->Count() > 0;
  if (!ungesichert) return true;
  const std::string frage = "Die Messreihe " +
                            MitMesswerten(static_cast<std::size_t>(ListBox_Messr->Count())) +
                            " ist nicht gespeichert. Trotzdem verwerfen?";
  if (MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
  if (j) {
    if (auto fehler = j->Beiseitelegen()) Sicherungsfehler(fehler->grund);
  }
  return true;
}

bool TForm_Haupt::NeueMessreihe() {
  if (!Verwerfen()) return false;
  sicherung_->aus = true;
  StartzustandHerstellen();
  sicherung_->aus = false;
  dateiname_.clear();
  erstellt_.clear();
  SicherungNeu(false);
  return true;
}

bool TForm_Haupt::Oeffnen(const std::string& pfad) {
  const auto inhalt = DateiLesen(pfad);
  if (const auto* fehler = std::get_if<Lesefehlschlag>(&inhalt)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden: " + fehler->grund);
    return false;
  }
  const std::string& text = std::get<std::string>(inhalt);
  if (const auto form = TextformPruefen(text)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. Sie " + TextformGrund(*form));
    return false;
  }
  const bool reihendatei = IstReihendatei(text);
  if (!reihendatei && !KannUebernehmen(*this)) {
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
    werte = WertedateiUebernehmen(text, Edit_Last->Text(), UpDown_NkStellen->Position(),
                                  ComboBox_Einheit->Text());
  const auto* fehler =
      reihendatei ? std::get_if<Reihendateifehler>(&reihe) : std::get_if<Reihendateifehler>(&werte);
  if (fehler) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. " + FehlerText(*fehler));
    return false;
  }
  if (!Verwerfen()) return false;
  sicherung_->aus = true;
  if (reihendatei) {
    const Reihendatei& d = std::get<Reihendatei>(reihe);
    ReiheEinsetzen(d);
    dateiname_ = pfad;
    erstellt_ = std::string(d.Feld("Erstellt").value_or(""));
  } else {
    WerteEinsetzen(std::get<Werteuebernahme>(werte));
    dateiname_.clear();
    erstellt_.clear();
  }
  sicherung_->aus = false;
  SicherungNeu(reihendatei);
  if (reihendatei) ZuletztMerken(pfad);
  return true;
}

// The settings stay; the values replace the series as if typed one after the other.
void TForm_Haupt::WerteEinsetzen(const Werteuebernahme& werte) {
  VerlaufLeeren();
  ListBox_Messr->Clear();
  Button_WertLoe->SetVisible(false);
  Edit_Messw->SetText(werte.messwertText);
  Application.HandleEvent([this, &werte](TObject*) { ListBox_Messr->AddStrings(werte.zeilen); },
                          ListBox_Messr);
  Application.HandleEvent([this](TObject*) { Auswerten(); }, this);
  ListBox_Messr->ScrollIntoView(ListBox_Messr->Count() - 1);
}

bool TForm_Haupt::Speichern(const std::string& pfad) {
  Reihendatei d = Reihe();
  const std::string jetzt = Jetzt();
  d.Setzen("Erstellt", erstellt_.empty() || pfad != dateiname_ ? jetzt : erstellt_);
  d.Setzen("Geändert", jetzt);
  if (!DateiSchreiben(pfad, ReihendateiText(d))) return false;
  dateiname_ = pfad;
  erstellt_ = std::string(*d.Feld("Erstellt"));
  if (Reihenjournal* j = sicherung_->journal.get()) {
    SicherungNachtragen();  // what changed outside an event is saved too
    j->Gespeichert(pfad);
    if (auto fehler = j->Schreiben()) Sicherungsfehler(fehler->grund);
  }
  ZuletztMerken(pfad);
  return true;
}

void TForm_Haupt::SpeichernUnter() {
  TSaveDialog dialog;
  dialog.Title = "Messreihe speichern unter";
  dialog.Filter = kFilterReihe;
  dialog.DefaultExt = "messreihe";
  dialog.InitialDir = LetzterOrdner();
  dialog.FileName = dateiname_;
  if (dialog.Execute()) Speichern(dialog.FileName);
}
