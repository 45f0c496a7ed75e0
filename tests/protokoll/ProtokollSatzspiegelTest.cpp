// The protocol as a whole record whatever the lengths of its texts: every section there, every
// character of every field in order, every word inside the page's text area and none on another.
// Read back from the PDF with `pdftotext -bbox` (the boxes) and `-raw` (the text in drawing order).

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "Hilfen.h"
#include "messreihe/MesswertUebernehmen.h"
#include "protokoll/ProtokollSpeichern.h"
#include "protokoll/ProtokollZeichnen.h"

namespace {

// German prose of exactly `bytes` UTF-8 bytes in numbered sentences, so that a lost line shows.
std::string Prosa(std::size_t bytes) {
  std::string text;
  for (int i = 1;; ++i) {
    const std::string satz =
        "Satz " + std::to_string(i) +
        ": Die Wägezelle wurde nach der Reparatur geprüft; das Förderband lief mit 0,5 m/s "
        "ruhig und gleichmäßig, das Prüfgut lag mittig. ";
    if (text.size() + satz.size() > bytes) break;
    text += satz;
  }
  return text + std::string(bytes - text.size(), 'x');
}

// `anzahl` short lines, each ended by a line break but the last.
std::string Zeilen(int anzahl) {
  std::string text;
  for (int i = 1; i <= anzahl; ++i)
    text += (i > 1 ? "\n" : "") + std::string("Zeile ") + std::to_string(i) +
            ": Nullpunkt geprüft, Anzeige notiert.";
  return text;
}

// One word of `laenge` letters, a to z over and over.
std::string Wort(int laenge) {
  std::string wort;
  for (int i = 0; i < laenge; ++i) wort += static_cast<char>('a' + i % 26);
  return wort;
}

Pruefkennung Kurz() {
  return {"Muster-Waagen KW 3000",
          "KW3-0147",
          "Prüfstelle Nord",
          "Jürgen Müller",
          "E2-Satz, Kalibrierschein 2026-0815",
          "21,5 °C, 45 % rF",
          "Prüfung nach Reparatur der Wägezelle."};
}

Pruefkennung MitBemerkung(std::string bemerkung) {
  Pruefkennung k = Kurz();
  k.bemerkung = std::move(bemerkung);
  return k;
}

Pruefkennung MitPruefling(std::string pruefling) {
  Pruefkennung k = Kurz();
  k.pruefling = std::move(pruefling);
  return k;
}

Pruefkennung AlleFelder(std::size_t bytes) {
  Pruefkennung k;
  for (const auto& [beschriftung, feld] : PruefkennungFelder()) k.*feld = Prosa(bytes);
  return k;
}

// A verdict as the protocol receives it; with `gesamt` unset there is no verdict, only a note.
Pruefergebnis Urteilsfall(std::optional<Urteil> gesamt, Urteil kriterium, const std::string& grenze = "0.50",
                          const std::string& messwert = "0.76") {
  Pruefergebnis e;
  e.klasse = "XIII(1)";
  e.faktor = "1";
  e.eichwert = "0.5";
  e.einheit = "g";
  e.anzahl = 3;
  e.gesamt = gesamt;
  if (!gesamt) {
    e.hinweise = {"Keine Prüfung: die Last liegt über dem Bereich der Klasse."};
    return e;
  }
  const bool offen = kriterium == Urteil::offen;
  e.kriterien = {
      {"Abweichung des Mittelwerts", Grenzart::betragHoechstens, "1.00", offen ? "" : "0.33", "g", kriterium},
      {"Standardabweichung (s)", Grenzart::hoechstens, grenze, offen ? "" : messwert, "g", kriterium},
      {"Zahl der Wägungen", Grenzart::mindestens, "5", "3", "", kriterium}};
  return e;
}

struct Fall {
  const char* name;
  Pruefkennung kennung;
  std::optional<Pruefergebnis> urteil;
  const char* gesamt = nullptr;   // the overall verdict's text
  bool langeZahlen = false;       // settings and results of many digits
  const char* einheit = nullptr;  // a unit other than g: the series taken over with it
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Number texts as wide as the evaluation can make them: a capacity typed with many digits, 9 decimals.
const char* const kLangeZahlen[] = {"123456789012345678901234567.123456789", "-98765432109876543.123456789g",
                                    "12345678901234567890.123456789%", "≤ 123456789012345678.123456789 g",
                                    "-987654321098765432.123456789 g"};

void LangeZahlenSetzen(ProtokollDaten& d) {
  d.nachkommastellen = 9;
  d.hoechstlast = kLangeZahlen[0];
  d.mittelwert = kLangeZahlen[1];
  d.abwMittelw = kLangeZahlen[1];
  d.standardAbw = kLangeZahlen[1];
  d.standardAbwProz = kLangeZahlen[2];
  d.standardAbwProzLast = kLangeZahlen[2];
  d.mathAbw = kLangeZahlen[1];
}

// The text of all pages in drawing order, without the head each page repeats and without blanks.
QString TextOhneKoepfe(const QString& pfad, int seiten) {
  QStringList text = QString::fromUtf8(PdfToText({QStringLiteral("-raw"), pfad, QStringLiteral("-")}))
                         .split(QLatin1Char('\f'));
  for (int i = 0; i < text.size() && i < seiten; ++i) {
    for (const QString& kopf : {QStringLiteral("Prüfprotokoll – Dynamisches Wägen"),
                                QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten),
                                QStringLiteral("Erfassung und Auswertung von Messwerten"),
                                QStringLiteral("Erstellt am 15.12.2026 um 14:32 Uhr")}) {
      const qsizetype stelle = text[i].indexOf(kopf);
      if (stelle >= 0) text[i].remove(stelle, kopf.size());
    }
  }
  return OhneBlanks(text.join(QString()));
}

QStringList Abschnitte(const Fall& f) {
  QStringList texte{"Prüfling und Prüfung",
                    "Prüfling:",
                    "Seriennummer:",
                    "Ort:",
                    "Prüfer:",
                    "Prüfgewichte:",
                    "Umgebung:",
                    "Bemerkung:",
                    "Einstellungen",
                    "Ergebnisse",
                    "Einheit:",
                    "Nachkomma-Stellen:",
                    "Höhstlast:",
                    " Last:",
                    "statische Anzeige:",
                    "Zahl der Wägungen:",
                    "min. Anzeige:",
                    "max. Anzeige:",
                    "Mittelwert:",
                    "Abw. des Mittelw.:",
                    "Standardabweichung (s):",
                    "s bezogen auf die Höhstlast:",
                    "s bezogen auf die Last:",
                    "math. Abweichung.:",
                    "Verlauf der Messreihe",
                    "Nr. der Wägung",
                    "Messwerte Last Mittelwert Mittelwert ± s",
                    "Messreihe (3 Werte)",
                    "Nr. Messwert Abweichung",
                    "Datum Unterschrift"};
  texte << QStringLiteral("Anzeige in %1").arg(QString::fromUtf8(f.einheit ? f.einheit : "g"));
  if (f.urteil) {
    texte << "Prüfergebnis"
          << "Klasse:" << QStringLiteral("Gesamtergebnis: %1").arg(QString::fromUtf8(f.gesamt));
    if (f.urteil->gesamt) texte << "Kriterium Grenze Messwert Ergebnis";
  }
  return texte;
}

class Satzspiegel : public testing::TestWithParam<Fall> {};

TEST_P(Satzspiegel, ProtokollIstVollstaendigUndInnerhalbDerRaender) {
  const Fall& f = GetParam();
  ProtokollDaten d = DreiWerte();
  d.kennung = f.kennung;
  if (f.einheit) {
    d.einheit = f.einheit;
    d.eintraege.clear();
    for (const char* wert : {"999.5", "1000.5", "1001.0"})
      d.eintraege.push_back(*MesswertUebernehmen(wert, d.last, d.nachkommastellen, d.einheit).zeile);
    ErgebnisseAuswerten(d);
  }
  d.pruefergebnis = f.urteil;
  if (f.langeZahlen) LangeZahlenSetzen(d);
  DarstellungAufbereiten(d);
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, d), std::nullopt);

  const QStringList seiten = PdfSeiten(pfad);
  const QString layout = seiten.join(QLatin1Char('\n'));
  for (const QString& abschnitt : Abschnitte(f))
    EXPECT_TRUE(layout.contains(abschnitt)) << "missing: " << abschnitt.toStdString();
  for (int i = 0; i < seiten.size(); ++i)
    EXPECT_TRUE(seiten[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten.size())))
        << "page " << i + 1;

  const QString text = TextOhneKoepfe(pfad, static_cast<int>(seiten.size()));
  for (const auto& [beschriftung, feld] : PruefkennungFelder()) {
    // The fields added to the record later stand in the protocol only when filled; who authorises a
    // report stands only under the report's signature.
    if (feld == &Pruefkennung::freigabe || (Nachgetragen(feld) && (f.kennung.*feld).empty())) {
      EXPECT_FALSE(
          text.contains(QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size())) +
                        QLatin1Char(':')))
          << beschriftung;
      continue;
    }
    const QString wert = OhneBlanks(QString::fromStdString(f.kennung.*feld));
    EXPECT_TRUE(
        text.contains(QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size())) +
                      QLatin1Char(':') + wert))
        << beschriftung << " not whole and in order";
  }
  for (const std::string& zeile : d.eintraege)
    EXPECT_TRUE(text.contains(OhneBlanks(QString::fromStdString(zeile))))
        << "entry line not whole: " << zeile;
  if (f.langeZahlen) {
    for (const char* zahl : kLangeZahlen)
      EXPECT_TRUE(text.contains(OhneBlanks(QString::fromUtf8(zahl)))) << zahl;
  }

  // The text area of the protocol's page; pdftotext's boxes run from the font's ascent to its descent.
  QPrinter drucker(QPrinter::HighResolution);
  ProtokollSeiteEinrichten(drucker);
  const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point).adjusted(-0.3, -0.3, 0.3, 0.3);
  const std::vector<Seite> boxen = Boxen(pfad);
  ASSERT_EQ(boxen.size(), static_cast<std::size_t>(seiten.size()));
  for (std::size_t s = 0; s < boxen.size(); ++s) {
    const auto& woerter = boxen[s].woerter;
    for (const Wortbox& w : woerter)
      EXPECT_TRUE(flaeche.contains(w.box))
          << "page " << s + 1 << ": \"" << w.text.toStdString() << "\" at " << w.box.left() << "–"
          << w.box.right() << " × " << w.box.top() << "–" << w.box.bottom() << " outside the text area";
    for (std::size_t i = 0; i < woerter.size(); ++i)
      for (std::size_t j = i + 1; j < woerter.size(); ++j) {
        // Boxes of neighbouring lines may touch.
        const QRectF schnitt = woerter[i].box.intersected(woerter[j].box);
        EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
            << "page " << s + 1 << ": \"" << woerter[i].text.toStdString() << "\" overlaps \""
            << woerter[j].text.toStdString() << "\"";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Satzspiegel,
    testing::Values(Fall{"Leer", {}, std::nullopt}, Fall{"Kurz", Kurz(), std::nullopt},
                    Fall{"EineZeile", MitBemerkung(Prosa(95)), std::nullopt},
                    Fall{"Bemerkung25Zeilen", MitBemerkung(Zeilen(25)), std::nullopt},
                    Fall{"Bemerkung30Zeilen", MitBemerkung(Zeilen(30)), std::nullopt},
                    Fall{"Bemerkung60Zeilen", MitBemerkung(Zeilen(60)), std::nullopt},
                    Fall{"Pruefling1000Bytes", MitPruefling(Prosa(1000)), std::nullopt},
                    Fall{"Pruefling2000Bytes", MitPruefling(Prosa(2000)), std::nullopt},
                    Fall{"Pruefling3000Bytes", MitPruefling(Prosa(3000)), std::nullopt},
                    Fall{"Bemerkung9999Bytes", MitBemerkung(Prosa(9999)), std::nullopt},
                    Fall{"AlleFelder1000Bytes", AlleFelder(1000), std::nullopt},
                    // One word longer than the line, in a field of the right half.
                    Fall{"Wort500Zeichen",
                         [] {
                           Pruefkennung k = Kurz();
                           k.seriennummer = Wort(500);
                           return k;
                         }(),
                         std::nullopt},
                    Fall{"Bestanden", Kurz(), Urteilsfall(Urteil::bestanden, Urteil::bestanden), "bestanden"},
                    Fall{"NichtBestanden", Kurz(),
                         Urteilsfall(Urteil::nichtBestanden, Urteil::nichtBestanden), "nicht bestanden"},
                    Fall{"NochNichtBestimmbar", Kurz(), Urteilsfall(Urteil::offen, Urteil::offen),
                         "noch nicht bestimmbar"},
                    Fall{"KeinePruefung", Kurz(), Urteilsfall(std::nullopt, Urteil::offen), "keine Prüfung"},
                    Fall{"NichtBestandenNachLangerBemerkung", MitBemerkung(Prosa(9999)),
                         Urteilsfall(Urteil::nichtBestanden, Urteil::nichtBestanden), "nicht bestanden"},
                    Fall{"LangeZahlen", Kurz(),
                         Urteilsfall(Urteil::nichtBestanden, Urteil::nichtBestanden,
                                     "123456789012345678.123456789", "-987654321098765432.123456789"),
                         "nicht bestanden", true},
                    // The longest unit the batch program takes: entry lines wider than the page.
                    Fall{"LangeEinheit", Kurz(), std::nullopt, nullptr, false,
                         "KilogrammKilogrammKilogrammKilogrammKilogrammKilogrammKilogrammKilogrammKilogrammKi"
                         "logrammKilogramm"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
