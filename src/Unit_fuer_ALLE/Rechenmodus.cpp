#include "Unit_fuer_ALLE/Rechenmodus.h"

#include "Unit_fuer_ALLE/Fehler.h"

namespace Rechenmodus {

void UngueltigeOperation() { throw EInvalidOp(); }
void DivisionDurchNull() { throw EZeroDivide(); }
void Ueberlauf() { throw EOverflow(); }

}  // namespace Rechenmodus
