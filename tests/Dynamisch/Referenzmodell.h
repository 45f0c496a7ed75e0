#pragma once
// An independent model of the main window's behaviour, for the random test that compares it with the
// real window: the settings texts, the colours of the four number fields, the visibility of every
// control group, the unit labels, the result labels and the series. It is written from the rules of
// the window (cascades of change handlers, group table, validation) over plain data, not from the
// window's code; only the number text and series core are shared.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"

class Referenzmodell {
 public:
  enum class Farbe { fenster, weiss, fuchsia };

  // Settings and fields, as their texts.
  std::string einheit = "g";
  int nachkommastellen = 0;
  std::string maxLast = "     0.00", last = "1000.00", statAnzeige = "1000.00", messw = "1000.00";
  Farbe farbeMaxLast = Farbe::fenster, farbeLast = Farbe::fenster, farbeStat = Farbe::fenster,
        farbeMessw = Farbe::fenster;

  // Groups (the settings group is always shown).
  bool gruppeLast = false, gruppeStatAnzeige = false, gruppeMessreihe = false, buttonUebern = false,
       gruppeErgebnisse = false, gruppeStandardAbw = false, buttonWertLoe = false;

  // The series and its selection.
  std::vector<std::string> zeilen;
  int auswahl = -1;

  // Result labels in the order count, min, max, mean, deviation of mean, rms, s, s in per cent.
  std::array<std::string, 8> ergebnisse{"0", "0", "0", "0", "0", "0", "0", "0"};

  // Texts of the error reports shown, in order.
  std::vector<std::string> fehlerberichte;

  // Whether the whole text of the measured-value field is selected, as after a take-over or a step of
  // undo or redo, so that typing replaces it. Any other action may move the focus, so it ends this state.
  bool messwMarkiert = false;

  // The archive's entries in the file menu: the notice at the right of the menu bar and the check
  // mark of "Beim Speichern archivieren". The series here is never saved, so archiving is refused.
  std::string archivHinweis;
  bool beimSpeichernArchivieren = true;

  // --- What the user does. ---------------------------------------------------------------------------
  // Typing replaces the selected whole text character by character; each prefix is one change.
  void EinheitTippen(const std::string& text) {
    Tippen(einheit, text, [this] { EinheitGeaendert(); });
  }
  void NkStellenTippen(const std::string& text) {
    // The up-down reads its position from the field; a single digit is all the random test types.
    Tippen(nkText, text, [this] {
      nachkommastellen = Position(nkText);
      Ereignis([this] { NkStellenGeaendert(); });
    });
  }
  void NkStellenPfeil(int schritt) {
    const int neu = std::clamp(nachkommastellen + schritt, 0, 9);
    if (neu == nachkommastellen) return;
    nachkommastellen = neu;
    nkText = GanzzahlAlsText(neu);
    Ereignis([this] { NkStellenGeaendert(); });
  }
  void MaxLastTippen(const std::string& t) {
    Tippen(maxLast, t, [this] { Ereignis([this] { MaxLastGeaendert(); }); });
  }
  void LastTippen(const std::string& t) {
    Tippen(last, t, [this] { Ereignis([this] { LastGeaendert(); }); });
  }
  void StatTippen(const std::string& t) {
    Tippen(statAnzeige, t, [this] { Ereignis([this] { StatGeaendert(); }); });
  }
  void MesswTippen(const std::string& t) {
    Tippen(messw, t, [this] { Ereignis([this] { MesswGeaendert(); }); });
  }
  void Uebernehmen() {
    const std::size_t vorher = zeilen.size();
    Ereignis([this] { UebernehmenKlick(); });
    if (zeilen.size() > vorher) Merken({vorher, {}, {zeilen.back()}});
    messwMarkiert = true;
  }
  // A stable weighing from the instrument on print-key: written into the measured-value field, then
  // taken over as by a click while the button is shown; the focus stays where it was.
  void WaagenwertUebernehmen(const std::string& zahl) {
    Schreiben(messw, zahl, &Referenzmodell::MesswGeaendert);
    if (buttonUebern) Uebernehmen();
    messwMarkiert = false;
  }
  // Return in the measured-value field is a click on the take-over button while it is shown.
  void Return() {
    if (buttonUebern) Uebernehmen();
  }
  void Auswaehlen(int index) {
    auswahl = index;
    buttonWertLoe = true;
  }
  void WertLoeschen() {
    if (auswahl >= 0) Merken({static_cast<std::size_t>(auswahl), {zeilen[auswahl]}, {}});
    Ereignis([this] {
      if (auswahl >= 0) zeilen.erase(zeilen.begin() + auswahl);
      auswahl = -1;
      buttonWertLoe = false;
      Auswerten();
    });
  }
  void AlleLoeschen(bool ja) {
    if (!ja) return;
    if (!zeilen.empty()) Merken({0, zeilen, {}});
    zeilen.clear();
    auswahl = -1;
    Ereignis([this] { Auswerten(); });
  }
  // "Neu": everything as at start, with nothing to undo; the reports seen so far stay seen.
  void Neu() {
    Referenzmodell neu;
    neu.fehlerberichte = std::move(fehlerberichte);
    neu.archivHinweis = std::move(archivHinweis);
    neu.beimSpeichernArchivieren = beimSpeichernArchivieren;
    *this = std::move(neu);
  }
  // "Archivieren" without a saved file names what is missing; the window stays as it is.
  void Archivieren() { archivHinweis = "Archivieren: erst die Messreihe speichern"; }
  void BeimSpeichernUmschalten() { beimSpeichernArchivieren = !beimSpeichernArchivieren; }
  // Undo and redo: the series as it was before or after the change, then the evaluation.
  void Rueckgaengig() { Schritt(rueckgaengig_, wiederholen_, true); }
  void Wiederholen() { Schritt(wiederholen_, rueckgaengig_, false); }

 private:
  std::string nkText = "0";

  // A change of the series as a splice: at `stelle`, the lines `alt` gave way to the lines `neu`.
  struct Spleiss {
    std::size_t stelle;
    std::vector<std::string> alt, neu;
  };
  std::vector<Spleiss> rueckgaengig_, wiederholen_;

  void Merken(Spleiss s) {
    rueckgaengig_.push_back(std::move(s));
    wiederholen_.clear();
  }

  void Schritt(std::vector<Spleiss>& von, std::vector<Spleiss>& nach, bool zurueck) {
    if (von.empty()) return;
    Spleiss s = std::move(von.back());
    von.pop_back();
    const auto& weg = zurueck ? s.neu : s.alt;
    const auto& hin = zurueck ? s.alt : s.neu;
    const auto anfang = zeilen.begin() + static_cast<std::ptrdiff_t>(s.stelle);
    zeilen.erase(anfang, anfang + static_cast<std::ptrdiff_t>(weg.size()));
    zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(s.stelle), hin.begin(), hin.end());
    // The selection stays on its line while the line is there.
    const auto stelle = static_cast<int>(s.stelle);
    if (auswahl >= stelle && auswahl < stelle + static_cast<int>(weg.size()))
      auswahl = -1;
    else if (auswahl >= stelle + static_cast<int>(weg.size()))
      auswahl += static_cast<int>(hin.size()) - static_cast<int>(weg.size());
    if (auswahl < 0) buttonWertLoe = false;
    nach.push_back(std::move(s));
    messwMarkiert = true;
    Ereignis([this] { Auswerten(); });
  }

  static int Position(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
  }

  // An event runs inside the error report: an arithmetic error ends it and is reported once.
  void Ereignis(const std::function<void()>& handler) {
    try {
      handler();
    } catch (const EMathError& fehler) {
      fehlerberichte.push_back(FehlerberichtText(fehler.what()));
    }
  }

  static void Tippen(std::string& feld, const std::string& text, const std::function<void()>& geaendert) {
    if (text.empty()) {
      if (!feld.empty()) feld.clear(), geaendert();
      return;
    }
    for (std::size_t k = 1; k <= text.size(); ++k) {
      const std::string neu = text.substr(0, k);
      if (neu != feld) feld = neu, geaendert();
    }
  }

  // A program write into a field: only a change sets off its handler, nested.
  void Schreiben(std::string& feld, const std::string& text, void (Referenzmodell::*handler)()) {
    if (text == feld) return;
    feld = text;
    Ereignis([this, handler] { (this->*handler)(); });
  }

  void EinheitGeaendert() {}  // the four unit labels show `einheit`

  void NkStellenGeaendert() {
    const double wert = ZahlAusTextGetrimmt(maxLast).wert;
    Schreiben(maxLast, "  " + ZahlAlsText(wert, 8, nachkommastellen), &Referenzmodell::MaxLastGeaendert);
  }

  void MaxLastGeaendert() {
    const auto r = ZahlAusTextGetrimmt(maxLast);
    const bool gueltig = r.fehlerstelle == 0 && r.wert > 0;
    farbeMaxLast = gueltig ? Farbe::weiss : Farbe::fuchsia;
    gruppeLast = gruppeStatAnzeige = gueltig;
    if (gueltig)
      Schreiben(last, ZahlAlsText(Rechenmodus::Quotient(r.wert, 2), 10, nachkommastellen),
                &Referenzmodell::LastGeaendert);
  }

  void LastGeaendert() {
    const auto r = ZahlAusTextGetrimmt(last);
    const bool gueltig = r.fehlerstelle == 0 && r.wert >= 0;
    farbeLast = gueltig ? Farbe::weiss : Farbe::fuchsia;
    if (gueltig) {
      Schreiben(statAnzeige, last, &Referenzmodell::StatGeaendert);
      Schreiben(messw, last, &Referenzmodell::MesswGeaendert);
    }
    gruppeStatAnzeige = gruppeMessreihe = gueltig;
  }

  void StatGeaendert() {
    const auto r = ZahlAusTextGetrimmt(statAnzeige);
    farbeStat = r.fehlerstelle == 0 && r.wert >= 0 ? Farbe::weiss : Farbe::fuchsia;
  }

  void MesswGeaendert() {
    const auto r = ZahlAusTextGetrimmt(messw);
    const bool gueltig = r.fehlerstelle == 0 && r.wert > 0;
    farbeMessw = gueltig ? Farbe::weiss : Farbe::fuchsia;
    buttonUebern = gueltig;
  }

  void UebernehmenKlick() {
    const Uebernahme u = MesswertUebernehmen(messw, last, nachkommastellen, einheit);
    if (u.messwertText) Schreiben(messw, *u.messwertText, &Referenzmodell::MesswGeaendert);
    if (u.fehler) {
      fehlerberichte.push_back(FehlerberichtText(Meldung(*u.fehler)));
      return;
    }
    zeilen.push_back(*u.zeile);
    Auswerten();
  }

  static void Anwenden(Sichtbarkeit s, bool& gruppe) {
    if (s != Sichtbarkeit::unveraendert) gruppe = s == Sichtbarkeit::zeigen;
  }

  void Auswerten() {
    const Auswertung a = MessreiheAuswerten(zeilen, last, maxLast, nachkommastellen, einheit);
    const std::array texte{&a.textZahlWaeg,   &a.textMinAnz,  &a.textMaxAnz,      &a.textMittelwert,
                           &a.textAbwMittelw, &a.textMathAbw, &a.textStandardAbw, &a.textStandardAbwProz};
    for (std::size_t i = 0; i < texte.size(); ++i)
      if (*texte[i]) ergebnisse[i] = **texte[i];
    if (a.fehler) {
      fehlerberichte.push_back(FehlerberichtText(Meldung(*a.fehler)));
      return;
    }
    Anwenden(a.zeigeStandardAbw, gruppeStandardAbw);
    Anwenden(a.zeigeErgebnisse, gruppeErgebnisse);
    Anwenden(a.zeigeWertLoe, buttonWertLoe);
  }
};
