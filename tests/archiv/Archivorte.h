#pragma once
// Empty archives on each engine, for the same table of cases: an SQLite file in a fresh temporary
// folder, or a fresh database on the PostgreSQL server the test binary started.

#include <cstdint>
#include <string>

#include "archiv/Archiv.h"
#include "messreihe-auswerten/Prozess.h"

enum class Maschine { sqlite, postgresql };

inline std::string MaschinenName(Maschine m) { return m == Maschine::sqlite ? "SQLite" : "PostgreSQL"; }

// A new, empty archive on the engine; SQLite files go into `ordner`.
Archivort NeuesArchiv(Maschine maschine, const TempVerzeichnis& ordner);

// Behind the programs' back, as a damaged disk, a later program or someone with SQL would: a record's
// bytes changed, the schema's version set, any statement (several separated by ";"), run as the
// database's owner (on PostgreSQL the test server's superuser).
void BytesVeraendern(const Archivort& ort, std::int64_t nr);
void SchemaversionSetzen(const Archivort& ort, int version);
void SqlHinterRuecken(const Archivort& ort, const std::string& sql);
// Bytes as an SQL literal of the engine.
std::string BytesLiteral(const Archivort& ort, const std::string& bytes);
