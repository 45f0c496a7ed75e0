#pragma once
// A file of plain measured values, the batch program's input: one value per line as an operator
// would type it; empty lines and lines whose first non-blank character is "#" are skipped, a UTF-8
// byte order mark and CRLF line ends are accepted. Taken over as a whole or not at all: one line the
// window would not take over refuses the file, with that line named.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Unit_fuer_ALLE/Zeilenpuffer.h"
#include "messreihe/Reihendatei.h"

// Longest line taken, in bytes.
inline constexpr std::size_t kWertzeilenGrenze = 1000;

struct Werteuebernahme {
  Zeilenpuffer zeilen;       // the entry lines, in file order
  std::string messwertText;  // the last value as the take-over leaves it in the field
};

// Takes every value over with the given settings, as "übernehmen" would one after the other.
std::variant<Werteuebernahme, Reihendateifehler> WertedateiUebernehmen(std::string_view inhalt,
                                                                       std::string_view lastText,
                                                                       std::int32_t d,
                                                                       std::string_view einheit);
