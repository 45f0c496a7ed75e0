// Values from the instrument. A value goes into the measured-value field as its text, so it meets
// every rule of a typed one; in print-key and request mode it is then taken over as by a click, in
// continuous mode the field follows the instrument and the operator takes over.
//
// Reports of the link arrive from the event loop. While one of the link's messages is open, values
// that arrive wait in order and are taken over once it is closed (in continuous mode only the latest
// counts), so a talking instrument neither takes values over unseen nor loses one; a message is not
// repeated until a value has come through. In request mode only the first answer to an open request
// is taken over.

#include <utility>

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/TForm_Haupt.h"
#include "dateien/Zitat.h"
#include "waage/WaagenSpeicher.h"

namespace {

// More values than an operator presses the print key for while reading one message: a flood.
constexpr std::size_t kVorgemerkteAnzeigen = 100;

}  // namespace

void TForm_Haupt::WaageBinden() {
  Waage = WaageneinstellungenLaden();
  waage_.BeiAnzeige = [this](const Waagenanzeige& anzeige) {
    Application.HandleEvent([this, &anzeige](TObject*) { WaagenanzeigeEintragen(anzeige); }, this);
  };
  waage_.BeiHinweis = [this](const std::string& text) { WaageMelden(text); };
  waage_.BeiAbbruch = [this](const std::string& text) {
    letzteWaagenmeldung_.clear();  // always said
    anfrageOffen_ = false;
    WaageMelden(text);
  };
  // In request mode the take-over button asks the instrument; its answer is then taken over.
  Button_uebern->OnClick = [this, uebernehmen = std::move(Button_uebern->OnClick)](TObject* sender) {
    if (Waage.sendeart == Sendeart::aufAnfrage && waage_.Verbunden() && !antwortUebernehmen_) {
      anfrageOffen_ = true;
      waage_.Anfragen();
    } else {
      uebernehmen(sender);
    }
  };
}

bool TForm_Haupt::WaageVerbinden() {
  const std::optional<std::string> fehler = waage_.Verbinden(Waage);
  letzteWaagenmeldung_.clear();
  anfrageOffen_ = false;
  if (fehler) WaageMelden(*fehler);
  return !fehler;
}

void TForm_Haupt::WaageTrennen() {
  waage_.Trennen();
  anfrageOffen_ = false;
}

void TForm_Haupt::WaageMelden(const std::string& text) {
  if (text == letzteWaagenmeldung_) return;
  // One box at a time: the latest message that comes meanwhile follows it, so a pulled device is
  // still said after a box about a unit.
  if (waagenmeldungOffen_) {
    wartendeWaagenmeldung_ = text;
    return;
  }
  waagenmeldungOffen_ = true;
  for (std::string naechste = text; !naechste.empty() && naechste != letzteWaagenmeldung_;
       naechste = std::exchange(wartendeWaagenmeldung_, {})) {
    letzteWaagenmeldung_ = naechste;
    MessageDlg(naechste, mtWarning, {mbOK}, 0);
  }
  waagenmeldungOffen_ = false;
  VorgemerkteAnzeigenEintragen();
}

void TForm_Haupt::VorgemerkteAnzeigenEintragen() {
  // A value taken over here may open a message of its own; the values behind it wait for that one.
  while (!waagenmeldungOffen_ && !vorgemerkteAnzeigen_.empty()) {
    const Waagenanzeige anzeige = std::move(vorgemerkteAnzeigen_.front());
    vorgemerkteAnzeigen_.pop_front();
    Application.HandleEvent([this, &anzeige](TObject*) { WaagenanzeigeEintragen(anzeige); }, this);
  }
  if (!waagenmeldungOffen_ && verworfeneAnzeigen_ > 0)
    WaageMelden(std::to_string(std::exchange(verworfeneAnzeigen_, 0)) +
                " weitere Messwerte der Waage kamen, während eine Meldung offen war, und wurden nicht übernommen.");
}

void TForm_Haupt::WaagenanzeigeEintragen(const Waagenanzeige& anzeige) {
  if (waagenmeldungOffen_) {
    if (Waage.sendeart == Sendeart::fortlaufend) vorgemerkteAnzeigen_.clear();  // the field shows the latest
    if (vorgemerkteAnzeigen_.size() < kVorgemerkteAnzeigen)
      vorgemerkteAnzeigen_.push_back(anzeige);
    else
      ++verworfeneAnzeigen_;
    return;
  }
  // Where the operator could not type, the instrument does not either.
  if (!Edit_Messw->Visible()) {
    WaageMelden("Messwert der Waage nicht übernommen: erst Höchstlast und Last eingeben.");
    return;
  }
  if (!anzeige.einheit.empty() && anzeige.einheit != ComboBox_Einheit->Text()) {
    WaageMelden("Die Waage sendet in „" + Zitat(anzeige.einheit) + "“, eingestellt ist „" +
                Zitat(ComboBox_Einheit->Text()) + "“: Messwert nicht übernommen.");
    return;
  }
  if (Waage.sendeart == Sendeart::aufAnfrage && !std::exchange(anfrageOffen_, false)) {
    WaageMelden("Die Waage sendet ohne Anfrage: solche Zeilen werden nicht übernommen. Einen Messwert fragt "
                "„übernehmen“ an.");
    return;
  }
  letzteWaagenmeldung_.clear();
  Edit_Messw->SetText(anzeige.zahl);
  if (Waage.sendeart == Sendeart::fortlaufend) return;
  antwortUebernehmen_ = true;
  KlickeWennSichtbar(Button_uebern);  // the click reports its own errors
  antwortUebernehmen_ = false;
}
