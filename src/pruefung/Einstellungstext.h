#pragma once
// Reading a typed setting of the verdict, with the German message that names it when it is wrong.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pruefung/Dezimalzahl.h"

// „text“, cut to a readable length.
std::string Angabe(std::string_view text);

// A setting that must be a number greater than 0; `was` names it ("Der Eichwert e"). Nothing, and a
// message in `fehler`, for any other text.
std::optional<Dezimalzahl> PositiveZahl(std::string_view text, const std::string& was,
                                        std::vector<std::string>& fehler);
