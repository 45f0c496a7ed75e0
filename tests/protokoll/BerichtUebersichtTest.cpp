// The summary of a test report read back with `pdftotext -bbox`: at 1,000 series with n of 10,000,000
// and figures with ten decimals, every number stands as one word in the line of its row, and every
// page the summary runs over has its column head above the rows.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>

#include "Hilfen.h"
#include "protokoll/Berichtsdokument.h"

namespace {

constexpr int kReihen = 1000;

// A series with the widest texts the summary shows: a load with nine decimals in kg, n = 10,000,000,
// the mean error, s and their limits with ten decimals, the longest verdict.
ProtokollDaten BreiteReihe(bool klasse) {
  ProtokollDaten d = DreiWerte();
  if (klasse) d.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  ErgebnisseAuswerten(d);
  d.einheit = "kg";
  d.last = "50000.000000000";
  d.zahlWaeg = "10000000";
  d.abwMittelw = "-0.0000000012kg";
  d.standardAbw = "0.0000000008kg";
  if (klasse) {
    for (Kriterium& k : d.pruefergebnis->kriterien) {
      k.einheit = "kg";
      if (k.name == "Abweichung des Mittelwerts") k.grenze = "0.0000000050";
      if (k.name == "Standardabweichung (s)") k.grenze = "0.0000000080";
    }
    d.pruefergebnis->gesamt = Urteil::nichtBestanden;
    d.pruefblock = PruefblockAus(*d.pruefergebnis);
  }
  return d;
}

// The words of a row in the order of its columns, as pdftotext splits them at blanks.
std::string Zeilenwoerter(int nr, bool klasse) {
  QStringList w{QString::number(nr),
                QStringLiteral("Punkt"),
                QString::number(nr),
                QStringLiteral("50000.000000000"),
                QStringLiteral("kg"),
                QStringLiteral("10000000"),
                QStringLiteral("-0.0000000012kg")};
  if (klasse)
    w << QStringLiteral("±0.0000000050") << QStringLiteral("kg") << QStringLiteral("0.0000000008kg")
      << QStringLiteral("≤") << QStringLiteral("0.0000000080") << QStringLiteral("kg")
      << QStringLiteral("nicht");
  else
    w.push_back(QStringLiteral("0.0000000008kg"));
  return w.join(QStringLiteral(" | ")).toStdString();
}

class BerichtUebersicht : public testing::TestWithParam<bool> {};

TEST_P(BerichtUebersicht, JedeZahlEinWortInDerZeileIhrerReiheUndDerKopfAufJederSeite) {
  const bool klasse = GetParam();
  Berichtsdaten b;
  b.kennung = {"Muster-Waagen KW 3000", "KW3-0147", "Prüfstelle Nord", "Jürgen Müller", "", "", ""};
  if (klasse) b.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  const ProtokollDaten reihe = BreiteReihe(klasse);
  for (int i = 1; i <= kReihen; ++i) b.punkte.push_back({"Punkt " + std::to_string(i), reihe});
  b.gesamturteil = klasse ? Gesamturteil::nichtBestanden : Gesamturteil::keinePruefung;
  b.gesamt = klasse ? "nicht bestanden" : "keine Prüfung";
  b.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Bericht.pdf"));
  ASSERT_EQ(BerichtAlsPdfSpeichern(pfad, b), std::nullopt);

  // The summary: the pages before the first series' section.
  std::vector<Seite> seiten = Boxen(pfad);
  const auto abschnitt = std::find_if(seiten.begin(), seiten.end(), [](const Seite& s) {
    for (std::size_t i = 0; i + 2 < s.woerter.size(); ++i)
      if (s.woerter[i].text == QStringLiteral("Prüfpunkt") && s.woerter[i + 1].text == QStringLiteral("1") &&
          s.woerter[i + 2].text == QStringLiteral("von"))
        return true;
    return false;
  });
  seiten.erase(abschnitt, seiten.end());
  ASSERT_GT(seiten.size(), 10u);

  std::map<int, int> gesehen;  // row number → times found
  for (std::size_t s = 0; s < seiten.size(); ++s) {
    const auto& woerter = seiten[s].woerter;
    std::optional<double> kopfOben, ersteZeile;
    for (const Wortbox& w : woerter)
      if (w.text == QStringLiteral("Nr.")) kopfOben = std::min(kopfOben.value_or(w.box.top()), w.box.top());
    for (const Wortbox& nummer : woerter) {
      // A row begins with its number at the left edge of the table.
      bool ok = false;
      const int nr = nummer.text.toInt(&ok);
      if (!ok || nummer.box.left() > seiten[s].groesse.width() * 0.15) continue;
      ersteZeile = std::min(ersteZeile.value_or(nummer.box.top()), nummer.box.top());
      ++gesehen[nr];
      // Its line: the words whose middle lies within the number's height, from left to right.
      std::vector<Wortbox> zeile;
      for (const Wortbox& w : woerter)
        if (std::abs(w.box.center().y() - nummer.box.center().y()) < nummer.box.height() / 2)
          zeile.push_back(w);
      std::sort(zeile.begin(), zeile.end(),
                [](const Wortbox& a, const Wortbox& c) { return a.box.left() < c.box.left(); });
      QStringList texte;
      for (const Wortbox& w : zeile) texte.push_back(w.text);
      // The verdict is a text and may wrap; its first word stands in the line.
      if (klasse && texte.size() > 1 && texte.back() == QStringLiteral("bestanden") &&
          texte[texte.size() - 2] == QStringLiteral("nicht"))
        texte.pop_back();
      EXPECT_EQ(texte.join(QStringLiteral(" | ")).toStdString(), Zeilenwoerter(nr, klasse))
          << "page " << s + 1 << ", row " << nr;
    }
    if (ersteZeile) {
      ASSERT_TRUE(kopfOben) << "page " << s + 1 << " without the column head";
      EXPECT_LT(*kopfOben, *ersteZeile) << "page " << s + 1;
    }
  }
  ASSERT_EQ(gesehen.size(), static_cast<std::size_t>(kReihen));
  for (const auto& [nr, mal] : gesehen) {
    EXPECT_EQ(mal, 1) << "row " << nr;
    EXPECT_TRUE(nr >= 1 && nr <= kReihen) << nr;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BerichtUebersicht, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "MitKlasse" : "OhneKlasse");
});

}  // namespace
