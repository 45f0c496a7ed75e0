#include "archiv/Archiv.h"
#include "archiv/PostgresVerbindung.h"
#include "archiv/SqlArchiv.h"
#include "archiv/SqliteVerbindung.h"

Archivergebnis<std::unique_ptr<Archiv>> ArchivOeffnen(const Archivort& ort) {
  try {
    auto verbindung = ort.art == Archivort::Art::sqlite ? SqliteOeffnen(ort.ziel) : PostgresOeffnen(ort.ziel);
    return std::unique_ptr<Archiv>(std::make_unique<SqlArchiv>(std::move(verbindung)));
  } catch (const Sqlfehler& fehler) {
    return Archivfehler{fehler.grund};
  }
}
