#include "archiv/Schema.h"

#include <stdexcept>

namespace {

// The engines differ in the key that counts itself, the type of bytes and the order of texts: byte
// order on both, so that a prefix search means the same everywhere.
std::string Typen(Dialekt dialekt, std::string sql) {
  const bool pg = dialekt == Dialekt::postgresql;
  auto ersetzen = [&sql](const std::string& von, const std::string& nach) {
    for (std::size_t pos = 0; (pos = sql.find(von, pos)) != std::string::npos; pos += nach.size())
      sql.replace(pos, von.size(), nach);
  };
  ersetzen("SCHLUESSEL", pg ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY");
  ersetzen("VERWEIS", pg ? "BIGINT" : "INTEGER");
  ersetzen("BYTES", pg ? "BYTEA" : "BLOB");
  ersetzen("TEXT", pg ? "TEXT COLLATE \"C\"" : "TEXT");
  return sql;
}

}  // namespace

std::vector<std::string> Schemaschritt(Dialekt dialekt, int version) {
  switch (version) {
    case 0:
      return {
          Typen(dialekt, "CREATE TABLE archiv_schema (version INTEGER NOT NULL)"),
          "INSERT INTO archiv_schema (version) VALUES (1)",
          Typen(dialekt,
                "CREATE TABLE satz ("
                " id SCHLUESSEL,"
                " art TEXT NOT NULL CHECK (art IN ('reihe', 'bericht')),"
                " sha256 TEXT NOT NULL UNIQUE,"
                " inhalt BYTES NOT NULL,"
                " dateiname TEXT NOT NULL,"
                " pruefling TEXT NOT NULL, seriennummer TEXT NOT NULL, ort TEXT NOT NULL, pruefer TEXT NOT NULL,"
                " geaendert TEXT NOT NULL, geaendert_utc TEXT NOT NULL, geaendert_tag TEXT NOT NULL,"
                " klasse TEXT NOT NULL, eichwert TEXT NOT NULL, pruefart TEXT NOT NULL,"
                " ergebnis TEXT NOT NULL,"
                " archiviert TEXT NOT NULL)"),
          "CREATE INDEX satz_neueste ON satz (geaendert_utc DESC, id DESC)",
          "CREATE INDEX satz_seriennummer ON satz (seriennummer, geaendert_utc DESC, id DESC)",
          Typen(dialekt,
                "CREATE TABLE punkt ("
                " satz_id VERWEIS NOT NULL REFERENCES satz (id), nr INTEGER NOT NULL,"
                " bezeichnung TEXT NOT NULL, einheit TEXT NOT NULL, last TEXT NOT NULL, anzahl TEXT NOT NULL,"
                " mittelwert TEXT NOT NULL, abweichung TEXT NOT NULL, standardabweichung TEXT NOT NULL,"
                " standardabweichung_prozent_last TEXT NOT NULL, urteil TEXT NOT NULL,"
                " PRIMARY KEY (satz_id, nr))"),
          Typen(dialekt,
                "CREATE TABLE kriterium ("
                " satz_id VERWEIS NOT NULL, punkt_nr INTEGER NOT NULL, nr INTEGER NOT NULL,"
                " name TEXT NOT NULL, grenze TEXT NOT NULL, messwert TEXT NOT NULL, einheit TEXT NOT NULL,"
                " urteil TEXT NOT NULL,"
                " PRIMARY KEY (satz_id, punkt_nr, nr),"
                " FOREIGN KEY (satz_id, punkt_nr) REFERENCES punkt (satz_id, nr))"),
      };
    case 1:
      // The ledger: the number in the chain and the chain hash; the archive fills them for the
      // records present (SqlArchiv), and every record put in afterwards gets both at once.
      return {
          Typen(dialekt, "ALTER TABLE satz ADD COLUMN nr VERWEIS"),
          Typen(dialekt, "ALTER TABLE satz ADD COLUMN kette TEXT"),
          "CREATE UNIQUE INDEX satz_nr ON satz (nr)",
          // The list's order is by the number now; each page begins where the last one ended.
          "DROP INDEX satz_neueste",
          "DROP INDEX satz_seriennummer",
          "CREATE INDEX satz_neueste ON satz (geaendert_utc DESC, nr DESC)",
          "CREATE INDEX satz_seriennummer ON satz (seriennummer, geaendert_utc DESC, nr DESC)",
          "CREATE INDEX satz_tag ON satz (geaendert_tag)",
      };
    default:
      throw std::logic_error("Schemaschritt ohne Version");
  }
}
