// Line shapes as instruments send them, read by the protocol "frei": a number with its unit, and only
// the markers of a stable gross or net weighing beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waage/Waagenzeile.h"

namespace {

struct Zeilenfall {
  const char* name;
  std::string zeile;
  Zeilenart art;
  const char* zahl = "";
  const char* einheit = "";
};

void PrintTo(const Zeilenfall& f, std::ostream* os) { *os << f.name; }

const std::vector<std::string> kMarken{"US", "S D"};

class Waagenzeile : public testing::TestWithParam<Zeilenfall> {};

TEST_P(Waagenzeile, LiestDieAnzeige) {
  const Zeilenfall& f = GetParam();
  const Waagenanzeige erwartet{f.art, f.zahl, f.einheit, {}};
  EXPECT_EQ(WaagenzeileLesen(f.zeile, kMarken), erwartet);
}

using enum Zeilenart;

INSTANTIATE_TEST_SUITE_P(
    Formen, Waagenzeile,
    testing::Values(
        Zeilenfall{"PlusMitLuecke", "+    997.00 g", wert, "997.00", "g"},
        Zeilenfall{"MinusMitLuecke", "-      0.35 kg", wert, "-0.35", "kg"},
        Zeilenfall{"MinusDirekt", "-12", wert, "-12", ""},
        Zeilenfall{"OhneVorzeichenOhneEinheit", "   1500", wert, "1500", ""},
        Zeilenfall{"EinheitOhneLuecke", "12.5kg", wert, "12.5", "kg"},
        Zeilenfall{"FuehrendeNullen", "+0000997.00 g", wert, "0000997.00", "g"},
        Zeilenfall{"StatusSS", "S S      997.00 g", wert, "997.00", "g"},
        Zeilenfall{"StatusSTGS", "ST,GS,+  997.00 g", wert, "997.00", "g"},
        Zeilenfall{"StatusSTNTNegativ", "ST,NT,-  12.50 g", wert, "-12.50", "g"},
        Zeilenfall{"Dezimalkomma", "+   997,25 g", wert, "997.25", "g"},
        Zeilenfall{"PunktAmEndeGehoertNichtZurZahl", "997. g", unlesbar},
        Zeilenfall{"NachgestelltesCR", "+  1.5 g\r", wert, "1.5", "g"},
        Zeilenfall{"NachgestelltesCRLF", "+  1.5 g\r\n", wert, "1.5", "g"},
        Zeilenfall{"NachgestelltesLF", "+  1.5 g\n", wert, "1.5", "g"},
        Zeilenfall{"LfVomVorigenCrLf", "\n+  1.5 g", wert, "1.5", "g"},
        Zeilenfall{"StxEtxRahmen", "\x02+  1.5 g\x03", wert, "1.5", "g"},
        Zeilenfall{"Tabulator", "S\tS\t7.0\tg", wert, "7.0", "g"},
        Zeilenfall{"MikrogrammUtf8", "0.125 \xC2\xB5g", wert, "0.125", "\xC2\xB5g"},
        Zeilenfall{"LueckenNachDerEinheit", "+ 997.00 g   ", wert, "997.00", "g"},
        Zeilenfall{"Ganzzahl", "   1000 g", wert, "1000", "g"},
        Zeilenfall{"VorzeichenMitLuecke", "+    123.56 g", wert, "123.56", "g"},
        Zeilenfall{"NettoVorne", "N     +  123.56 g", wert, "123.56", "g"},
        Zeilenfall{"BruttoVorne", "G  + 5 g", wert, "5", "g"},
        Zeilenfall{"NetVorne", "NET 5.0 kg", wert, "5.0", "kg"},
        Zeilenfall{"NettoNachDerEinheit", "+ 997.00 g  N", wert, "997.00", "g"},
        Zeilenfall{"NetNachDerEinheit", "+ 997.00 kg NET", wert, "997.00", "kg"},
        // One number and its unit, nothing else: any other word is refused, never guessed.
        Zeilenfall{"TaraNachDerEinheit", "+ 997.00 g  T", unlesbar},
        Zeilenfall{"TaraVorne", "T     +   12.00 g", unlesbar}, Zeilenfall{"Fehlercode", "Err 123", unlesbar},
        Zeilenfall{"Zaehler", "n      +       5", unlesbar},
        Zeilenfall{"Summe", "Total + 1234.5 g", unlesbar},
        Zeilenfall{"Nennwert", "Nom.  + 100.00 g", unlesbar}, Zeilenfall{"UnruhigU", "U  + 5.0 g", unlesbar},
        Zeilenfall{"Fragezeichen", "?  + 5.0 g", unlesbar},
        Zeilenfall{"EinheitOhneZahlDanach", "+ 997.00 g N1", unlesbar},
        Zeilenfall{"LueckeAlsTausendertrenner", "1 060.05 g", unlesbar},
        Zeilenfall{"LueckeAlsTausendertrennerFuenfstellig", "12 345.6 g", unlesbar},
        Zeilenfall{"LaufendeNummerVorDemGewicht", "#12 1070.10 g", unlesbar},
        Zeilenfall{"ZweiteZahlVorDerEinheit", "+ 1070.02 12 g", unlesbar},
        Zeilenfall{"UnruhigUS", "US,GS,+  997.00 g", unruhig},
        Zeilenfall{"UnruhigSD", "S D      997.00 g", unruhig}, Zeilenfall{"Leer", "", leer},
        Zeilenfall{"NurLuecken", "  \t \r\n", leer}, Zeilenfall{"OhneZahl", "ES", unlesbar},
        Zeilenfall{"Ueberlast", "S +", unlesbar}, Zeilenfall{"ZweiDezimaltrenner", "12.3.4 g", unlesbar},
        Zeilenfall{"Tausendertrenner", "1.234,5 g", unlesbar}, Zeilenfall{"KommaAmEnde", "12,3, g", unlesbar},
        Zeilenfall{"NulInDerZahl",
                   std::string("99\0"
                               "9 g",
                               5),
                   unlesbar},
        Zeilenfall{"EscapeFolge", "\x1b[2J+ 5 g", unlesbar}, Zeilenfall{"Entf", "+ 5\x7f g", unlesbar},
        Zeilenfall{"Hoechstlaenge", std::string(196, ' ') + "12 g", wert, "12", "g"},
        Zeilenfall{"EinByteZuLang", std::string(197, ' ') + "12 g", zuLang},
        Zeilenfall{"SehrLang", std::string(100000, '9'), zuLang}),
    [](const testing::TestParamInfo<Zeilenfall>& info) { return std::string(info.param.name); });

// Without its marker an unstable line is an unknown one, never a value.
TEST(WaagenzeileMarken, OhneMarkenIstDieUnruhigeZeileUnlesbar) {
  EXPECT_EQ(WaagenzeileLesen("US,GS,+  997.00 g", {}).art, Zeilenart::unlesbar);
  EXPECT_EQ(WaagenzeileLesen("S ?  5 g", {"?"}).art, Zeilenart::unruhig);
}

}  // namespace
