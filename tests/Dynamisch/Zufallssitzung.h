#pragma once
// Random user actions, given to the real window and to the reference model alike: typing, arrows,
// clicks, Return, Delete in the list, undo and redo, the archive's entries in the file menu.
// Vergleiche() checks that window and model agree on groups, colours, texts, series, error reports
// and the archive's notice and check mark.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "FensterTest.h"
#include "Gruppen.h"
#include "ImDialog.h"
#include "Referenzmodell.h"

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
    ASSERT_EQ(dialoge.Gesehen().size(), m.fehlerberichte.size() + bestaetigungen_);
    ASSERT_EQ(f.Menu()->Hinweis(), m.archivHinweis);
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
      if (d.titel != "Bestätigung") gesehen.push_back(d.text);
    ASSERT_EQ(gesehen, m.fehlerberichte);
  }

  // One random action; `verlauf` collects what was done, for the failure report.
  void Aktion(Referenzmodell& m, std::mt19937& zufall, std::string& verlauf);

  std::size_t bestaetigungen_ = 0;
};

inline void Zufall::Aktion(Referenzmodell& m, std::mt19937& zufall, std::string& verlauf) {
  auto wuerfel = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
  TForm_Haupt& f = F();
  const std::size_t vorher = m.fehlerberichte.size();
  const std::string& zahl = kZahlen[wuerfel(kZahlen.size())];
  const bool messwMarkiert = m.messwMarkiert;
  m.messwMarkiert = false;
  const std::size_t art = wuerfel(22);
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
  }
}

}  // namespace zufall
