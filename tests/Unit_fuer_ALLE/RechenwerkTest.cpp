#include <gtest/gtest.h>

#include <cfenv>

#include "Unit_fuer_ALLE/Rechenmodus.h"

#if !WAEGEN_WEICHES_EXTENDED && defined(__GLIBC__)
#include <fpu_control.h>
#endif

namespace {

// Sets a rounding mode of the hardware for the lifetime of the object.
class Rundungsrichtung {
 public:
  explicit Rundungsrichtung(int richtung) : alt_(std::fegetround()) { std::fesetround(richtung); }
  ~Rundungsrichtung() { std::fesetround(alt_); }

 private:
  int alt_;
};

#if !WAEGEN_WEICHES_EXTENDED
constexpr const char* kMeldung =
    "Die Gleitkommaeinheit rechnet nicht mit 64-Bit-Mantisse und Rundung zum Nächsten; "
    "die Zahlen wären falsch. Das Programm wird beendet.";
#endif

class AndereRundung : public testing::TestWithParam<int> {};

TEST_P(AndereRundung, X87MeldetSieWeichesExtendedRechnetUnberuehrt) {
  const Rundungsrichtung richtung(GetParam());
  const Extended summe = Rechenmodus::Summe(1, 0x1p-64L);  // a tie: 1 only when rounding to nearest even
#if WAEGEN_WEICHES_EXTENDED
  EXPECT_EQ(Rechenmodus::RechenwerkPruefen(), std::nullopt);
  EXPECT_TRUE(summe == 1);
#else
  EXPECT_EQ(Rechenmodus::RechenwerkPruefen(), kMeldung);
  (void)summe;
#endif
}

INSTANTIATE_TEST_SUITE_P(Richtungen, AndereRundung, testing::Values(FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO));

#if !WAEGEN_WEICHES_EXTENDED && defined(__GLIBC__)
TEST(Rechenwerk, X87MitDoppelterGenauigkeitWirdGemeldet) {
  fpu_control_t alt;
  _FPU_GETCW(alt);
  const fpu_control_t doppelt = (alt & ~_FPU_EXTENDED) | _FPU_DOUBLE;
  _FPU_SETCW(doppelt);
  const auto meldung = Rechenmodus::RechenwerkPruefen();
  _FPU_SETCW(alt);
  EXPECT_EQ(meldung, kMeldung);
}
#endif

}  // namespace
