#pragma once
// Random user actions, given to the real window and to the reference model alike: typing, arrows,
// clicks, Return, Delete in the list, undo and redo, the archive's entries in the file menu, and
// lines of an instrument on print-key in the protocol families (stable weighings and refusals).
// Vergleiche() checks that window and model agree on groups, colours, texts, series, error reports
// and the archive's notice and check mark.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FensterTest.h"
#include "Gruppen.h"
#include "ImDialog.h"
#include "Referenzmodell.h"
#include "waage/Pty.h"

namespace zufall {

using Farbe = Referenzmodell::Farbe;

inline TColor AlsTColor(Farbe farbe) {
  switch (farbe) {
    case Farbe::weiss:
      return clWhite;
    case Farbe::fuchsia:
      return clFuchsia;
    case Farbe::fenster:
      break;
  }
  return clWindow;
}

inline unsigned long Umgebung(const char* name, unsigned long vorgabe) {
  const char* wert = std::getenv(name);
  return wert ? std::strtoul(wert, nullptr, 10) : vorgabe;
}

// Texts typed into the number fields: valid, invalid, zero, negative, huge.
inline const std::vector<std::string> kZahlen = {
    "1000", "2000", "999.5", "1000.25", "0.5", "12.345", "300",  "300.0", "7",         "abc",   "1,5",
    "",     " ",    "-",     "0",       "0.0", "-5",     "-0.1", "1e300", "1.79E+308", "1e400", "5e-324"};
inline const std::vector<std::string> kEinheiten = {"g", "kg", "t", "", "mg", "&x", "Ω"};

// Numbers an instrument sends, as the link reports them, and in each family's line.
inline const std::vector<std::string> kWaagenzahlen = {"1000", "999.5", "1000.25", "0.5", "12.345",
                                                       "-5",   "-0.1",  "0",       "7",   "1000.0"};
inline const std::vector<Protokoll> kFamilien = {Protokoll::frei, Protokoll::befehlssatz,
                                                 Protokoll::festeBreite, Protokoll::kommagetrennt,
                                                 Protokoll::stxStatus};

struct Waagenzeile {
  std::string zeile;
  std::string zahl;                   // a stable weighing, as the link reports it; empty for a refusal
  Zeilenart grund = Zeilenart::wert;  // a refusal: said once for each reason until a value comes through
  std::string zustand;                // then shown at the right of the menu bar
};

inline Waagenzeile Abgelehnt(std::string zeile, Zeilenart grund) {
  const char* zustand = grund == Zeilenart::unruhig     ? "Waage: nicht im Stillstand"
                        : grund == Zeilenart::ueberlast ? "Waage: Überlast"
                        : grund == Zeilenart::fehler    ? "Waage: Fehler"
                                                        : "";
  return Waagenzeile{std::move(zeile), {}, grund, zustand};
}
inline Waagenzeile Stabil(std::string zeile, std::string zahl) {
  return Waagenzeile{std::move(zeile), std::move(zahl), Zeilenart::wert, "Waage: Stillstand"};
}

inline std::string Rechts(const std::string& text, std::size_t breite) {
  return std::string(breite > text.size() ? breite - text.size() : 0, ' ') + text;
}

// A frame with status bytes: the point from the decimals of `zahl`, the sign, motion, the unit.
inline std::string StxZeile(const std::string& zahl, const std::string& einheit, bool bewegung) {
  const bool negativ = zahl.front() == '-';
  std::string ziffern = negativ ? zahl.substr(1) : zahl;
  const std::size_t punkt = ziffern.find('.');
  const std::size_t nachkomma = punkt == std::string::npos ? 0 : ziffern.size() - punkt - 1;
  if (punkt != std::string::npos) ziffern.erase(punkt, 1);
  const char a = char(0x22 + nachkomma);
  const char b = char(0x20 | (einheit == "kg" ? 0x10 : 0) | (negativ ? 0x02 : 0) | (bewegung ? 0x08 : 0));
  const char c = char(einheit == "g" ? 0x21 : 0x20);
  return std::string("\x02") + a + b + c + std::string(6 - ziffern.size(), '0') + ziffern + "000000";
}

// One line of the family in the window's unit: a stable weighing of `zahl`, or (`ablehnen` 1 to 3)
// a line that is none. nullopt where the family cannot write the unit.
inline std::optional<Waagenzeile> WaagenzeileFuer(Protokoll familie, const std::string& zahl,
                                                  const std::string& einheit, int ablehnen) {
  for (const char c : einheit)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80))
      return std::nullopt;
  const std::string u = einheit.empty() ? "" : " " + einheit;
  const bool negativ = zahl.front() == '-';
  const std::string betrag = negativ ? zahl.substr(1) : zahl;
  const std::string vorzeichen = negativ ? "-" : "+";
  using enum Zeilenart;
  switch (familie) {
    case Protokoll::frei:
      if (ablehnen) return Abgelehnt("S D " + zahl + u, unruhig);
      return Stabil((zahl.size() % 2 ? "S S " : "") + zahl + u, zahl);
    case Protokoll::befehlssatz: {
      if (ablehnen == 1) return Abgelehnt("S D " + Rechts(zahl, 10) + u, unruhig);
      if (ablehnen == 2) return Abgelehnt("S +", ueberlast);
      if (ablehnen == 3) return Abgelehnt("EL", fehler);
      return Stabil("S S " + Rechts(zahl, 10) + u, zahl);
    }
    case Protokoll::festeBreite: {
      if (ablehnen == 1) return Abgelehnt("T     " + vorzeichen + " " + Rechts(betrag, 8) + u, tara);
      if (ablehnen == 2) return Abgelehnt("Stat     High", ueberlast);
      if (ablehnen == 3) return Abgelehnt("Stat     ERR 123", fehler);
      return Stabil("N     " + vorzeichen + " " + Rechts(betrag, 8) + u, zahl);
    }
    case Protokoll::kommagetrennt: {
      if (ablehnen == 1) return Abgelehnt("US,GS," + vorzeichen + betrag + u, unruhig);
      if (ablehnen == 2) return Abgelehnt("OL,+999999.9" + u, ueberlast);
      if (ablehnen == 3) return Abgelehnt("ST,TR," + vorzeichen + betrag + u, tara);
      return Stabil("ST,GS," + vorzeichen + betrag + u, zahl);
    }
    case Protokoll::stxStatus: {
      if (einheit != "g" && einheit != "kg") return std::nullopt;
      if (ablehnen) return Abgelehnt(StxZeile(zahl, einheit, true), unruhig);
      // The six digits, padded with zeros before the point.
      const std::size_t ziffern = betrag.size() - (betrag.find('.') == std::string::npos ? 0 : 1);
      return Stabil(StxZeile(zahl, einheit, false),
                    (negativ ? "-" : "") + std::string(6 - ziffern, '0') + betrag);
    }
  }
  return std::nullopt;
}

class Zufall : public FensterTest {
 protected:
  void Vergleiche(const Referenzmodell& m) {
    TForm_Haupt& f = F();
    ASSERT_EQ(Gruppen(f),
              (Gruppenzustand{m.gruppeLast, m.gruppeStatAnzeige, m.gruppeMessreihe, m.buttonUebern,
                              m.gruppeErgebnisse, m.gruppeStandardAbw, m.buttonWertLoe}));
    ASSERT_EQ(f.ComboBox_Einheit->Text(), m.einheit);
    ASSERT_EQ(f.UpDown_NkStellen->Position(), m.nachkommastellen);
    ASSERT_EQ(f.Edit_maxLast->Text(), m.maxLast);
    ASSERT_EQ(f.Edit_Last->Text(), m.last);
    ASSERT_EQ(f.Edit_statAnzeige->Text(), m.statAnzeige);
    ASSERT_EQ(f.Edit_Messw->Text(), m.messw);
    ASSERT_EQ(f.Edit_maxLast->Color(), AlsTColor(m.farbeMaxLast));
    ASSERT_EQ(f.Edit_Last->Color(), AlsTColor(m.farbeLast));
    ASSERT_EQ(f.Edit_statAnzeige->Color(), AlsTColor(m.farbeStat));
    ASSERT_EQ(f.Edit_Messw->Color(), AlsTColor(m.farbeMessw));
    ASSERT_EQ(f.ListBox_Messr->Items(), m.zeilen);
    ASSERT_EQ(f.ListBox_Messr->ItemIndex(), m.auswahl);
    for (TLabel* l : {f.Label_maxLastEinh, f.Label_LastEinh, f.Label_statAnzEinh, f.Label_MesswEing})
      ASSERT_EQ(l->Caption(), m.einheit) << l->Name();
    const TLabel* ergebnisse[] = {f.Label_ZahlWaegZ,    f.Label_minAnzZ,        f.Label_maxAnzZ,
                                  f.Label_MittelwertZ,  f.Label_AbwMittelwZ,    f.Label_mathAbwZ,
                                  f.Label_StandardAbwZ, f.Label_StandardAbwProz};
    for (std::size_t i = 0; i < m.ergebnisse.size(); ++i)
      ASSERT_EQ(ergebnisse[i]->Caption(), m.ergebnisse[i]) << ergebnisse[i]->Name();
    ASSERT_EQ(dialoge.Gesehen().size(), m.fehlerberichte.size() + bestaetigungen_ + waagenMeldungen_);
    // The archive's notice stands over the instrument's state.
    ASSERT_EQ(f.Menu()->Hinweis(), m.archivHinweis.empty() ? waagenZustand_ : m.archivHinweis);
    ASSERT_EQ(Z().archiv.Menu_BeimSpeichern->Checked(), m.beimSpeichernArchivieren);
  }

  // Plans an "OK" for every error report the model has just made, then runs the real action.
  template <class Aktion>
  void Fehlerberichte(const Referenzmodell& m, std::size_t vorher, Aktion&& aktion) {
    for (std::size_t i = vorher; i < m.fehlerberichte.size(); ++i) dialoge.Antworte("OK");
    aktion();
    // The reports' texts, in order, after the confirmation questions seen so far.
    std::vector<std::string> gesehen;
    for (const auto& d : dialoge.Gesehen())
      if (d.titel != "Bestätigung" && d.titel != "Warnung") gesehen.push_back(d.text);
    ASSERT_EQ(gesehen, m.fehlerberichte);
  }

  void SetUp() override {
    FensterTest::SetUp();
    Z().waage.Einstellungen = Waageneinstellungen{};
    Z().waage.Einstellungen.geraet = pty_.Geraet();
  }
  void TearDown() override {
    Z().waage.Trennen();
    FensterTest::TearDown();
  }

  // One random action; `verlauf` collects what was done, for the failure report.
  void Aktion(Referenzmodell& m, std::mt19937& zufall, std::string& verlauf);
  // A line of the instrument, sent and handled before the next action.
  void Waage(Referenzmodell& m, const Waagenzeile& zeile);

  std::size_t bestaetigungen_ = 0;
  bool mitWaage_ = false;  // lines of an instrument among the actions
  std::size_t waagenMeldungen_ = 0;
  Pty pty_;
  QElapsedTimer letzteZeile_;           // the link reads 20 lines a second, and the test sends fewer
  std::set<Zeilenart> gesagteGruende_;  // since the last value
  std::string waagenZustand_;
};

inline void Zufall::Waage(Referenzmodell& m, const Waagenzeile& zeile) {
  if (zeile.zahl.empty() && gesagteGruende_.insert(zeile.grund).second) {
    dialoge.Antworte("OK");
    ++waagenMeldungen_;
  }
  const std::size_t vorher = m.fehlerberichte.size();
  if (!zeile.zahl.empty()) {
    gesagteGruende_.clear();
    m.WaagenwertUebernehmen(zeile.zahl);
  }
  waagenZustand_ = zeile.zustand;
  Fehlerberichte(m, vorher, [&] {
    letzteZeile_.start();
    pty_.Sende(zeile.zeile + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pty_.AllesGelesen(); }, 5000));
    // The link reports from the event loop after reading.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  });
  ASSERT_EQ(dialoge.Offen(), 0u) << zeile.zeile;
}

inline void Zufall::Aktion(Referenzmodell& m, std::mt19937& zufall, std::string& verlauf) {
  auto wuerfel = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
  TForm_Haupt& f = F();
  const std::size_t vorher = m.fehlerberichte.size();
  const std::string& zahl = kZahlen[wuerfel(kZahlen.size())];
  const bool messwMarkiert = m.messwMarkiert;
  m.messwMarkiert = false;
  const std::size_t art = wuerfel(24);
  verlauf += std::to_string(art) + ":" + zahl + " ";
  switch (art) {
    case 0:
      m.MaxLastTippen(zahl);
      Fehlerberichte(m, vorher, [&] { Ueberschreibe(*f.Edit_maxLast, zahl); });
      break;
    case 1:
      if (!m.gruppeLast) return;
      m.LastTippen(zahl);
      Fehlerberichte(m, vorher, [&] { Ueberschreibe(*f.Edit_Last, zahl); });
      break;
    case 2:
      if (!m.gruppeStatAnzeige) return;
      m.StatTippen(zahl);
      Fehlerberichte(m, vorher, [&] { Ueberschreibe(*f.Edit_statAnzeige, zahl); });
      break;
    case 3:
    case 4:
      if (!m.gruppeMessreihe) return;
      m.MesswTippen(zahl);
      Fehlerberichte(m, vorher, [&] { Ueberschreibe(*f.Edit_Messw, zahl); });
      break;
    case 5: {
      const std::string& einheit = kEinheiten[wuerfel(kEinheiten.size())];
      m.EinheitTippen(einheit);
      Ueberschreibe(*f.ComboBox_Einheit, einheit);
      break;
    }
    case 6: {
      const int richtung = wuerfel(2) == 0 ? +1 : -1;
      m.NkStellenPfeil(richtung);
      Fehlerberichte(m, vorher, [&] { KlickePfeil(*f.UpDown_NkStellen, richtung); });
      break;
    }
    case 7: {
      const std::string ziffer(1, static_cast<char>('0' + wuerfel(10)));
      m.NkStellenTippen(ziffer);
      Fehlerberichte(m, vorher, [&] { Ueberschreibe(*f.Edit_NkStellen, ziffer); });
      break;
    }
    case 8:
    case 9:
      if (!m.buttonUebern) return;
      m.Uebernehmen();
      Fehlerberichte(m, vorher, [&] { Klicke(*f.Button_uebern); });
      break;
    case 10: {
      if (!m.gruppeMessreihe || m.zeilen.empty()) return;
      const int zeile = static_cast<int>(wuerfel(m.zeilen.size()));
      m.Auswaehlen(zeile);
      KlickeZeile(*f.ListBox_Messr, zeile);
      break;
    }
    case 12:
      if (!m.buttonWertLoe) return;
      m.WertLoeschen();
      Fehlerberichte(m, vorher, [&] { Klicke(*f.Button_WertLoe); });
      break;
    case 11: {
      if (!m.gruppeErgebnisse) return;
      const bool ja = wuerfel(3) == 0;
      m.AlleLoeschen(ja);
      dialoge.Antworte(ja ? "&Ja" : "&Nein");
      ++bestaetigungen_;
      Fehlerberichte(m, vorher, [&] { Klicke(*f.Button_alleMesswLoe); });
      break;
    }
    case 13:
      if (!m.gruppeMessreihe) return;
      m.Return();
      Fehlerberichte(m, vorher, [&] { Taste(*f.Edit_Messw, wuerfel(2) ? Qt::Key_Return : Qt::Key_Enter); });
      break;
    case 14:
      // The next value typed over the selection that a take-over, undo or redo leaves.
      if (!messwMarkiert || !m.gruppeMessreihe || zahl.empty()) return;
      m.MesswTippen(zahl);
      Fehlerberichte(m, vorher, [&] { Tippe(*f.Edit_Messw, zahl); });
      break;
    case 15:
      if (!m.gruppeMessreihe) return;
      if (m.buttonWertLoe) m.WertLoeschen();
      Fehlerberichte(m, vorher, [&] { Taste(*f.ListBox_Messr, Qt::Key_Delete); });
      break;
    case 16:
    case 17: {
      const bool zurueck = art == 16;
      zurueck ? m.Rueckgaengig() : m.Wiederholen();
      TMenuItem* eintrag = zurueck ? Z().bearbeitung.Menu_Rueckgaengig : Z().bearbeitung.Menu_Wiederholen;
      Fehlerberichte(m, vorher, [&] {
        const bool mitTaste = m.gruppeMessreihe && wuerfel(2);
        verlauf += mitTaste ? "(Taste) " : "(Menü) ";
        if (mitTaste) {
          // Redo has two keys. The list has no undo of its own, so with the focus there the keys
          // reach the menu. Shortcuts need the active window.
          ASSERT_TRUE(Aktiviere(f));
          ASSERT_TRUE(f.Widget()->isActiveWindow());
          f.ListBox_Messr->SetFocus();
          // What the field left posts for itself on losing the focus (it drops its selection then)
          // is done before the keys come, as it is before an operator's next key.
          QApplication::processEvents();
          if (zurueck)
            Taste(*f.ListBox_Messr, Qt::Key_Z, Qt::ControlModifier);
          else if (wuerfel(2))
            Taste(*f.ListBox_Messr, Qt::Key_Y, Qt::ControlModifier);
          else
            Taste(*f.ListBox_Messr, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
          WaehleMenue(f, *Z().bearbeitung.Menu_Bearbeiten, *eintrag);
        }
      });
      break;
    }
    case 18:
      m.Archivieren();
      WaehleMenue(f, *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
      break;
    case 19:
      m.BeimSpeichernUmschalten();
      WaehleMenue(f, *Z().dokument.Menu_Datei, *Z().archiv.Menu_BeimSpeichern);
      break;
    case 20:
      // The archive's window opens beside the main window and is closed again; the series is untouched.
      WaehleMenue(f, *Z().dokument.Menu_Datei, *Z().archivsuche.Menu_Archiv);
      ASSERT_NE(Z().archivsuche.Fenster(), nullptr);
      ASSERT_TRUE(Z().archivsuche.Fenster()->Visible());
      Z().archivsuche.Fenster()->Widget()->close();
      ASSERT_TRUE(Aktiviere(f));
      break;
    case 21:
      // "Archiv wählen…" left with "Abbrechen": the choice and the window stay as they were.
      ImDialog("Dialog_ArchivWaehlen", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("Abbrechen"), Qt::LeftButton);
      });
      WaehleMenue(f, *Z().dokument.Menu_Datei, *Z().archiv.Menu_ArchivWaehlen);
      break;
    case 22:
    case 23: {
      // Only while the operator could type a value: the box about a hidden field is not modelled.
      if (!mitWaage_ || !m.gruppeMessreihe || (letzteZeile_.isValid() && letzteZeile_.elapsed() < 60)) return;
      const Protokoll familie = kFamilien[wuerfel(kFamilien.size())];
      const auto zeile = WaagenzeileFuer(familie, kWaagenzahlen[wuerfel(kWaagenzahlen.size())], m.einheit,
                                         art == 23 ? int(wuerfel(3)) + 1 : 0);
      if (!zeile) return;
      verlauf += "(" + std::string(NameVon(kProtokollSchluessel, familie)) + " " + zeile->zeile + ") ";
      if (!Z().waage.Verbunden() || Z().waage.Einstellungen.protokoll != familie) {
        Z().waage.Einstellungen.protokoll = familie;
        ASSERT_TRUE(Z().waage.Verbinden());
        gesagteGruende_.clear();  // a new connection says each reason anew
        waagenZustand_.clear();
      }
      Waage(m, *zeile);
      break;
    }
  }
}

}  // namespace zufall
