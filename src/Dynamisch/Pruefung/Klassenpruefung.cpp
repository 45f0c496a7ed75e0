#include "Dynamisch/Pruefung/Klassenpruefung.h"

#include <array>
#include <cstddef>
#include <optional>

#include "messreihe/MessreiheAuswerten.h"

namespace {

constexpr const char* kKlasseSchluessel = "Pruefung/Klasse";
constexpr const char* kEichwertSchluessel = "Pruefung/Eichwert";
constexpr const char* kArtSchluessel = "Pruefung/Art";
constexpr const char* kMindestzahlSchluessel = "Pruefung/Mindestzahl";

// The settings of the uncertainty in the order of their fields.
constexpr std::array<const char*, 8> kUnsicherheitsSchluessel{
    "Pruefung/Entscheidungsregel", "Pruefung/Pruefmittel", "Pruefung/PruefmittelKennung",
    "Pruefung/PruefmittelKlasse",  "Pruefung/PruefmittelU", "Pruefung/PruefmittelK",
    "Pruefung/Aufloesung",         "Pruefung/Abdeckung"};

Pruefeinstellungen Gemerkt() {
  const TSettings s;
  Pruefeinstellungen e;
  e.klasse = s.ReadString(kKlasseSchluessel);
  e.eichwert = s.ReadString(kEichwertSchluessel);
  e.pruefart = PruefartAusWort(s.ReadString(kArtSchluessel)).value_or(Pruefart::erst);
  e.mindestzahl = s.ReadString(kMindestzahlSchluessel);
  const auto felder = UnsicherheitsFelder(e.unsicherheit);
  for (std::size_t i = 0; i < felder.size(); ++i) *felder[i].second = s.ReadString(kUnsicherheitsSchluessel[i]);
  return e;
}

void Merken(const Pruefeinstellungen& e) {
  TSettings s;
  s.WriteString(kKlasseSchluessel, e.klasse);
  s.WriteString(kEichwertSchluessel, e.eichwert);
  s.WriteString(kArtSchluessel, PruefartWort(e.pruefart));
  s.WriteString(kMindestzahlSchluessel, e.mindestzahl);
  const auto felder = UnsicherheitsFelder(e.unsicherheit);
  for (std::size_t i = 0; i < felder.size(); ++i) s.WriteString(kUnsicherheitsSchluessel[i], *felder[i].second);
}

}  // namespace

Klassenpruefung::Klassenpruefung(TForm_Haupt& fenster) : f_(fenster) {
  Einstellungen = Gemerkt();
  Menu_Pruefung = Menueleiste(f_)->Items()->Add("Menu_Pruefung", "&Prüfung");
  Menu_PruefungFenster = Menu_Pruefung->Add("Menu_PruefungFenster", "Prüfung nach Genauigkeitsklasse…");
  Menu_PruefungFenster->OnClick = [this](TObject*) { FensterZeigen(); };
  f_.NachJedemEreignis(this, [this] { Auffrischen(); });
}

Klassenpruefung::~Klassenpruefung() { f_.BeobachterEntfernen(this); }

void Klassenpruefung::FensterZeigen() {
  if (!fenster_) {
    fenster_ = std::make_unique<TForm_Pruefung>();
    fenster_->SetEinstellungen(Einstellungen);
    fenster_->OnEinstellungen = [this](const Pruefeinstellungen& e) {
      Einstellungen = e;
      Merken(e);
    };
  }
  fenster_->ShowBeside(f_);
  Auffrischen();
}

void Klassenpruefung::Auffrischen() {
  if (!fenster_ || !fenster_->Visible()) return;
  // An opened series may bring its own class.
  if (fenster_->Einstellungen() != Einstellungen) fenster_->SetEinstellungen(Einstellungen);
  const Zeilenpuffer& zeilen = f_.ListBox_Messr->Items();
  std::optional<Pruefergebnis> ergebnis;
  if (Einstellungen.Gesetzt()) {
    // Evaluated afresh: the result labels wait for the next change of the series, the verdict does not.
    const Auswertung a = MessreiheAuswerten(
        f_.Werte(), [&zeilen](std::size_t i) { return std::string(zeilen[i]); }, f_.Edit_Last->Text(),
        f_.Edit_maxLast->Text(), f_.UpDown_NkStellen->Position(), f_.ComboBox_Einheit->Text());
    ergebnis = Pruefen(Einstellungen, Eintragszeilen{zeilen.size(), [&zeilen](std::size_t i) { return zeilen[i]; }},
                       f_.Edit_Last->Text(), f_.Edit_maxLast->Text(),
                       f_.UpDown_NkStellen->Position(), f_.ComboBox_Einheit->Text(), a);
  }
  fenster_->Anzeigen(ergebnis, zeilen.size(), f_.ComboBox_Einheit->Text());
}
