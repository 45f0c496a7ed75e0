// The menu "Prüfung" after the instrument's: the window "Prüfung nach Genauigkeitsklasse" with the
// class settings and the verdict of the series against their limits. It follows the series and the
// settings live: after every event it is evaluated afresh, while it is shown. The class settings are
// remembered for the next start and kept in the series file; Neu keeps them, as a lab keeps its
// instrument.

#include <cstddef>
#include <optional>

#include "Dynamisch/Pruefungsfenster.h"
#include "Dynamisch/TForm_Haupt.h"
#include "messreihe/MessreiheAuswerten.h"

namespace {

constexpr const char* kKlasseSchluessel = "Pruefung/Klasse";
constexpr const char* kEichwertSchluessel = "Pruefung/Eichwert";
constexpr const char* kArtSchluessel = "Pruefung/Art";
constexpr const char* kMindestzahlSchluessel = "Pruefung/Mindestzahl";

Pruefeinstellungen Gemerkt() {
  const TSettings s;
  Pruefeinstellungen e;
  e.klasse = s.ReadString(kKlasseSchluessel);
  e.eichwert = s.ReadString(kEichwertSchluessel);
  e.pruefart = PruefartAusWort(s.ReadString(kArtSchluessel)).value_or(Pruefart::erst);
  e.mindestzahl = s.ReadString(kMindestzahlSchluessel);
  return e;
}

void Merken(const Pruefeinstellungen& e) {
  TSettings s;
  s.WriteString(kKlasseSchluessel, e.klasse);
  s.WriteString(kEichwertSchluessel, e.eichwert);
  s.WriteString(kArtSchluessel, PruefartWort(e.pruefart));
  s.WriteString(kMindestzahlSchluessel, e.mindestzahl);
}

}  // namespace

void TForm_Haupt::PruefungBinden() {
  Pruefung = Gemerkt();
  Menu_Pruefung = MainMenu_Haupt->Items()->Add("Menu_Pruefung", "&Prüfung");
  Menu_PruefungFenster = Menu_Pruefung->Add("Menu_PruefungFenster", "Prüfung nach Genauigkeitsklasse…");
  Menu_PruefungFenster->OnClick = [this](TObject*) { PruefungsfensterZeigen(); };
  Application.AddEventDoneWatcher(this, [this] { PruefungAuffrischen(); });
}

void TForm_Haupt::PruefungsfensterZeigen() {
  if (!pruefungsfenster_) {
    pruefungsfenster_ = std::make_unique<TForm_Pruefung>();
    pruefungsfenster_->SetEinstellungen(Pruefung);
    pruefungsfenster_->OnEinstellungen = [this](const Pruefeinstellungen& e) {
      Pruefung = e;
      Merken(e);
    };
  }
  pruefungsfenster_->Show();
  PruefungAuffrischen();
}

void TForm_Haupt::PruefungAuffrischen() {
  if (!pruefungsfenster_ || !pruefungsfenster_->Visible()) return;
  // An opened series may bring its own class.
  if (pruefungsfenster_->Einstellungen() != Pruefung) pruefungsfenster_->SetEinstellungen(Pruefung);
  const std::vector<std::string>& zeilen = ListBox_Messr->Items();
  std::optional<Pruefergebnis> ergebnis;
  if (Pruefung.Gesetzt()) {
    // Evaluated afresh: the result labels wait for the next change of the series, the verdict does not.
    const Auswertung a = MessreiheAuswerten(
        werte_, [&zeilen](std::size_t i) { return zeilen[i]; }, Edit_Last->Text(), Edit_maxLast->Text(),
        UpDown_NkStellen->Position(), ComboBox_Einheit->Text());
    ergebnis = Pruefen(Pruefung, zeilen, Edit_Last->Text(), Edit_maxLast->Text(), UpDown_NkStellen->Position(),
                       ComboBox_Einheit->Text(), a);
  }
  pruefungsfenster_->Anzeigen(ergebnis, zeilen.size(), ComboBox_Einheit->Text());
}
