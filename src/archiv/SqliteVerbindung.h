#pragma once
// The archive in one SQLite file of this user: WAL so that readers never wait for a writer, foreign
// keys enforced, and a busy timeout so that two windows can archive at once. A file that cannot be
// written is opened for reading; a damaged one is found before anything is written to it.

#include <memory>
#include <string>

#include "archiv/Sql.h"

// Throws Sqlfehler with a German reason.
std::unique_ptr<Verbindung> SqliteOeffnen(const std::string& pfad);
