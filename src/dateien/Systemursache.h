#pragma once
// The reasons the system gives for a failed file operation, worded in German. The C library's own
// texts follow the process locale, which the programs never set, and would come out in English.

#include <string>

// A German sentence for the error number, e.g. "Auf dem Datenträger ist kein Platz mehr.".
std::string Systemursache(int fehlernummer);
