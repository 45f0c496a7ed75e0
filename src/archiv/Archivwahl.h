#pragma once
// Which archive a program uses, and where its own files live. The same for the window and the batch
// program: the environment variable DYNAMISCH_ARCHIV first, then the choice saved in the settings,
// else the SQLite file in this user's data folder.
//
// A choice that begins with "postgresql://" or "postgres://", or that holds "=" (libpq's
// "host=… dbname=…"), names a PostgreSQL database; anything else is the path of an SQLite file.

#include <optional>
#include <string>
#include <string_view>

#include "archiv/Archiv.h"
#include "dateien/Benutzerordner.h"

inline constexpr const char* kArchivVariable = "DYNAMISCH_ARCHIV";

// The file of the default archive, in the data folder.
std::string Standardarchiv();
// The folder of the records waiting to be archived, in the data folder.
std::string Warteschlangenordner();

Archivort ArchivortAus(std::string_view wahl);

// The choice in force: the variable, the saved choice, or the default.
Archivort GewaehlterArchivort();
// The saved choice (empty: the default archive).
std::string GespeicherteWahl();
// Saves the choice for both programs. A PostgreSQL choice that holds a password, or that libpq
// cannot read, is refused: the password belongs in ~/.pgpass or PGPASSWORD.
std::optional<Archivfehler> WahlSpeichern(std::string_view wahl);
