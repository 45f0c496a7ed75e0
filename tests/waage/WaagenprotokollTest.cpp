// One table of line shapes per protocol family, each row copied from the maker's manual that the
// family's reader names, with what must come of it: the value and unit taken, or the refusal; and
// beside them shapes no manual lists, which are refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waage/Waagenprotokoll.h"

namespace {

struct Fall {
  const char* name;
  std::string zeile;
  Zeilenart art;
  const char* zahl = "";
  const char* einheit = "";
  const char* code = "";
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

std::string Name(const testing::TestParamInfo<Fall>& info) { return info.param.name; }

void Pruefe(Protokoll protokoll, const Fall& f) {
  const auto familie = ProtokollErzeugen(protokoll, {});
  EXPECT_EQ(familie->Lesen(f.zeile), (Waagenanzeige{f.art, f.zahl, f.einheit, f.code}))
      << NameVon(kProtokollNamen, protokoll) << ": " << f.zeile;
}

using enum Zeilenart;

class Befehlssatz : public testing::TestWithParam<Fall> {};
TEST_P(Befehlssatz, Antwort) { Pruefe(Protokoll::befehlssatz, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Handbuch, Befehlssatz,
    testing::Values(
        // Answers to "S" and "SI"
        Fall{"StabilerWert", "S S     100.00 g", wert, "100.00", "g"},
        Fall{"DynamischerWert", "S D     100.00 g", unruhig}, Fall{"NichtAusfuehrbar", "S I", beschaeftigt},
        Fall{"Ueberlast", "S +", ueberlast}, Fall{"Unterlast", "S -", unterlast},
        Fall{"Syntaxfehler", "ES", fehler, "", "", "ES"},
        Fall{"Uebertragungsfehler", "ET", fehler, "", "", "ET"},
        Fall{"LogischerFehler", "EL", fehler, "", "", "EL"},
        // The mass frame of the other dialect: the stability marker blank, the sign in its column.
        Fall{"RahmenStabilNegativ", "S    -      8.5 g  ", wert, "-8.5", "g"},
        Fall{"RahmenSofortUnruhig", "SI ?       18.5 kg ", unruhig},
        Fall{"RahmenInArbeit", "S A", ignorieren}, Fall{"RahmenZeitUeberschritten", "S E", unruhig},
        Fall{"RahmenNichtAusfuehrbar", "SI I", beschaeftigt}),
    Name);

class FesteBreite : public testing::TestWithParam<Fall> {};
TEST_P(FesteBreite, Zeile) { Pruefe(Protokoll::festeBreite, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Handbuch, FesteBreite,
                         testing::Values(
                             // 16 characters: sign, blank, eight of value, blank, three of unit
                             Fall{"Sechzehn", "+  1255.7 g  ", wert, "1255.7", "g"},
                             Fall{"SechzehnMg", "+111.25507 mg ", wert, "111.25507", "mg"},
                             Fall{"SechzehnGeeichteStelle", "+  123.5[6] g ", wert, "123.56", "g"},
                             Fall{"SechzehnUeberlast", "      H       ", ueberlast},
                             Fall{"SechzehnUeberlastKontrollwaegung", "      HH      ", ueberlast},
                             Fall{"SechzehnUnterlast", "      L       ", unterlast},
                             Fall{"SechzehnUnterlastKontrollwaegung", "      LL      ", unterlast},
                             Fall{"SechzehnJustierung", "      C       ", beschaeftigt},
                             Fall{"SechzehnEndanzeige", "      --      ", ohneWert},
                             Fall{"SechzehnFehlerZweistellig", "   Err  12    ", fehler, "", "", "Err 12"},
                             Fall{"SechzehnFehlerDreistellig", "Err 123    ", fehler, "", "", "Err 123"},
                             // 22 characters: six of ID code before them
                             Fall{"ZweiundzwanzigBrutto", "G#    +   1255.7 g  ", wert, "1255.7", "g"},
                             Fall{"ZweiundzwanzigNetto", "N     +   123.56 g  ", wert, "123.56", "g"},
                             Fall{"ZweiundzwanzigNettoGeeichteStelle", "N     +  123.5[6] g  ", wert,
                                  "123.56", "g"},
                             Fall{"ZweiundzwanzigNettoEins", "N1    +   123.56 g  ", wert, "123.56", "g"},
                             Fall{"ZweiundzwanzigTara", "T     +     12.5 g  ", tara},
                             Fall{"ZweiundzwanzigTaraZwei", "T2    +     12.5 g  ", tara},
                             Fall{"Stueckzahl", "Qnt   +      253 pcs", ignorieren},
                             Fall{"Zaehler", "n     +        5    ", ignorieren},
                             Fall{"SummeBrutto", "*G    +   6278.5 g  ", ignorieren},
                             Fall{"Nennwert", "Nom.  +   1000.0 g  ", ignorieren},
                             Fall{"Sollwert", "Setp  +   1000.0 g  ", ignorieren},
                             Fall{"Standardabweichung", "s     +     0.03 g  ", ignorieren},
                             Fall{"StatHoch", "Stat     High       ", ueberlast},
                             Fall{"StatTief", "Stat     Low        ", unterlast},
                             Fall{"StatJustierung", "Stat     Cal.Ext.   ", beschaeftigt},
                             Fall{"StatFehler", "Stat     ERR 123    ", fehler, "", "", "ERR 123"},
                             Fall{"StatFehlerZweistellig", "Stat     Err  12    ", fehler, "", "", "Err 12"},
                             Fall{"StatAnwendungsfehler", "Stat     APP.ER     ", fehler, "", "", "APP.ER"},
                             Fall{"StatStatuscodes", "Stat        AB      ", ohneWert}),
                         Name);

class Kommagetrennt : public testing::TestWithParam<Fall> {};
TEST_P(Kommagetrennt, Zeile) { Pruefe(Protokoll::kommagetrennt, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Handbuch, Kommagetrennt,
    testing::Values(Fall{"Stabil", "ST,+00123.45  g", wert, "00123.45", "g"},
                    Fall{"StabilKg", "ST,+0001.234 kg", wert, "0001.234", "kg"},
                    Fall{"Unruhig", "US,+00123.45  g", unruhig},
                    Fall{"Stueckzahl", "QT,+00001234 PC", ohneWert},
                    Fall{"AusserhalbPlus", "OL,+999999.9  g", ueberlast},
                    Fall{"AusserhalbMinus", "OL,-99999999PC", unterlast},
                    Fall{"Vergleich", "ST,OK,+0001.234 kg", wert, "0001.234", "kg"},
                    Fall{"VergleichOhneErgebnis", "ST,--,+0001.234 kg", wert, "0001.234", "kg"},
                    Fall{"Brutto", "ST,GS,+0012.34 kg", wert, "0012.34", "kg"},
                    Fall{"Netto", "ST,NT,-0012.34 kg", wert, "-0012.34", "kg"},
                    Fall{"NettoKurz", "ST,N ,+0012.34 kg", wert, "0012.34", "kg"},
                    Fall{"Tara", "ST,TR,+0002.00 kg", tara}, Fall{"VorgabeTara", "ST,PT,+0002.00 kg", tara},
                    Fall{"UnruhigNetto", "US,NT,+0012.34 kg", unruhig},
                    Fall{"Speicherauszug", "WT   +123.45  g", wert, "123.45", "g"},
                    Fall{"Csv", "ST,+0001.278, ct", wert, "0001.278", "ct"},
                    Fall{"CsvAusserhalb", "OL,+9999999E+19, ct", ueberlast},
                    Fall{"CsvDezimalkomma", "ST;+0001,278; ct", wert, "0001.278", "ct"}),
    Name);

// The frame as the link hands it on: STX, status A, B, C, the digits; the CR ended the line, and the
// checksum of the frame before may stand before STX.
std::string Rahmen(char a, char b, char c, const char* ziffern) {
  return std::string("\x02") + a + b + c + ziffern;
}

class StxStatus : public testing::TestWithParam<Fall> {};
TEST_P(StxStatus, Rahmen) { Pruefe(Protokoll::stxStatus, GetParam()); }

// Status A: 0x20 with the code of the point in bits 0 to 2; B: 0x30 is gross, kg.
INSTANTIATE_TEST_SUITE_P(
    Handbuch, StxStatus,
    testing::Values(
        Fall{"Punkt0", Rahmen('\x22', '\x30', '\x20', "001234000000"), wert, "001234", "kg"},
        Fall{"Punkt1", Rahmen('\x23', '\x30', '\x20', "001234000000"), wert, "00123.4", "kg"},
        Fall{"Punkt2", Rahmen('\x24', '\x30', '\x20', "001234000000"), wert, "0012.34", "kg"},
        Fall{"Punkt3", Rahmen('\x25', '\x30', '\x20', "001234000000"), wert, "001.234", "kg"},
        Fall{"Punkt4", Rahmen('\x26', '\x30', '\x20', "001234000000"), wert, "00.1234", "kg"},
        Fall{"Punkt5", Rahmen('\x27', '\x30', '\x20', "001234000000"), wert, "0.01234", "kg"},
        Fall{"Blindnullen", Rahmen('\x20', '\x30', '\x20', "001234000000"), unlesbar},
        Fall{"Blindnull", Rahmen('\x21', '\x30', '\x20', "001234000000"), unlesbar},
        Fall{"Netto", Rahmen('\x24', '\x31', '\x20', "001234000100"), wert, "0012.34", "kg"},
        Fall{"Negativ", Rahmen('\x24', '\x32', '\x20', "001234000000"), wert, "-0012.34", "kg"},
        Fall{"Pfund", Rahmen('\x24', '\x20', '\x20', "001234000000"), wert, "0012.34", "lb"},
        Fall{"Gramm", Rahmen('\x24', '\x20', '\x21', "001234000000"), wert, "0012.34", "g"},
        Fall{"Bewegung", Rahmen('\x24', '\x38', '\x20', "001234000000"), unruhig},
        Fall{"Ueberlast", Rahmen('\x24', '\x34', '\x20', "999999000000"), ueberlast},
        Fall{"Unterlast", Rahmen('\x24', '\x36', '\x20', "999999000000"), unterlast},
        Fall{"NichtGenullt", Rahmen('\x24', '\x70', '\x20', "000000000000"), beschaeftigt},
        Fall{"Kurzformat", Rahmen('\x24', '\x30', '\x20', "001234"), wert, "0012.34", "kg"},
        Fall{"PruefsummeDavor", "Q" + Rahmen('\x24', '\x30', '\x20', "001234000000"), wert, "0012.34", "kg"},
        Fall{"ParitaetsbitGesetzt", Rahmen('\xa4', '\xb0', '\xa0', "001234000000"), wert, "0012.34", "kg"}),
    Name);

// Shapes no manual of the family lists: each is refused and named, never mined for a number.
struct Fremdfall {
  const char* name;
  Protokoll protokoll;
  std::string zeile;
};

void PrintTo(const Fremdfall& f, std::ostream* os) { *os << f.name; }

class Fremd : public testing::TestWithParam<Fremdfall> {};
TEST_P(Fremd, WirdAbgelehnt) {
  EXPECT_EQ(ProtokollErzeugen(GetParam().protokoll, {})->Lesen(GetParam().zeile).art, Zeilenart::unlesbar);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Fremd,
    testing::Values(Fremdfall{"BefehlssatzAndereKennung", Protokoll::befehlssatz, "T S     100.00 g"},
                    Fremdfall{"BefehlssatzOhneWert", Protokoll::befehlssatz, "S S"},
                    Fremdfall{"BefehlssatzZweiteZahl", Protokoll::befehlssatz, "S S     100.00 12 g"},
                    Fremdfall{"FesteBreiteUnbekannteKennung", Protokoll::festeBreite, "XY    +   1255.7 g  "},
                    Fremdfall{"FesteBreiteZweiKlammern", Protokoll::festeBreite, "+  12[3.5]6 g "},
                    Fremdfall{"KommagetrenntUnbekannterKopf", Protokoll::kommagetrennt, "XX,+00123.45  g"},
                    Fremdfall{"KommagetrenntUnbekannterModus", Protokoll::kommagetrennt, "ST,QQ,+00123.45  g"},
                    Fremdfall{"StxZuKurz", Protokoll::stxStatus, Rahmen('\x24', '\x30', '\x20', "0012")},
                    Fremdfall{"StxZifferFalsch", Protokoll::stxStatus, Rahmen('\x24', '\x30', '\x20', "0012a4000000")},
                    Fremdfall{"StxOhneStx", Protokoll::stxStatus, "$0 001234000000"},
                    Fremdfall{"StxZweiZeichenVorStx", Protokoll::stxStatus,
                              "QQ" + Rahmen('\x24', '\x30', '\x20', "001234000000")}),
    [](const testing::TestParamInfo<Fremdfall>& info) { return std::string(info.param.name); });

// No family takes a line longer than any instrument sends.
TEST(Waagenprotokoll, JedeFamilieLehntUeberlangeZeilenAb) {
  for (const auto& [protokoll, name] : kProtokollNamen)
    EXPECT_EQ(ProtokollErzeugen(protokoll, {})->Lesen(std::string(201, '1')).art, Zeilenart::zuLang) << name;
}

}  // namespace
