#include "Unit_fuer_ALLE/Rechenmodus.h"

#include "Unit_fuer_ALLE/Fehler.h"

namespace Rechenmodus {

void UngueltigeOperation() { throw EInvalidOp(); }
void DivisionDurchNull() { throw EZeroDivide(); }
void Ueberlauf() { throw EOverflow(); }

std::optional<std::string> RechenwerkPruefen() {
#if WAEGEN_WEICHES_EXTENDED
  return std::nullopt;  // the software type rounds by itself, whatever the hardware is set to
#else
  // Sums near 1 that come out differently at 53-bit precision, rounding up, down or toward zero.
  // Volatile, so that they are computed by the hardware at run time and not by the compiler.
  volatile Extended eins = 1;
  volatile Extended summe = eins + 0x1p-63L;  // exact only with a 64-bit significand
  const bool vierundsechzigBit = summe == 0x1.0000000000000002p0L;
  summe = eins + 0x1p-64L;  // a tie: to the even 1, not up
  const bool geradeBeiGleichstand = summe == 1;
  summe = eins + 0x3p-65L;  // three quarters of a unit: up, not down or toward zero
  const bool aufwaerts = summe == 0x1.0000000000000002p0L;
  summe = -eins - 0x3p-65L;  // the same below zero: away from zero, not up
  const bool abwaerts = summe == -0x1.0000000000000002p0L;
  if (vierundsechzigBit && geradeBeiGleichstand && aufwaerts && abwaerts) return std::nullopt;
  return "Die Gleitkommaeinheit rechnet nicht mit 64-Bit-Mantisse und Rundung zum Nächsten; "
         "die Zahlen wären falsch. Das Programm wird beendet.";
#endif
}

}  // namespace Rechenmodus
