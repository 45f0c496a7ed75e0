#include "messreihe-auswerten/Messreihe.h"

#include <algorithm>
#include <optional>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe/Ablehnungsgrund.h"
#include "messreihe/Fehlerfang.h"
#include "messreihe/MesswertUebernehmen.h"

Messreihe::Messreihe(std::vector<std::string> zeilen) : werte_(zeilen), zeilen_(std::move(zeilen)) {}

std::string Messreihe::Zeile(std::size_t index) const {
  std::string puffer;
  return std::string(Zeile(index, puffer));
}

std::string_view Messreihe::Zeile(std::size_t index, std::string& puffer) const {
  if (index < zeilen_.size()) return zeilen_[index];
  const double v = Eingabe(index);
  puffer.clear();
  // Its arithmetic succeeded when the value was taken over.
  const std::string& wert = WertText(v);
  const std::string& abweichung =
      abweichungenJeWert_.Text(v, [this](double eingabe) { return Abweichungstext(eingabe, last_, d_); });
  EintragszeileZusammensetzen(puffer, wert, abweichung, einheit_);
  return puffer;
}

const std::string& Messreihe::WertText(double v) const {
  return wertTexteJeWert_.Text(v, [this](double eingabe) { return ZahlAlsText(eingabe, kWertbreite, d_); });
}

void Messreihe::EingabeAnhaengen(double eingabe, std::string_view gelesenerText) {
  const std::string& wertText = WertText(eingabe);
  // The same number text reads as the same value: the reformatted text need not be read again.
  const bool gleicherText = OhneRandblanks(gelesenerText) == OhneRandblanks(wertText);
  if (gleicherText) {
    werte_.AnhaengenGelesen(eingabe);
  } else {
    werte_.Anhaengen(wertText);
  }
  if (eingabenWieWerte_ && gleicherText) return;
  if (eingabenWieWerte_) {
    // The values so far were all read as they are held.
    eingabenWieWerte_ = false;
    for (std::size_t i = 0; i + 1 < werte_.Anzahl(); ++i) eingaben_.push_back(werte_.Wert(i));
  }
  eingaben_.push_back(eingabe);
}

const std::vector<std::string>& Messreihe::Zeilen() {
  if (zeilen_.size() != Anzahl()) {
    zeilen_.reserve(Anzahl());
    for (std::size_t i = zeilen_.size(); i < Anzahl(); ++i) zeilen_.push_back(Zeile(i));
  }
  return zeilen_;
}

// The steps of "übernehmen" for each line, with what does not change from line to line done once: the
// load is read once, and the one reading of a value serves the check and the take-over. The entry
// line's arithmetic runs, so that a value it would stop on is refused, but its text is not made.
Messreihe MessreiheUebernehmen(Messwertzeilen& eingabe, std::string_view dateiname, const Aufruf& aufruf) {
  Messreihe reihe;
  reihe.d_ = aufruf.nachkommastellen;
  reihe.einheit_ = aufruf.einheit;
  // The values' room at once, for a file of known size: bounded, so that a huge file does not claim
  // the address space for values it may not hold.
  constexpr std::size_t kVorgesehenHoechstens = std::size_t{1} << 24;
  reihe.werte_.Vorsehen(std::min(eingabe.HoechstensWertzeilen(), kVorgesehenHoechstens));
  const std::optional<Gleitkommafehler> lastFehler =
      FehlerAbfangen([&] { reihe.last_ = ZahlAusTextGetrimmt(aufruf.lastText).wert; });
  for (Eingabezeile e; eingabe.Naechste(e);) {
    std::string grund;
    if (e.zuLang) {
      grund = "länger als " + NummerAlsText(kZeilenGrenze) + " Bytes";
    } else {
      ZahlAusTextErgebnis zahl{};
      std::optional<Gleitkommafehler> fehler = FehlerAbfangen([&] { zahl = ZahlAusTextGetrimmt(e.text); });
      if (!fehler) grund = Ablehnungsgrund(e.text, zahl);
      if (!fehler && grund.empty()) {
        fehler =
            lastFehler ? lastFehler : FehlerAbfangen([&] { Rechenmodus::Differenz(zahl.wert, reihe.last_); });
        if (!fehler) {
          // The value the series holds is the one its line's reformatted text reads back as.
          reihe.EingabeAnhaengen(zahl.wert, e.text);
          continue;
        }
      }
      if (fehler) grund = FehlerberichtText(Meldung(*fehler));
    }
    if (++reihe.fehlerAnzahl > kGemeldeteFehler) continue;
    reihe.fehler.push_back(std::string(dateiname) + ", Zeile " +
                           NummerAlsText(static_cast<long long>(e.nummer)) + ": „" + Zitat(e.text) +
                           "“: " + grund);
  }
  return reihe;
}
