// Random series: the evaluation agrees with a plain long double computation on the values read back
// from the lines, and minimum and maximum are the numeric extremes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

// The number in front of the unit of a result text.
long double Zahl(const std::string& text, std::string_view einheit) {
  return ZahlAusTextGetrimmt(std::string_view(text).substr(0, text.size() - einheit.size())).wert;
}

TEST(MessreiheEigenschaften, StimmtMitDirekterRechnungUeberein) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 zufall(seed);
  std::uniform_int_distribution<int> anzahl(2, 60), stellen(0, 4), einheitWahl(0, 2);
  std::uniform_real_distribution<double> wert(900.0, 1100.0);
  const char* einheiten[] = {"g", "kg", ""};

  for (int runde = 0; runde < 300; ++runde) {
    const int d = stellen(zufall);
    const std::string einheit = einheiten[einheitWahl(zufall)];
    const std::string last = "1000";
    std::vector<std::string> zeilen;
    std::vector<long double> werte;
    const int n = anzahl(zufall);
    for (int i = 0; i < n; ++i) {
      // Lines of mixed decimals settings, as after a change of the decimals in between.
      const int dZeile = stellen(zufall);
      const std::string typed = ZahlAlsText(wert(zufall), 0, 6);
      zeilen.push_back(*MesswertUebernehmen(typed, last, dZeile, "g").zeile);
      werte.push_back(WertAusZeile(zeilen.back()));
    }
    const Auswertung a = MessreiheAuswerten(zeilen, last, "2000", d, einheit);
    ASSERT_FALSE(a.fehler);

    long double summe = 0, quadLast = 0, quadMittel = 0;
    for (long double v : werte) summe += v, quadLast += (v - 1000) * (v - 1000);
    const long double mittel = summe / n;
    for (long double v : werte) quadMittel += (v - mittel) * (v - mittel);
    const long double s = std::sqrt(quadMittel / (n - 1));
    // A few units in the last shown decimal.
    const long double toleranz = 3 * std::pow(10.0L, -(d + 1));

    EXPECT_EQ(*a.textZahlWaeg, std::to_string(n));
    EXPECT_NEAR(Zahl(*a.textMittelwert, einheit), mittel, toleranz);
    EXPECT_NEAR(Zahl(*a.textAbwMittelw, einheit), mittel - 1000, toleranz);
    EXPECT_NEAR(Zahl(*a.textMathAbw, einheit), std::sqrt(quadLast / n), toleranz);
    EXPECT_NEAR(Zahl(*a.textStandardAbw, einheit), s, toleranz);
    EXPECT_NEAR(Zahl(*a.textStandardAbwProz, " %"), 100 * s / 2000, 3e-3L);
    EXPECT_EQ(Zahl(*a.textMinAnz, einheit), *std::min_element(werte.begin(), werte.end()));
    EXPECT_EQ(Zahl(*a.textMaxAnz, einheit), *std::max_element(werte.begin(), werte.end()));
  }
}

}  // namespace
