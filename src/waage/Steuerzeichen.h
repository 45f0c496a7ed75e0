#pragma once
// The request text with its control characters as the operator types it in a field: "S\r\n".

#include <optional>
#include <string>
#include <string_view>

// \r, \n, \t and \\ by their letters, any other control byte as \xNN.
std::string SteuerzeichenZeigen(std::string_view text);
// The inverse; nullopt for a backslash that starts none of these.
std::optional<std::string> SteuerzeichenLesen(std::string_view text);
