#pragma once
// A day as the tester types it, for searching by the day of the last change.

#include <optional>
#include <string>
#include <string_view>

// "17.12.2026", "1.2.2026" or "2026-12-17" as "2026-12-17"; nothing for anything else or a day that
// does not exist.
std::optional<std::string> IsoDatum(std::string_view text);
