#pragma once
// Passwords in a PostgreSQL connection text: they belong in ~/.pgpass or PGPASSWORD, never in the
// environment variable, the settings or the dialog, and are never shown. Found by reading the text
// as libpq does (the URI's "user:passwort@", a query "password=…", the keyword "password = …" with
// or without quotes), without libpq, so that a text can be masked even where libpq cannot read it.

#include <string>
#include <string_view>

bool HaeltPasswort(std::string_view verbindung);

// The text with every password in it replaced by "***".
std::string PasswortVerdeckt(std::string_view verbindung);

// Why a choice is refused: `herkunft` names where it came from ("Die Umgebungsvariable
// DYNAMISCH_ARCHIV").
std::string PasswortAbgelehnt(std::string_view herkunft);
