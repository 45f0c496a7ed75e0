#include <filesystem>

#include "archiv/Archiv.h"
#include "archiv/PostgresVerbindung.h"
#include "archiv/SqlArchiv.h"
#include "archiv/SqliteVerbindung.h"

namespace {

std::unique_ptr<Archiv> Sqlite(const std::string& pfad, Zugriff zugriff) {
  std::error_code fehler;
  // symlink_status: a link that points nowhere is something there too, never replaced.
  if (!std::filesystem::exists(std::filesystem::symlink_status(pfad, fehler)))
    SqliteAnlegen(pfad, [](std::unique_ptr<Verbindung> verbindung) {
      SqlArchiv(std::move(verbindung), Zugriff::schreiben, true);
    });
  try {
    return std::make_unique<SqlArchiv>(SqliteOeffnen(pfad, zugriff == Zugriff::lesen), zugriff, false);
  } catch (const Umstellungsbedarf&) {
    return std::make_unique<SqlArchiv>(SqliteOeffnen(pfad, false), Zugriff::schreiben, false);
  }
}

}  // namespace

Archivergebnis<std::unique_ptr<Archiv>> ArchivOeffnen(const Archivort& ort, Zugriff zugriff) {
  if (!ort.abgelehnt.empty()) return Archivfehler{ort.abgelehnt};
  try {
    if (ort.art == Archivort::Art::sqlite) return Sqlite(ort.ziel, zugriff);
    if (auto grund = PostgresWahlPruefen(ort.ziel)) return Archivfehler{*grund};
    return std::unique_ptr<Archiv>(std::make_unique<SqlArchiv>(PostgresOeffnen(ort.ziel), Zugriff::schreiben, true));
  } catch (const Sqlfehler& fehler) {
    return Archivfehler{fehler.grund};
  }
}
