// The evaluation of a series kept and changed step by step (as the window keeps it, with the states of
// its first pass) gives exactly what the evaluation of the same lines read afresh gives: after
// appending, inserting and deleting anywhere, emptying, a new load, and across the kept states.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

std::string Zeile(const std::string& wert) { return *MesswertUebernehmen(wert, "1000", 2, "g").zeile; }

// Everything the window shows of an evaluation, as one text.
std::string Alles(const Auswertung& a) {
  std::string text;
  for (const auto* feld : {&a.textZahlWaeg, &a.textMinAnz, &a.textMaxAnz, &a.textMittelwert, &a.textAbwMittelw,
                           &a.textMathAbw, &a.textStandardAbw, &a.textStandardAbwProz,
                           &a.textStandardAbwProzLast})
    text += (*feld ? **feld : "-") + "|";
  for (const Sichtbarkeit s : {a.zeigeErgebnisse, a.zeigeWertLoe, a.zeigeStandardAbw})
    text += std::to_string(static_cast<int>(s));
  return text + "|" + (a.fehler ? Meldung(*a.fehler) : "");
}

struct Fall {
  const char* name;
  unsigned seed;
  std::size_t schritte;
  int seltenesJeTausend;  // values that overflow a sum or a line, per thousand
};

class FortgesetzteAuswertung : public ::testing::TestWithParam<Fall> {};

TEST_P(FortgesetzteAuswertung, GleichtDerAuswertungDerFrischGelesenenZeilen) {
  const Fall fall = GetParam();
  std::mt19937 zufall(fall.seed);
  auto wuerfel = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
  const std::vector<std::string> gewoehnlich = {Zeile("999.5"), Zeile("1000.25"), Zeile("1000"), Zeile("998.75"),
                                                Zeile("1001.125"), Zeile("1000.5")};
  const std::vector<std::string> selten = {Zeile("1.79E+308"), Zeile("-1.79E+308"), "     1e400 g", Zeile("0")};
  const std::vector<std::string> lasten = {"1000", "999.5", "0", "-0", "1e300"};

  Messwerte werte;
  std::vector<std::string> zeilen;
  std::string last = "1000";
  for (std::size_t schritt = 0; schritt < fall.schritte; ++schritt) {
    const bool seltenerWert = static_cast<int>(wuerfel(1000)) < fall.seltenesJeTausend;
    const std::string zeile = seltenerWert ? selten[wuerfel(selten.size())] : gewoehnlich[wuerfel(gewoehnlich.size())];
    const std::size_t art = wuerfel(100);
    if (art < 80 || zeilen.empty()) {
      werte.Anhaengen(zeile);
      zeilen.push_back(zeile);
    } else if (art < 88) {
      const std::size_t index = wuerfel(zeilen.size() + 1);
      werte.Einfuegen(index, zeile);
      zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(index), zeile);
    } else if (art < 96) {
      const std::size_t index = wuerfel(2) ? zeilen.size() - 1 : wuerfel(zeilen.size());
      werte.Loeschen(index);
      zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (art < 99) {
      last = lasten[wuerfel(lasten.size())];
    } else {
      werte.Leeren();
      zeilen.clear();
    }
    // Every step is evaluated as the window does; the lines are read afresh for a sample of them
    // (all while the series is short), which a wrong kept state would fail from then on.
    const auto zeile_ = [&zeilen](std::size_t i) { return zeilen[i]; };
    const std::string fortgesetzt = Alles(MessreiheAuswerten(werte, zeile_, last, "2000", 2, "g"));
    if (zeilen.size() > 500 && wuerfel(100) >= 3 && schritt + 1 < fall.schritte) continue;
    ASSERT_EQ(fortgesetzt, Alles(MessreiheAuswerten(zeilen, last, "2000", 2, "g")))
        << "Schritt " << schritt << ", " << zeilen.size() << " Zeilen, Last " << last;
  }
}

// Long enough to pass several of the kept states (one every Messwerte::kStuetzabstand values).
INSTANTIATE_TEST_SUITE_P(Reihen, FortgesetzteAuswertung,
                         ::testing::Values(Fall{"gewoehnlich", 1, 12'000, 0}, Fall{"mitUeberlaeufen", 2, 12'000, 2},
                                           Fall{"kurzUndWild", 3, 3'000, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
