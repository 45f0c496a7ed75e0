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

// The version of the schema this program writes; an archive of a later one is refused.
inline constexpr int kSchemaVersion = 1;

struct Ablage {
  std::int64_t id = 0;
  bool neu = false;  // false: these bytes were in already, under `id`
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
};

struct Archiveintrag {
  std::int64_t id = 0;
  std::string archiviert;  // when it was put in, UTC ("2026-12-17T09:04:00Z")
  Archivsatz satz;         // without `inhalt` in a list
};

// One series of an instrument at one point in time, for its course over the years.
struct Verlaufspunkt {
  std::int64_t id = 0;
  std::string geaendert;
  std::string klasse, eichwert, pruefart;
  Punktkennzahlen punkt;
};

struct Pruefbefund {
  std::size_t geprueft = 0;
  std::vector<std::int64_t> beschaedigt;  // records whose bytes no longer give their SHA-256
};

class Archiv {
 public:
  virtual ~Archiv() = default;

  // "SQLite-Archiv /home/…/archiv.sqlite", "PostgreSQL-Archiv waegen auf labor-server": never a password.
  virtual std::string Beschreibung() const = 0;

  // Puts the record in, unless its bytes are in already (then the record there is named).
  virtual Archivergebnis<Ablage> Ablegen(const Archivsatz& satz) = 0;
  // Records that match, newest change first (the later put in first among equal times), without
  // their bytes; `ab` records skipped, at most `hoechstens` given.
  virtual Archivergebnis<std::vector<Archiveintrag>> Suchen(const Suche& suche, std::size_t ab,
                                                           std::size_t hoechstens) = 0;
  // One record with its bytes; nothing when there is no such id.
  virtual Archivergebnis<std::optional<Archiveintrag>> Holen(std::int64_t id) = 0;
  // Every series of records with this exact Seriennummer, oldest first.
  virtual Archivergebnis<std::vector<Verlaufspunkt>> Verlauf(const std::string& seriennummer) = 0;
  // Reads every record and compares its bytes with its SHA-256.
  virtual Archivergebnis<Pruefbefund> Pruefen() = 0;
};

// Which archive: an SQLite file or a PostgreSQL connection.
struct Archivort {
  enum class Art { sqlite, postgresql } art = Art::sqlite;
  std::string ziel;  // the file, or libpq's connection string
};

// Opens (and creates or migrates forward) the archive. Refuses one of a later schema version, and an
// SQLite file that is damaged, with a German reason.
Archivergebnis<std::unique_ptr<Archiv>> ArchivOeffnen(const Archivort& ort);
