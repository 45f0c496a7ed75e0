// Every step changes the report in memory and shows it evaluated afresh; the file is written only by
// "Speichern", all or nothing. A step that would lose a series asks first.

#include "Dynamisch/Bericht/Pruefberichte.h"

#include <ctime>
#include <filesystem>
#include <utility>
#include <variant>

#include "Dynamisch/Bericht/Berichtsnummer.h"
#include "Dynamisch/Datei/Dateiablage.h"
#include "dateien/Pruefsumme.h"
#include "protokoll/BerichtsdatenAus.h"
#include "protokoll/Berichtsdruck.h"
#include "protokoll/Zeichenpruefung.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

constexpr std::string_view kNummerSchluessel = "Bericht/Letzte Nummer";

constexpr const char* kFilterBericht = "Prüfberichte (*.pruefbericht)";
constexpr const char* kFilterReihen = "Messreihen (*.messreihe)";

std::string OhneEndung(const std::string& pfad) { return std::filesystem::path(pfad).stem().string(); }

// The document of the report as its file holds it; nothing after saying why there is none.
std::optional<Berichtsdaten> Dokument(const Pruefbericht& bericht, const std::string& datei, bool geaendert) {
  if (datei.empty() || geaendert) {
    Melden("Speichern Sie den Prüfbericht zuerst: das Dokument trägt die Prüfsumme der gespeicherten Datei.");
    return std::nullopt;
  }
  const std::optional<std::string> gespeichert = TextLesen(datei);
  if (!gespeichert) return std::nullopt;
  return BerichtsdatenAus(bericht, Pruefsumme(*gespeichert), QDateTime::currentDateTime());
}

}  // namespace

Pruefberichte::Pruefberichte(TForm_Haupt& fenster, TMenuItem& menue) : f_(fenster) {
  Menu_Pruefbericht = menue.Add("Menu_Pruefbericht", "Prüfbericht…");
  Menu_Pruefbericht->OnClick = [this](TObject*) { FensterZeigen(); };
  if (const std::string ordner = Sicherungsordner(); !ordner.empty()) {
    auto angelegt = Berichtsjournal::Anlegen(ordner);
    if (auto* journal = std::get_if<std::unique_ptr<Berichtsjournal>>(&angelegt)) journal_ = std::move(*journal);
  }
}

Pruefberichte::~Pruefberichte() {
  if (journal_) journal_->Beenden();
}

std::string Pruefberichte::Sicherungsdatei() const { return journal_ ? journal_->Pfad() : std::string(); }

// The report as it stands now; a failing journal is said once.
void Pruefberichte::Sichern() {
  if (!journal_) return;
  if (auto fehler = journal_->Schreiben({bericht_, geaendert_ ? std::string() : dateiname_})) {
    if (!std::exchange(sicherungsfehlerGemeldet_, true))
      Melden("Die laufende Sicherung des Prüfberichts ist gestört: " + fehler->grund +
             " Speichern Sie den Prüfbericht mit „Speichern unter…“.");
  }
}

void Pruefberichte::VerwaistenBerichtAnbieten() {
  const std::string ordner = Sicherungsordner();
  if (ordner.empty()) return;
  VerwaisteBerichte verwaist(ordner);
  if (verwaist.Liste().empty()) return;
  const VerwaisterBericht& j = verwaist.Liste().front();  // the others wait for the next start
  const std::size_t punkte = j.stand.bericht.punkte.size();
  const std::string frage = "Ein nicht gespeicherter Prüfbericht mit " + std::to_string(punkte) +
                            (punkte == 1 ? " Prüfpunkt" : " Prüfpunkten") +
                            " wurde gefunden. Soll er wiederhergestellt werden?";
  const TModalResult antwort = MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0);
  if (antwort == mrNone) return;  // the program ends unanswered: the journal stays as it is
  if (antwort == mrYes) {
    bericht_ = j.stand.bericht;
    dateiname_.clear();
    herkunft_.clear();
    geaendert_ = true;
    Sichern();
    verwaist.Entfernen(j);
    FensterZeigen();
    Auffrischen();
  } else if (auto fehler = verwaist.Verwerfen(j)) {
    Melden("Der Prüfbericht kann nicht beiseitegelegt werden: " + fehler->grund);
  }
}

void Pruefberichte::FensterZeigen() {
  if (!fenster_) {
    fenster_ = std::make_unique<TForm_Bericht>();
    KnoepfeBinden();
    Auffrischen();
    if (FensterGemacht) FensterGemacht(*fenster_);
  }
  fenster_->ShowBeside(f_);
}

int Pruefberichte::GewaehlteZeile() const { return fenster_ ? fenster_->Grid_Reihen->Row() : -1; }

void Pruefberichte::KnoepfeBinden() {
  TForm_Bericht& b = *fenster_;
  const auto mitZeile = [this](const std::function<void(std::size_t)>& schritt) {
    return [this, schritt](TObject*) {
      if (const int zeile = GewaehlteZeile(); zeile >= 0) schritt(static_cast<std::size_t>(zeile));
    };
  };
  b.Button_Hinzufuegen->OnClick = [this](TObject*) {
    if (const auto pruefpunkt = PruefpunktErfragen("")) ReiheHinzufuegen(*pruefpunkt);
  };
  b.Button_Dateien->OnClick = [this](TObject*) {
    TOpenDialog dialog;
    dialog.Title = "Messreihen zum Prüfbericht hinzufügen";
    dialog.Filter = kFilterReihen;
    dialog.InitialDir = LetzterOrdner();
    dialog.MultiSelect = true;
    if (!dialog.Execute()) return;
    for (const std::string& pfad : dialog.Files)
      if (!DateiHinzufuegen(pfad, OhneEndung(pfad))) break;
  };
  b.Button_Ersetzen->OnClick = mitZeile([this](std::size_t i) { Ersetzen(i); });
  b.Button_Hauptfenster->OnClick = mitZeile([this](std::size_t i) { ZumHauptfenster(i); });
  b.Button_Umbenennen->OnClick = mitZeile([this](std::size_t i) {
    if (const auto pruefpunkt = PruefpunktErfragen(bericht_.punkte[i].bezeichnung)) Umbenennen(i, *pruefpunkt);
  });
  b.Button_Hoch->OnClick = mitZeile([this](std::size_t i) { Verschieben(i, -1); });
  b.Button_Runter->OnClick = mitZeile([this](std::size_t i) { Verschieben(i, +1); });
  b.Button_Entfernen->OnClick = mitZeile([this](std::size_t i) { Entfernen(i); });

  b.Menu_Neu->OnClick = [this](TObject*) { Neu(); };
  b.Menu_Oeffnen->OnClick = [this](TObject*) {
    TOpenDialog dialog;
    dialog.Title = "Prüfbericht öffnen";
    dialog.Filter = kFilterBericht;
    dialog.InitialDir = LetzterOrdner();
    if (dialog.Execute()) Oeffnen(dialog.FileName);
  };
  const auto speichernUnter = [this] {
    TSaveDialog dialog;
    dialog.Title = "Prüfbericht speichern unter";
    dialog.Filter = kFilterBericht;
    dialog.DefaultExt = "pruefbericht";
    dialog.InitialDir = LetzterOrdner();
    dialog.FileName = dateiname_;
    if (dialog.Execute()) Speichern(dialog.FileName);
  };
  b.Menu_Speichern->OnClick = [this, speichernUnter](TObject*) {
    if (dateiname_.empty())
      speichernUnter();
    else
      Speichern(dateiname_);
  };
  b.Menu_SpeichernUnter->OnClick = [speichernUnter](TObject*) { speichernUnter(); };
  b.Menu_Pdf->OnClick = [this](TObject*) {
    TSaveDialog dialog;
    dialog.Title = "Prüfbericht als PDF speichern";
    dialog.Filter = "PDF-Dateien (*.pdf)";
    dialog.DefaultExt = "pdf";
    dialog.InitialDir = LetzterOrdner();
    dialog.FileName = dateiname_.empty() ? std::string() : (std::filesystem::path(dateiname_).replace_extension(".pdf")).string();
    if (dialog.Execute()) AlsPdfSpeichern(dialog.FileName);
  };
  b.Menu_Drucken->OnClick = [this](TObject*) {
    if (auto daten = Dokument(bericht_, dateiname_, geaendert_))
      if (auto fehler = BerichtDrucken(fenster_->Widget(), *daten)) Melden(fehler->toStdString());
  };
  b.Menu_Nummer->OnClick = [this](TObject*) { NummerErfragen(); };
  b.Menu_AussageGegenstand->OnClick = [this](TObject*) {
    bericht_.aussageGegenstand = fenster_->Menu_AussageGegenstand->Checked();
    Veraendert();
  };
  b.Menu_AussageAuszuege->OnClick = [this](TObject*) {
    bericht_.aussageAuszuege = fenster_->Menu_AussageAuszuege->Checked();
    Veraendert();
  };
  b.Menu_Schliessen->OnClick = [this](TObject*) { fenster_->Close(); };
}

std::optional<std::string> Pruefberichte::PruefpunktErfragen(const std::string& vorschlag) {
  TFormularDialog dialog("Dialog_Pruefpunkt", "Prüfpunkt");
  dialog.AddText("Edit_Pruefpunkt", "Prüfpunkt (z. B. „nahe Min“, „nahe Max, 60 m/min“):", vorschlag);
  dialog.BeiOk = [&dialog] {
    if (!dialog.Text("Edit_Pruefpunkt").empty()) return true;
    dialog.SetHinweis("Bitte den Prüfpunkt angeben.");
    return false;
  };
  if (!dialog.Execute()) return std::nullopt;
  return dialog.Text("Edit_Pruefpunkt");
}

bool Pruefberichte::Aufnehmen(Pruefpunkt punkt, std::size_t stelle) {
  if (bericht_.punkte.empty() && stelle == 0) {
    // A new report is the report of this series' instrument, under its class.
    bericht_.kennung = PruefkennungAusKopf(punkt.reihe);
    if (auto klasse = PruefeinstellungenAusKopf(punkt.reihe)) bericht_.pruefung = *klasse;
  } else if (const auto grund = PasstZumBericht(bericht_, punkt.reihe)) {
    Melden(*grund);
    return false;
  }
  if (stelle < bericht_.punkte.size())
    bericht_.punkte[stelle] = std::move(punkt);
  else
    bericht_.punkte.push_back(std::move(punkt));
  Veraendert();
  if (fenster_) fenster_->Grid_Reihen->SetRow(static_cast<int>(std::min(stelle, bericht_.punkte.size() - 1)));
  return true;
}

bool Pruefberichte::ReiheHinzufuegen(const std::string& pruefpunkt) {
  if (!AktuelleReihe) return false;
  return Aufnehmen({pruefpunkt, AktuelleReihe()}, bericht_.punkte.size());
}

bool Pruefberichte::DateiHinzufuegen(const std::string& pfad, const std::string& pruefpunkt) {
  const std::optional<std::string> text = TextLesen(pfad);
  if (!text) return false;
  auto reihe = ReihendateiLesen(*text);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&reihe)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht hinzugefügt werden. " + FehlerText(*fehler));
    return false;
  }
  return Aufnehmen({pruefpunkt, std::move(std::get<Reihendatei>(reihe))}, bericht_.punkte.size());
}

bool Pruefberichte::Ersetzen(std::size_t index) {
  if (index >= bericht_.punkte.size() || !AktuelleReihe) return false;
  const std::string frage = "Die Messreihe des Prüfpunkts „" + bericht_.punkte[index].bezeichnung +
                            "“ durch die Messreihe des Hauptfensters ersetzen?";
  if (MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
  const bool einzige = bericht_.punkte.size() == 1;
  Pruefpunkt neu{bericht_.punkte[index].bezeichnung, AktuelleReihe()};
  if (einzige) {
    bericht_.punkte.clear();  // the only series: the report follows it
    return Aufnehmen(std::move(neu), 0);
  }
  return Aufnehmen(std::move(neu), index);
}

bool Pruefberichte::Entfernen(std::size_t index) {
  if (index >= bericht_.punkte.size()) return false;
  const std::string frage = "Den Prüfpunkt „" + bericht_.punkte[index].bezeichnung + "“ mit " +
                            std::to_string(bericht_.punkte[index].reihe.eintraege.size()) +
                            " Messwerten aus dem Prüfbericht entfernen?";
  if (MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
  bericht_.punkte.erase(bericht_.punkte.begin() + static_cast<std::ptrdiff_t>(index));
  Veraendert();
  if (fenster_) fenster_->Grid_Reihen->SetRow(std::min(static_cast<int>(index), static_cast<int>(bericht_.punkte.size()) - 1));
  return true;
}

void Pruefberichte::Verschieben(std::size_t index, int richtung) {
  const auto ziel = static_cast<std::ptrdiff_t>(index) + richtung;
  if (index >= bericht_.punkte.size() || ziel < 0 || ziel >= static_cast<std::ptrdiff_t>(bericht_.punkte.size())) return;
  std::swap(bericht_.punkte[index], bericht_.punkte[static_cast<std::size_t>(ziel)]);
  Veraendert();
  if (fenster_) fenster_->Grid_Reihen->SetRow(static_cast<int>(ziel));
}

void Pruefberichte::Umbenennen(std::size_t index, const std::string& pruefpunkt) {
  if (index >= bericht_.punkte.size() || bericht_.punkte[index].bezeichnung == pruefpunkt) return;
  bericht_.punkte[index].bezeichnung = pruefpunkt;
  Veraendert();
}

bool Pruefberichte::ZumHauptfenster(std::size_t index) {
  if (index >= bericht_.punkte.size() || !InsHauptfenster) return false;
  return InsHauptfenster(bericht_.punkte[index].reihe);
}

bool Pruefberichte::Verwerfen() {
  if (!geaendert_ || bericht_.punkte.empty()) return true;
  return MessageDlg("Der Prüfbericht ist nicht gespeichert. Trotzdem verwerfen?", mtConfirmation, {mbYes, mbNo}, 0) ==
         mrYes;
}

bool Pruefberichte::Neu() {
  if (!Verwerfen()) return false;
  bericht_ = Pruefbericht();
  dateiname_.clear();
  herkunft_.clear();
  geaendert_ = false;
  Sichern();
  Auffrischen();
  return true;
}

bool Pruefberichte::Oeffnen(const std::string& pfad) {
  const std::optional<std::string> text = TextLesen(pfad);
  if (!text) return false;
  auto gelesen = PruefberichtLesen(*text);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. " + FehlerText(*fehler));
    return false;
  }
  if (!Verwerfen()) return false;
  bericht_ = std::move(std::get<Pruefbericht>(gelesen));
  InDatei(pfad);
  return true;
}

bool Pruefberichte::KopieUebernehmen(const Pruefbericht& bericht, const std::string& herkunft) {
  if (!Verwerfen()) return false;
  bericht_ = bericht;
  dateiname_.clear();
  herkunft_ = herkunft;
  geaendert_ = false;  // the original is kept where it came from
  Sichern();
  FensterZeigen();
  Auffrischen();
  return true;
}

bool Pruefberichte::Speichern(const std::string& pfad) {
  if (!DateiSchreiben(pfad, PruefberichtText(bericht_))) return false;
  InDatei(pfad);
  if (Gespeichert) Gespeichert(pfad);
  return true;
}

// The report stands as its file `pfad` holds it.
void Pruefberichte::InDatei(const std::string& pfad) {
  dateiname_ = pfad;
  herkunft_.clear();
  geaendert_ = false;
  OrdnerMerken(pfad);
  Sichern();
  Auffrischen();
}

bool Pruefberichte::AlsPdfSpeichern(const std::string& pfad) {
  const std::optional<Berichtsdaten> daten = Dokument(bericht_, dateiname_, geaendert_);
  if (!daten) return false;
  if (auto fehler = BerichtAlsPdfSpeichern(QString::fromStdString(pfad), *daten)) {
    Melden(fehler->toStdString());
    return false;
  }
  ZeichenNennen(*daten);
  return true;
}

// The report's number, offered as the one after the last the lab gave; taking the offer counts it.
void Pruefberichte::NummerErfragen() {
  TSettings einstellungen;
  const std::time_t jetzt = std::time(nullptr);
  const int jahr = std::localtime(&jetzt)->tm_year + 1900;
  const std::string angebot = NaechsteBerichtsnummer(einstellungen.ReadString(kNummerSchluessel), jahr);
  TFormularDialog dialog("Dialog_Berichtsnummer", "Berichtsnummer");
  dialog.AddText("Edit_Berichtsnummer", "Nummer des Prüfberichts (steht auf jeder Seite):",
                 bericht_.nummer.empty() ? angebot : bericht_.nummer);
  if (!dialog.Execute()) return;
  bericht_.nummer = dialog.Text("Edit_Berichtsnummer");
  if (bericht_.nummer == angebot) einstellungen.WriteString(kNummerSchluessel, angebot);
  Veraendert();
}

// Characters of the report's texts that the document shows as an empty box or leaves out of its
// text: said once the PDF is made, so that the operator can correct them before it is signed.
void Pruefberichte::ZeichenNennen(const Berichtsdaten& daten) {
  const QString hinweis = ZeichenHinweis(daten);
  if (!hinweis.isEmpty()) MessageDlg(hinweis.toStdString(), mtInformation, {mbOK}, 0);
}

void Pruefberichte::Veraendert() {
  geaendert_ = true;
  Sichern();
  Auffrischen();
}

void Pruefberichte::Auffrischen() {
  if (!fenster_) return;
  const std::string titel = !dateiname_.empty() ? NurName(dateiname_)
                            : herkunft_.empty()  ? "nicht gespeichert"
                                                 : herkunft_ + ", nicht gespeichert";
  fenster_->Anzeigen(bericht_, BerichtAuswerten(bericht_), geaendert_ ? titel + " (geändert)" : titel);
}
