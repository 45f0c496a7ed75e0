#pragma once
// The archive in one SQLite file of this user: WAL so that readers never wait for a writer, foreign
// keys enforced, and a busy timeout so that two windows can archive at once. A file that cannot be
// written is opened for reading; a damaged one is found before anything is written to it, and a path
// is only ever made into a new archive where nothing exists.

#include <functional>
#include <memory>
#include <string>

#include "archiv/Sql.h"

// Opens the archive that exists at `pfad`; anything there that is no SQLite database is refused
// before it is opened. `nurLesen`, or a file that may not be written: read-only, and where nothing
// may be made beside the file, as a file that cannot change. Throws Sqlfehler with a German reason.
std::unique_ptr<Verbindung> SqliteOeffnen(const std::string& pfad, bool nurLesen);

// Makes a new archive at `pfad`, where nothing exists: `einrichten` makes its tables in a file beside
// it, which then takes the name only if that is still free. False when another program made one
// there first (then that one is used). Throws Sqlfehler.
bool SqliteAnlegen(const std::string& pfad, const std::function<void(std::unique_ptr<Verbindung>)>& einrichten);
