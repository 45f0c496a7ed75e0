// Reports of the link arrive from the event loop. While one of the link's messages is open, values
// that arrive wait in order and are taken over once it is closed (in continuous mode only the latest
// counts), so a talking instrument neither takes values over unseen nor loses one; a message is not
// repeated until a value has come through. In request mode only the answer to an open request is
// taken over; while it is open, "übernehmen" is disabled and says so.

#include "Dynamisch/Waage/Waagenanbindung.h"

#include <algorithm>
#include <utility>

#include "Dynamisch/Hauptfenster/Ereigniskette.h"
#include "dateien/Zitat.h"
#include "waage/WaagenSpeicher.h"

namespace {

// More values than an operator presses the print key for while reading one message: a flood.
constexpr std::size_t kVorgemerkteAnzeigen = 100;
// Distinct messages that wait for an open one: more than the link has reasons to say.
constexpr std::size_t kWartendeMeldungen = 20;

}  // namespace

Waagenanbindung::Waagenanbindung(TForm_Haupt& fenster, Leistenhinweise& hinweise)
    : f_(fenster), hinweise_(hinweise) {
  Einstellungen = WaageneinstellungenLaden();
  verbindung_.BeiAnzeige = [this](const Waagenanzeige& anzeige, bool antwort) {
    f_.AlsEreignis(&f_, [this, &anzeige, antwort] { AnzeigeEintragen(anzeige, antwort); });
  };
  verbindung_.BeiHinweis = [this](const std::string& text) { Melden(text); };
  verbindung_.BeiAnfrageEnde = [this] { AnfrageZeigen(false); };
  verbindung_.BeiZustand = [this](Zeilenart) { ZustandZeigen(ZustandText()); };
  verbindung_.BeiAbbruch = [this](const std::string& text) {
    letzteMeldung_.clear();  // always said
    AnfrageZeigen(false);
    ZustandZeigen({});
    Melden(text);
  };
  // In request mode the take-over button asks the instrument; its answer is then taken over.
  f_.Button_uebern->OnClick = [this, uebernehmen = std::move(f_.Button_uebern->OnClick)](TObject* sender) {
    if (Einstellungen.sendeart == Sendeart::aufAnfrage && verbindung_.Verbunden() && !antwortUebernehmen_) {
      if (verbindung_.AnfrageOffen()) return;  // Return while the button is disabled
      letzteMeldung_.clear();                  // every answer is said
      verbindung_.Anfragen();
      AnfrageZeigen(true);
    } else {
      uebernehmen(sender);
    }
  };
  MenueLesen();
}

bool Waagenanbindung::Verbinden() {
  const std::optional<std::string> fehler = verbindung_.Verbinden(Einstellungen);
  letzteMeldung_.clear();
  AnfrageZeigen(false);
  ZustandZeigen({});
  if (fehler) Melden(*fehler);
  return !fehler;
}

void Waagenanbindung::Trennen() {
  verbindung_.Trennen();
  AnfrageZeigen(false);
  ZustandZeigen({});
}

void Waagenanbindung::ZustandZeigen(const std::string& text) {
  hinweise_.Setzen(Leistenhinweise::Absender::waage, text, text.empty() ? "" : "Was die Waage zuletzt gemeldet hat.");
}

void Waagenanbindung::AnfrageZeigen(bool offen) {
  if (offen == !f_.Button_uebern->Enabled()) return;
  f_.Button_uebern->SetEnabled(!offen);
  if (offen) {
    hinweisVorDerAnfrage_ = f_.Button_uebern->Hint();
    f_.Button_uebern->SetHint("Die Anfrage an die Waage läuft; ihre Antwort wird übernommen.");
  } else {
    f_.Button_uebern->SetHint(hinweisVorDerAnfrage_);
  }
}

std::string Waagenanbindung::ZustandText() const {
  switch (verbindung_.Zustand()) {
    case Zeilenart::wert:
      return "Waage: Stillstand";
    case Zeilenart::unruhig:
      return "Waage: nicht im Stillstand";
    case Zeilenart::ueberlast:
      return "Waage: Überlast";
    case Zeilenart::unterlast:
      return "Waage: Unterlast";
    case Zeilenart::beschaeftigt:
      return "Waage: beschäftigt";
    case Zeilenart::fehler:
      return "Waage: Fehler";
    default:
      return {};
  }
}

void Waagenanbindung::Melden(const std::string& text) {
  if (text == letzteMeldung_) return;
  // One box at a time: the messages that come meanwhile follow it in order, each once, so a pulled
  // device is still said after a box about a unit, and each refusal of a print-key block is said.
  // The link says each reason once until a value comes through, so few wait.
  if (meldungOffen_) {
    if (std::find(wartendeMeldungen_.begin(), wartendeMeldungen_.end(), text) == wartendeMeldungen_.end() &&
        wartendeMeldungen_.size() < kWartendeMeldungen)
      wartendeMeldungen_.push_back(text);
    return;
  }
  meldungOffen_ = true;
  for (std::string naechste = text;;) {
    if (naechste != letzteMeldung_) {
      letzteMeldung_ = naechste;
      MessageDlg(naechste, mtWarning, {mbOK}, 0);
    }
    if (wartendeMeldungen_.empty()) break;
    naechste = std::move(wartendeMeldungen_.front());
    wartendeMeldungen_.pop_front();
  }
  meldungOffen_ = false;
  VorgemerkteAnzeigenEintragen();
}

void Waagenanbindung::VorgemerkteAnzeigenEintragen() {
  // A value taken over here may open a message of its own; the values behind it wait for that one.
  while (!meldungOffen_ && !vorgemerkteAnzeigen_.empty()) {
    const std::pair<Waagenanzeige, bool> vorgemerkt = std::move(vorgemerkteAnzeigen_.front());
    vorgemerkteAnzeigen_.pop_front();
    f_.AlsEreignis(&f_, [this, &vorgemerkt] { AnzeigeEintragen(vorgemerkt.first, vorgemerkt.second); });
  }
  if (!meldungOffen_ && verworfeneAnzeigen_ > 0)
    Melden(
        std::to_string(std::exchange(verworfeneAnzeigen_, 0)) +
        " weitere Messwerte der Waage kamen, während eine Meldung offen war, und wurden nicht übernommen.");
}

void Waagenanbindung::AnzeigeEintragen(const Waagenanzeige& anzeige, bool antwort) {
  if (meldungOffen_) {
    if (Einstellungen.sendeart == Sendeart::fortlaufend)
      vorgemerkteAnzeigen_.clear();  // the field shows the latest
    if (vorgemerkteAnzeigen_.size() < kVorgemerkteAnzeigen)
      vorgemerkteAnzeigen_.emplace_back(anzeige, antwort);
    else
      ++verworfeneAnzeigen_;
    return;
  }
  // Where the operator could not type, the instrument does not either.
  if (!f_.Edit_Messw->Visible()) {
    Melden("Messwert der Waage nicht übernommen: erst Höchstlast und Last eingeben.");
    return;
  }
  // Several instruments drop the unit exactly while the indication is not stable.
  if (anzeige.einheit.empty() && !f_.ComboBox_Einheit->Text().empty()) {
    Melden("Die Waage sendet keine Einheit: Messwert nicht übernommen.");
    return;
  }
  if (anzeige.einheit != f_.ComboBox_Einheit->Text()) {
    Melden("Die Waage sendet in „" + Zitat(anzeige.einheit) + "“, eingestellt ist „" +
           Zitat(f_.ComboBox_Einheit->Text()) + "“: Messwert nicht übernommen.");
    return;
  }
  if (Einstellungen.sendeart == Sendeart::aufAnfrage && !antwort) {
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
