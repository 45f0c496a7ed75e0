#pragma once
// The archive of a lab on its PostgreSQL server, through libpq. The connection string is libpq's own
// (URI or key=value); the password comes from libpq's means (~/.pgpass, PGPASSWORD), never from the
// program's settings.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "archiv/Sql.h"

// Throws Sqlfehler with a German reason.
std::unique_ptr<Verbindung> PostgresOeffnen(const std::string& verbindung);

// Why a connection string may not be kept in the settings: libpq cannot read it, or it holds a password.
std::optional<std::string> PostgresWahlPruefen(std::string_view verbindung);
