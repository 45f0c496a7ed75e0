#pragma once
// Texts as fields of the machine-readable outputs of the batch programs.

#include <string>
#include <string_view>

// A JSON string: quotes, backslashes and control characters are escaped; every other byte, UTF-8
// included, passes.
void JsonText(std::string& aus, std::string_view text);

// A CSV field: quoted only when it holds a comma, a quote or a line break; quotes inside are doubled.
// Number texts never need it; a header with the unit or a caption may.
void CsvFeld(std::string& aus, std::string_view feld);
