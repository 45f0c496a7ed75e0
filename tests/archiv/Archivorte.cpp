#include "Archivorte.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "PostgresUmgebung.h"

Archivort NeuesArchiv(Maschine maschine, const TempVerzeichnis& ordner) {
  if (maschine == Maschine::sqlite) return {Archivort::Art::sqlite, ordner.pfad() + "/archiv.sqlite"};
  return {Archivort::Art::postgresql, PostgresUmgebung::FrischeDatenbank()};
}

namespace {

void Sql(const Archivort& ort, const std::string& sql) {
  if (ort.art == Archivort::Art::sqlite) {
    sqlite3* db = nullptr;
    sqlite3_open(ort.ziel.c_str(), &db);
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) ADD_FAILURE() << fehler;
    sqlite3_free(fehler);
    sqlite3_close(db);
  } else {
    PGconn* db = PQconnectdb(ort.ziel.c_str());
    PGresult* r = PQexec(db, sql.c_str());
    if (PQresultStatus(r) != PGRES_COMMAND_OK) ADD_FAILURE() << PQerrorMessage(db);
    PQclear(r);
    PQfinish(db);
  }
}

}  // namespace

void BytesVeraendern(const Archivort& ort, std::int64_t id) {
  const std::string x = ort.art == Archivort::Art::sqlite ? "X'58'" : "'\\x58'::bytea";
  Sql(ort, "UPDATE satz SET inhalt = " + x + " WHERE id = " + std::to_string(id));
}

void SchemaversionSetzen(const Archivort& ort, int version) {
  Sql(ort, "UPDATE archiv_schema SET version = " + std::to_string(version));
}
