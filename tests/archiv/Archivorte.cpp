#include "Archivorte.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "PostgresUmgebung.h"

Archivort NeuesArchiv(Maschine maschine, const TempVerzeichnis& ordner) {
  if (maschine == Maschine::sqlite) return {Archivort::Art::sqlite, ordner.pfad() + "/archiv.sqlite"};
  return {Archivort::Art::postgresql, PostgresUmgebung::FrischeDatenbank()};
}

void SqlHinterRuecken(const Archivort& ort, const std::string& sql) {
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
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
      ADD_FAILURE() << PQerrorMessage(db);
    PQclear(r);
    PQfinish(db);
  }
}

std::string BytesLiteral(const Archivort& ort, const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += kHex[c >> 4];
    hex += kHex[c & 0xF];
  }
  return ort.art == Archivort::Art::sqlite ? "X'" + hex + "'" : "'\\x" + hex + "'::bytea";
}

void BytesVeraendern(const Archivort& ort, std::int64_t nr) {
  SqlHinterRuecken(ort, "UPDATE satz SET inhalt = " + BytesLiteral(ort, "X") + " WHERE nr = " + std::to_string(nr));
}

void SchemaversionSetzen(const Archivort& ort, int version) {
  SqlHinterRuecken(ort, "UPDATE archiv_schema SET version = " + std::to_string(version));
}
