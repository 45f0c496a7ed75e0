#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"

namespace {

using namespace Rechenmodus;

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
// The largest extended value; LDBL_MAX is that only where long double is the x87 format.
constexpr Extended kMax = std::numeric_limits<Extended>::max();

TEST(Rechenmodus, DivisionDurchNull) {
  EXPECT_THROW(Quotient(1, 0), EZeroDivide);
  EXPECT_THROW(Quotient(-1, 0), EZeroDivide);
  EXPECT_THROW(Quotient(1e-4940L, -0.0L), EZeroDivide);  // a subnormal is nonzero
}

TEST(Rechenmodus, UngueltigeOperationen) {
  EXPECT_THROW(Quotient(0, 0), EInvalidOp);
  EXPECT_THROW(Quotient(kInf, -kInf), EInvalidOp);
  EXPECT_THROW(Wurzel(-1), EInvalidOp);
  EXPECT_THROW(Wurzel(-kInf), EInvalidOp);
  EXPECT_THROW(Differenz(kInf, kInf), EInvalidOp);
  EXPECT_THROW(Summe(kInf, -kInf), EInvalidOp);
  EXPECT_THROW(Produkt(0, kInf), EInvalidOp);
  EXPECT_THROW(Summe(kNaN, 1), EInvalidOp);
  EXPECT_THROW(Produkt(1, kNaN), EInvalidOp);
  EXPECT_THROW(Quotient(kNaN, 0), EInvalidOp);
  EXPECT_THROW(Wurzel(kNaN), EInvalidOp);
  EXPECT_THROW(AlsDouble(kNaN), EInvalidOp);
}

TEST(Rechenmodus, UeberlaufDesErweitertenBereichs) {
  EXPECT_THROW(Produkt(1e4000L, 1e4000L), EOverflow);
  EXPECT_THROW(Produkt(-1e4000L, 1e4000L), EOverflow);
  EXPECT_THROW(Summe(kMax, kMax), EOverflow);
  EXPECT_THROW(Differenz(-kMax, kMax), EOverflow);
  EXPECT_THROW(Quotient(1e4000L, 1e-4000L), EOverflow);
}

TEST(Rechenmodus, UeberlaufBeimSpeichernAlsDouble) {
  EXPECT_THROW(AlsDouble(1e309L), EOverflow);
  EXPECT_THROW(AlsDouble(-1e309L), EOverflow);
  // Half an ulp above the largest double rounds (ties to even) to 2^1024.
  EXPECT_THROW(AlsDouble(0x1.fffffffffffff8p+1023L), EOverflow);
  EXPECT_EQ(AlsDouble(0x1.fffffffffffff7fep+1023L), DBL_MAX);
  // 1e400 squared lies within the extended range: no fault until it is stored.
  const Extended gross = Produkt(1e400L, 1e400L);
  EXPECT_TRUE(IstEndlich(gross));
  EXPECT_THROW(AlsDouble(gross), EOverflow);
}

TEST(Rechenmodus, UnendlichOhneFehler) {
  EXPECT_EQ(Quotient(kInf, 2), kInf);
  EXPECT_EQ(Summe(kInf, 1), kInf);
  EXPECT_EQ(Differenz(1, kInf), -kInf);
  EXPECT_EQ(Produkt(-kInf, 2), -kInf);
  EXPECT_EQ(Quotient(kInf, 0), kInf);
  EXPECT_EQ(Wurzel(kInf), kInf);
  EXPECT_EQ(AlsDouble(-kInf), -std::numeric_limits<double>::infinity());
}

TEST(Rechenmodus, UnterlaufUndDenormaleOhneFehler) {
  EXPECT_EQ(Produkt(1e-4000L, 1e-4000L), 0);
  EXPECT_EQ(Quotient(1, kInf), 0);
  EXPECT_GT(Quotient(1e-4940L, 2), 0);  // a smaller subnormal
  EXPECT_EQ(AlsDouble(1e-400L), 0);
  EXPECT_EQ(AlsDouble(0x1p-1074L), 0x1p-1074);  // the smallest subnormal double
  EXPECT_EQ(Wurzel(1e-4940L) > 0, true);
  EXPECT_TRUE(Vorzeichenbit(Wurzel(-0.0L)));  // the root of minus zero is minus zero
}

TEST(Rechenmodus, RundetAufVierundsechzigBitTiesToEven) {
  // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: ties to the even significand 2^64.
  EXPECT_EQ(Summe(0x1p64L, 1), 0x1p64L);
  EXPECT_EQ(Summe(0x1p64L, 3), 0x1p64L + 4);
  EXPECT_EQ(Differenz(1, 0x1p-64L), 0x1p0L - 0x1p-64L);  // exact: 64 bits suffice
  EXPECT_EQ(Quotient(1, 3), 0xAAAAAAAAAAAAAAABp-65L);
  // Stored as a double: 1 + 2^-53 is a tie and goes to the even 1.
  EXPECT_EQ(AlsDouble(1 + 0x1p-53L), 1.0);
  EXPECT_EQ(AlsDouble(1 + 0x1p-53L + 0x1p-63L), 1 + 0x1p-52);
  EXPECT_EQ(Wurzel(2), 0xB504F333F9DE6484p-63L);  // sqrt(2) to 64 bits
}

TEST(Fehler, Meldungen) {
  EXPECT_STREQ(EInvalidOp().what(), "Ungültige Gleitkommaoperation");
  EXPECT_STREQ(EZeroDivide().what(), "Gleitkommadivision durch Null");
  EXPECT_STREQ(EOverflow().what(), "Gleitkommaüberlauf");
  EXPECT_EQ(Meldung(Gleitkommafehler{EInvalidOp()}), "Ungültige Gleitkommaoperation");
  EXPECT_EQ(Meldung(Gleitkommafehler{EZeroDivide()}), "Gleitkommadivision durch Null");
  EXPECT_EQ(Meldung(Gleitkommafehler{EOverflow()}), "Gleitkommaüberlauf");
}

TEST(Fehler, EinFangFuerAlleDrei) {
  EXPECT_THROW(Quotient(1, 0), EMathError);
  EXPECT_THROW(Quotient(0, 0), EMathError);
  EXPECT_THROW(AlsDouble(1e400L), EMathError);
}

TEST(Fehler, BerichtHaengtPunktAn) {
  EXPECT_EQ(FehlerberichtText("Ungültige Gleitkommaoperation"), "Ungültige Gleitkommaoperation.");
  EXPECT_EQ(FehlerberichtText("Gleitkommadivision durch Null"), "Gleitkommadivision durch Null.");
  EXPECT_EQ(FehlerberichtText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  EXPECT_EQ(FehlerberichtText("Fertig."), "Fertig.");
  EXPECT_EQ(FehlerberichtText("Halt!"), "Halt!");       // "!" sorts before "."
  EXPECT_EQ(FehlerberichtText("Wert 5"), "Wert 5.");    // a digit sorts after "."
  EXPECT_EQ(FehlerberichtText("Größe ä"), "Größe ä.");  // a non-ASCII byte sorts after "."
  EXPECT_EQ(FehlerberichtText(""), "");
}

}  // namespace
