// Reports of the link arrive from the event loop. While one of the link's messages is open, values
// that arrive wait in order and are taken over once it is closed (in continuous mode only the latest
// counts), so a talking instrument neither takes values over unseen nor loses one; a message is not
// repeated until a value has come through. In request mode only the first answer to an open request
// is taken over.

#include "Dynamisch/Waage/Waagenanbindung.h"

#include <utility>

#include "Dynamisch/Hauptfenster/Ereigniskette.h"
#include "dateien/Zitat.h"
#include "waage/WaagenSpeicher.h"

namespace {

// More values than an operator presses the print key for while reading one message: a flood.
constexpr std::size_t kVorgemerkteAnzeigen = 100;

}  // namespace

Waagenanbindung::Waagenanbindung(TForm_Haupt& fenster) : f_(fenster) {
  Einstellungen = WaageneinstellungenLaden();
  verbindung_.BeiAnzeige = [this](const Waagenanzeige& anzeige) {
    f_.AlsEreignis(&f_, [this, &anzeige] { AnzeigeEintragen(anzeige); });
  };
  verbindung_.BeiHinweis = [this](const std::string& text) { Melden(text); };
  verbindung_.BeiAbbruch = [this](const std::string& text) {
    letzteMeldung_.clear();  // always said
    anfrageOffen_ = false;
    Melden(text);
  };
  // In request mode the take-over button asks the instrument; its answer is then taken over.
  f_.Button_uebern->OnClick = [this, uebernehmen = std::move(f_.Button_uebern->OnClick)](TObject* sender) {
    if (Einstellungen.sendeart == Sendeart::aufAnfrage && verbindung_.Verbunden() && !antwortUebernehmen_) {
      anfrageOffen_ = true;
      verbindung_.Anfragen();
    } else {
      uebernehmen(sender);
    }
  };
  MenueLesen();
}

bool Waagenanbindung::Verbinden() {
  const std::optional<std::string> fehler = verbindung_.Verbinden(Einstellungen);
  letzteMeldung_.clear();
  anfrageOffen_ = false;
  if (fehler) Melden(*fehler);
  return !fehler;
}

void Waagenanbindung::Trennen() {
  verbindung_.Trennen();
  anfrageOffen_ = false;
}

void Waagenanbindung::Melden(const std::string& text) {
  if (text == letzteMeldung_) return;
  // One box at a time: the latest message that comes meanwhile follows it, so a pulled device is
  // still said after a box about a unit.
  if (meldungOffen_) {
    wartendeMeldung_ = text;
    return;
  }
  meldungOffen_ = true;
  for (std::string naechste = text; !naechste.empty() && naechste != letzteMeldung_;
       naechste = std::exchange(wartendeMeldung_, {})) {
    letzteMeldung_ = naechste;
    MessageDlg(naechste, mtWarning, {mbOK}, 0);
  }
  meldungOffen_ = false;
  VorgemerkteAnzeigenEintragen();
}

void Waagenanbindung::VorgemerkteAnzeigenEintragen() {
  // A value taken over here may open a message of its own; the values behind it wait for that one.
  while (!meldungOffen_ && !vorgemerkteAnzeigen_.empty()) {
    const Waagenanzeige anzeige = std::move(vorgemerkteAnzeigen_.front());
    vorgemerkteAnzeigen_.pop_front();
    f_.AlsEreignis(&f_, [this, &anzeige] { AnzeigeEintragen(anzeige); });
  }
  if (!meldungOffen_ && verworfeneAnzeigen_ > 0)
    Melden(
        std::to_string(std::exchange(verworfeneAnzeigen_, 0)) +
        " weitere Messwerte der Waage kamen, während eine Meldung offen war, und wurden nicht übernommen.");
}

void Waagenanbindung::AnzeigeEintragen(const Waagenanzeige& anzeige) {
  if (meldungOffen_) {
    if (Einstellungen.sendeart == Sendeart::fortlaufend)
      vorgemerkteAnzeigen_.clear();  // the field shows the latest
    if (vorgemerkteAnzeigen_.size() < kVorgemerkteAnzeigen)
      vorgemerkteAnzeigen_.push_back(anzeige);
    else
      ++verworfeneAnzeigen_;
    return;
  }
  // Where the operator could not type, the instrument does not either.
  if (!f_.Edit_Messw->Visible()) {
    Melden("Messwert der Waage nicht übernommen: erst Höchstlast und Last eingeben.");
    return;
  }
  if (!anzeige.einheit.empty() && anzeige.einheit != f_.ComboBox_Einheit->Text()) {
    Melden("Die Waage sendet in „" + Zitat(anzeige.einheit) + "“, eingestellt ist „" +
           Zitat(f_.ComboBox_Einheit->Text()) + "“: Messwert nicht übernommen.");
    return;
  }
  if (Einstellungen.sendeart == Sendeart::aufAnfrage && !std::exchange(anfrageOffen_, false)) {
    Melden(
        "Die Waage sendet ohne Anfrage: solche Zeilen werden nicht übernommen. Einen Messwert fragt "
        "„übernehmen“ an.");
    return;
  }
  letzteMeldung_.clear();
  f_.Edit_Messw->SetText(anzeige.zahl);
  if (Einstellungen.sendeart == Sendeart::fortlaufend) return;
  antwortUebernehmen_ = true;
  const auto klick = [this] { KlickeWennSichtbar(f_.Button_uebern); };  // the click reports its own errors
  if (Uebernahme)
    Uebernahme(klick);
  else
    klick();
  antwortUebernehmen_ = false;
}
