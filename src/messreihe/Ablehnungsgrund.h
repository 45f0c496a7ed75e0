#pragma once
// Whether a typed text would be taken over as a measured value: the rule shared by everything that
// takes values over without an operator watching (a file of values, the batch program).

#include <string>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

// Why the window would not take this text over as a measured value (German, e.g. "nicht größer als
// 0"), or empty when it would.
std::string Ablehnungsgrund(std::string_view messwertText);

// The same for a text already read (`zahl`, its trimmed parse), so that one reading serves the check
// and the take-over.
std::string Ablehnungsgrund(std::string_view messwertText, const ZahlAusTextErgebnis& zahl);
