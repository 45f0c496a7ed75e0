#pragma once
// The first line tells a series file, a test report and a journal from a file of plain values. One
// damaged byte in it would make any of them plain values, refused for want of settings or line by
// line as no number: so a first line that is the start of one of them but for one byte is named
// as what it is, a damaged first line.

#include <optional>
#include <string>
#include <string_view>

// The reason, without the line, when the first line of `anfang` (the first bytes of a file, a UTF-8
// byte order mark allowed) begins like the first line of a series file, a test report or a journal
// but for one byte; nothing for an intact one and for any other text.
std::optional<std::string> BeschaedigteKennung(std::string_view anfang);
