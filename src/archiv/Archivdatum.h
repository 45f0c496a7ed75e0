#pragma once
// Dates between the archive and the tester: a day typed in a search field, and the time of a record's
// last change as the window shows it and as the course of an instrument places it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day typed as "17.12.2026" or "2026-12-17" (blanks around it allowed), as the archive asks it:
// "2026-12-17". Nothing for any other text and for a day the calendar lacks (31.04., 29.02.2025).
std::optional<std::string> TagAusEingabe(std::string_view eingabe);

// "17.12.2026 10:04" for "2026-12-17T10:04:00+0100": the time as the file says it. A text that is
// no such time is shown as it is.
std::string ZeitAnzeige(std::string_view zeitpunkt);
// "17.12.2026" for the same.
std::string TagAnzeige(std::string_view zeitpunkt);

// The instant of "2026-12-17T10:04:00+0100" or "2026-12-17T09:04:00Z" in seconds since 1970 UTC.
std::optional<std::int64_t> SekundenSeit1970(std::string_view zeitpunkt);
