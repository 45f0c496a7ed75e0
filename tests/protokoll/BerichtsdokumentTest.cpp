// The test report as a whole document, read back from the PDF with `pdftotext -bbox` and `-raw`: the
// first page with the summary, each series as a section starting on a page of its own, every page's
// head and foot, and every word inside the text area whatever the lengths of the texts.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "Hilfen.h"
#include "protokoll/Berichtsdokument.h"
#include "protokoll/ProtokollZeichnen.h"

namespace {

constexpr const char* kPruefsumme = "3f2a9c41d07be865";

// German prose of about `bytes` bytes in numbered sentences, so that a lost line shows.
std::string Prosa(std::size_t bytes, const char* wort) {
  std::string text;
  for (int i = 1; text.size() < bytes; ++i)
    text += std::string(wort) + " " + std::to_string(i) + ": nahe der Höchstlast, Förderband 60 m/min. ";
  return text;
}

Pruefkennung Kurz() {
  return {"Muster-Waagen KW 3000", "KW3-0147", "Prüfstelle Nord", "Jürgen Müller", "E2-Satz", "21,5 °C", ""};
}

// A series judged by the class when `klasse` is set, else without a verdict.
ProtokollDaten Reihe(ProtokollDaten d, bool klasse) {
  if (klasse) d.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  ErgebnisseAuswerten(d);
  return d;
}

struct Fall {
  const char* name;
  Pruefkennung kennung;
  std::vector<std::string> bezeichnungen;  // one per series: three, the second of 150 values
  bool klasse;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

Berichtsdaten Bericht(const Fall& f) {
  Berichtsdaten b;
  b.kennung = f.kennung;
  if (f.klasse) b.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  for (std::size_t i = 0; i < f.bezeichnungen.size(); ++i)
    b.punkte.push_back({f.bezeichnungen[i], Reihe(i == 1 ? VieleWerte(150) : DreiWerte(), f.klasse)});
  b.gesamturteil = f.klasse ? Gesamturteil::nichtBestanden : Gesamturteil::keinePruefung;
  b.gesamt = f.klasse ? "nicht bestanden" : "keine Prüfung";
  b.gruende = {f.klasse ? "Prüfpunkt 2 ist nicht bestanden." : "Der Bericht hat keine Genauigkeitsklasse."};
  if (f.klasse) b.aussagen = {std::string(kAussageGegenstand), std::string(kAussageAuszuege)};
  if (f.klasse) b.nummer = "2027-0042";
  b.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  b.pruefsumme = kPruefsumme;
  return b;
}

// The words of a page joined without blanks, in pdftotext's reading order.
QString Seitentext(const Seite& seite) {
  QString text;
  for (const Wortbox& w : seite.woerter) text += w.text;
  return text;
}

class Berichtsdokument : public testing::TestWithParam<Fall> {};

TEST_P(Berichtsdokument, JederAbschnittAufEigenerSeiteMitKopfFussUndInnerhalbDerRaender) {
  const Fall& f = GetParam();
  const Berichtsdaten b = Bericht(f);
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Bericht.pdf"));
  ASSERT_EQ(BerichtAlsPdfSpeichern(pfad, b), std::nullopt);
  const std::vector<Seite> seiten = Boxen(pfad);
  ASSERT_GE(seiten.size(), 4u);
  const int n = static_cast<int>(seiten.size());
  const QStringList layout = PdfSeiten(pfad);
  ASSERT_EQ(layout.size(), n);

  // Every page: the report's number (a line to fill in without one) and its own of the real count,
  // the serial number in the head, the fingerprint below; the last one the end mark.
  for (int i = 0; i < n; ++i) {
    const QString text = Seitentext(seiten[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite%1von%2").arg(i + 1).arg(n))) << "page " << i + 1;
    EXPECT_EQ(text.contains(QStringLiteral("EndedesPrüfberichts")), i + 1 == n) << "page " << i + 1;
    EXPECT_TRUE(text.contains(f.klasse ? QStringLiteral("BerichtNr.2027-0042·Seite%1von%2").arg(i + 1).arg(n)
                                       : QStringLiteral("BerichtNr.________________·Seite%1von%2").arg(i + 1).arg(n)))
        << "page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Prüfbericht"))) << "page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Seriennummer:"))) << "page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("PrüfsummederBerichtsdatei(SHA-256,erste16Stellen):") +
                              QString::fromLatin1(kPruefsumme)))
        << "page " << i + 1;
  }

  // The whole content without blanks: every caption whole as its section's title and in the summary,
  // where a caption of many lines goes on below the rest of its row (so in two runs of text).
  // Each page draws its head and foot before its content: what follows the foot is the content.
  QString alles;
  for (const QString& seite :
       QString::fromUtf8(PdfToText({QStringLiteral("-raw"), pfad, QStringLiteral("-")}))
           .split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
    const QString text = OhneBlanks(seite);
    const QString fuss = QString::fromLatin1(kPruefsumme) + QStringLiteral("Erstelltam15.12.2026um14:32Uhr");
    const qsizetype stelle = text.indexOf(fuss);
    EXPECT_GE(stelle, 0) << "foot not whole";
    // A summary that goes on over a page has its column head again at the top.
    static const QRegularExpression spaltenkopf(QStringLiteral("^Nr\\.Prüfpunkt.*?(Ergebnis|Mittelw\\.s)"));
    if (stelle >= 0) alles += text.mid(stelle + fuss.size()).remove(spaltenkopf);
  }
  const int anzahl = static_cast<int>(f.bezeichnungen.size());
  for (int k = 0; k < anzahl; ++k) {
    const QString bezeichnung =
        OhneBlanks(QString::fromStdString(f.bezeichnungen[static_cast<std::size_t>(k)]));
    const QString titel = QStringLiteral("Prüfpunkt%1von%2:").arg(k + 1).arg(anzahl) + bezeichnung;
    const qsizetype stelle = alles.indexOf(titel);
    ASSERT_GE(stelle, 0) << "title of section " << k + 1;
    alles.remove(stelle, titel.size());
    qsizetype erste = 0;
    while (erste < bezeichnung.size() && alles.contains(bezeichnung.left(erste + 1))) ++erste;
    EXPECT_TRUE(erste > 0 && (erste == bezeichnung.size() || alles.contains(bezeichnung.mid(erste))))
        << "caption " << k + 1 << " not whole in the summary";
  }

  // Each section starts a page: its title stands on a later page than the one before, above every
  // other word of that page but the head, and the section's protocol follows it.
  // The head's second line names the serial number; the head is that line and what stands above it.
  const double kopfUnten = [&] {
    double zeile = seiten.front().groesse.height(), y = 0;
    for (const Wortbox& w : seiten.front().woerter)
      if (w.text == QStringLiteral("Seriennummer:")) zeile = std::min(zeile, w.box.top());
    for (const Wortbox& w : seiten.front().woerter)
      if (w.box.top() <= zeile + 2) y = std::max(y, w.box.bottom());
    return y;
  }();
  ASSERT_GT(kopfUnten, 0);
  int vorige = -1;
  for (int k = 1; k <= anzahl; ++k) {
    int gefunden = -1;
    double titelOben = 0;
    for (int i = 0; i < n && gefunden < 0; ++i) {
      const auto& woerter = seiten[static_cast<std::size_t>(i)].woerter;
      for (std::size_t j = 0; j + 2 < woerter.size(); ++j)
        if (woerter[j].text == QStringLiteral("Prüfpunkt") && woerter[j + 1].text == QString::number(k) &&
            woerter[j + 2].text == QStringLiteral("von")) {
          gefunden = i;
          titelOben = woerter[j].box.top();
        }
    }
    ASSERT_GT(gefunden, std::max(vorige, 0)) << "section " << k << " not on a page after the one before";
    for (const Wortbox& w : seiten[static_cast<std::size_t>(gefunden)].woerter)
      EXPECT_TRUE(w.box.bottom() <= kopfUnten + 0.5 || w.box.top() >= titelOben - 0.5)
          << "section " << k << ": \"" << w.text.toStdString() << "\" above its title";
    const int bis = [&] {
      for (int i = gefunden + 1; i < n; ++i)
        if (Seitentext(seiten[static_cast<std::size_t>(i)])
                .contains(QStringLiteral("Prüfpunkt%1von").arg(k + 1)))
          return i;
      return n;
    }();
    const QString abschnitt = layout.mid(gefunden, bis - gefunden).join(QLatin1Char('\n'));
    const int werte = k == 2 ? 150 : 3;
    for (const QString& teil :
         {QStringLiteral("Einstellungen"), QStringLiteral("Ergebnisse"),
          QStringLiteral("Verlauf der Messreihe"), QStringLiteral("Messreihe (%1 Werte)").arg(werte),
          k == 2 ? VieleWerteZeile(150) : QStringLiteral("3 1001.0 g 1.0 g")})
      EXPECT_TRUE(abschnitt.contains(teil)) << "section " << k << " lacks " << teil.toStdString();
    EXPECT_EQ(abschnitt.contains(QStringLiteral("Prüfergebnis")), f.klasse) << "section " << k;
    if (k == 1) {
      // The part before: the summary with every series, the overall verdict and the lines for signing.
      QString erste;
      for (int i = 0; i < gefunden; ++i) erste += Seitentext(seiten[static_cast<std::size_t>(i)]);
      for (const char* teil :
           {"PrüflingundPrüfung", "Genauigkeitsklasse", "ÜbersichtderPrüfpunkte", "Abw.desMittelw.",
            "Gesamtergebnis:", "DatumdesBerichts:15.12.2026", "Ort", "Unterschrift", "NameundFunktion:"})
        EXPECT_TRUE(erste.contains(QString::fromUtf8(teil))) << "first part lacks " << teil;
      EXPECT_EQ(erste.contains(QStringLiteral("Ergebnis")), f.klasse);
      EXPECT_EQ(erste.contains(QStringLiteral("OhneGenauigkeitsklasse")), !f.klasse);
      for (const std::string_view aussage : {kAussageGegenstand, kAussageAuszuege})
        EXPECT_EQ(erste.contains(
                      OhneBlanks(QString::fromUtf8(aussage.data(), static_cast<qsizetype>(aussage.size())))),
                  f.klasse)
            << aussage;
    }
    vorige = gefunden;
  }

  // Every word inside the text area, none over another.
  QPrinter drucker(QPrinter::HighResolution);
  ProtokollSeiteEinrichten(drucker);
  const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point).adjusted(-0.3, -0.3, 0.3, 0.3);
  for (std::size_t s = 0; s < seiten.size(); ++s) {
    const auto& woerter = seiten[s].woerter;
    for (const Wortbox& w : woerter)
      EXPECT_TRUE(flaeche.contains(w.box))
          << "page " << s + 1 << ": \"" << w.text.toStdString() << "\" outside";
    for (std::size_t i = 0; i < woerter.size(); ++i)
      for (std::size_t j = i + 1; j < woerter.size(); ++j) {
        const QRectF schnitt = woerter[i].box.intersected(woerter[j].box);
        EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
            << "page " << s + 1 << ": \"" << woerter[i].text.toStdString() << "\" overlaps \""
            << woerter[j].text.toStdString() << "\"";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Berichtsdokument,
    testing::Values(Fall{"DreiPunkte", Kurz(), {"nahe Min", "halbe Höchstlast", "nahe Max, 60 m/min"}, true},
                    Fall{"OhneKlasse", Kurz(), {"nahe Min", "halbe Höchstlast", "nahe Max"}, false},
                    // Captions over several lines, one word longer than a line, every field of the
                    // identification long: the first part flows over onto further pages.
                    Fall{"LangeTexte",
                         [] {
                           Pruefkennung k;
                           for (const auto& [beschriftung, feld] : PruefkennungFelder())
                             k.*feld = Prosa(700, "Feld");
                           return k;
                         }(),
                         {Prosa(400, "Punkt"), std::string(300, 'x'), Prosa(1500, "Lang")},
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BerichtsdokumentSpeichern, MisslingtOhneDieAlteDateiZuVeraendern) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Bericht.pdf"));
  {
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Bericht");
  }
  Fall f{"", Kurz(), {"nahe Min"}, true};
  std::optional<QString> meldung;
  {
    const Dateigroessengrenze grenze(1000);  // smaller than any report
    meldung = BerichtAlsPdfSpeichern(pfad, Bericht(f));
  }
  ASSERT_TRUE(meldung);
  EXPECT_TRUE(meldung->startsWith(
      QStringLiteral("Der Prüfbericht konnte nicht als Datei „%1“ gespeichert werden.").arg(pfad)))
      << meldung->toStdString();
  QFile alt(pfad);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), QByteArray("alter Bericht"));
}

}  // namespace
