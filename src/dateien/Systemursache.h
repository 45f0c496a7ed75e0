#pragma once
// The reasons the system gives for a failed file operation, worded in German. The C library's own
// texts follow the process locale, which the programs never set, and would come out in English.

#include <string>

// A German sentence for the error number, e.g. "Auf dem Datenträger ist kein Platz mehr.".
std::string Systemursache(int fehlernummer);

#ifdef _WIN32
// A German sentence for a Windows error code (GetLastError()); codes with an equivalent error number
// get the same sentence as Systemursache.
std::string Windowsursache(unsigned long fehlercode);
#endif
