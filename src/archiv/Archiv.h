#pragma once
// The archive: records put in and never changed or removed, found again by what identifies them. One
// interface over the engines (an SQLite file of this user, a PostgreSQL server of the lab); each keeps
// the same schema and answers the same way.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "archiv/Archivsatz.h"

template <typename T>
using Archivergebnis = std::variant<T, Archivfehler>;

// The version of the schema this program writes; an archive of a later one is refused. Version 2
// made the archive a ledger (archiv/Kette.h).
inline constexpr int kSchemaVersion = 2;

// A record's number is its place in the chain: 1, 2, 3, … without gaps, in the order the records were
// put in, so that a missing number is itself evidence. It is the number every program shows.
struct Ablage {
  std::int64_t id = 0;  // the record's number
  bool neu = false;  // false: these bytes were in already, under `id`
};

// Where a page of a search ends: the last record's time of change and number, the order of the list.
struct Seitenschluessel {
  std::string geaendertUtc;
  std::int64_t nr = 0;
};

// What a search asks; empty fields ask nothing.
struct Suche {
  std::string seriennummer;  // beginning of the Seriennummer
  std::string pruefling;     // part of the text, exact in case
  std::string pruefer;
  std::string ort;
  std::string von, bis;  // "2026-12-17": the day of the last change, both days included
  std::optional<bool> bestanden;  // true: "bestanden", false: "nicht bestanden"
  bool mitKennzahlen = false;     // the figures of each series too (one more query per record)
  // Only the records after this one in the list: the next page, found by its key (never by counting
  // the records before it, so that every page costs the same).
  std::optional<Seitenschluessel> nach = {};
};

struct Archiveintrag {
  std::int64_t id = 0;  // the record's number
  std::string archiviert;  // when it was put in, UTC ("2026-12-17T09:04:00Z")
  Archivsatz satz;         // without `inhalt` in a list

  Seitenschluessel Schluessel() const { return {satz.geaendertUtc, id}; }
};

// One series of an instrument at one point in time, for its course over the years.
struct Verlaufspunkt {
  std::int64_t id = 0;
  std::string geaendert;
  std::string klasse, eichwert, pruefart;
  Punktkennzahlen punkt;
};

// The last record of the chain: its number and chain hash vouch for every record before it.
struct Kettenkopf {
  std::int64_t nr = 0;  // 0: the archive is empty
  std::string kette;
};

// What the check found of one record: "beschädigt, die Bytes passen nicht mehr zu ihrer SHA-256".
struct Mangel {
  std::int64_t nr = 0;  // 0: a row without a number (put in behind the programs' back)
  std::string was;       // German, names the record itself ("Nr. 7: …", "Nr. 5 fehlt: …")
};

struct Pruefbefund {
  std::size_t geprueft = 0;
  std::vector<Mangel> maengel;  // in the order of the chain
  Kettenkopf kopf;
};

class Archiv {
 public:
  virtual ~Archiv() = default;

  // "SQLite-Archiv /home/…/archiv.sqlite", "PostgreSQL-Archiv waegen auf labor-server": never a password.
  virtual std::string Beschreibung() const = 0;

  // Puts the record in, unless its bytes are in already (then the record there is named).
  virtual Archivergebnis<Ablage> Ablegen(const Archivsatz& satz) = 0;
  // Records that match, newest change first (the later put in first among equal times), without
  // their bytes; at most `hoechstens`.
  virtual Archivergebnis<std::vector<Archiveintrag>> Suchen(const Suche& suche, std::size_t hoechstens) = 0;
  // One record with its bytes; nothing when there is no such number. Bytes that no longer give their
  // SHA-256 are never given out: the record is refused with `beschaedigterSatz` set.
  virtual Archivergebnis<std::optional<Archiveintrag>> Holen(std::int64_t id) = 0;
  // Every series of records with this exact Seriennummer, oldest first.
  virtual Archivergebnis<std::vector<Verlaufspunkt>> Verlauf(const std::string& seriennummer) = 0;
  // Reads every record: its bytes against their SHA-256, every search field and figure against what
  // the bytes give, its chain hash against its content and predecessor, the numbers for gaps, and
  // the rows of figures for records removed under them.
  virtual Archivergebnis<Pruefbefund> Pruefen() = 0;
  virtual Archivergebnis<Kettenkopf> Kopf() = 0;
  // What opening changed of the archive's form, said once ("Das Archiv ist auf Schemaversion 2
  // umgestellt: …"); empty when nothing.
  virtual std::string Umstellung() const = 0;
};

// Which archive: an SQLite file or a PostgreSQL connection.
struct Archivort {
  enum class Art { sqlite, postgresql } art = Art::sqlite;
  std::string ziel;  // the file, or libpq's connection string
  std::string abgelehnt = {};  // why this choice is refused (it holds a password); never opened then
};

// Reading never writes: an SQLite file is opened read-only (as a file that cannot change where not
// even that is possible, on a full or read-only disk). An archive of an older schema is still
// brought forward first.
enum class Zugriff { schreiben, lesen };

// Opens (and creates or migrates forward) the archive. Refuses one of a later schema version, an
// SQLite file that is damaged or no archive, and a choice that holds a password, with a German
// reason. Only a path where nothing exists becomes a new SQLite archive.
Archivergebnis<std::unique_ptr<Archiv>> ArchivOeffnen(const Archivort& ort, Zugriff zugriff = Zugriff::schreiben);
