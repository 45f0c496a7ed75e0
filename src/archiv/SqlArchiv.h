#pragma once
// The archive over either engine: the schema brought forward on opening, and every read and write
// as the same SQL with bound parameters.

#include <memory>

#include "archiv/Archiv.h"
#include "archiv/Sql.h"

// Thrown by the constructor when an archive opened for reading needs its schema brought forward
// first, which only a writing connection may do.
struct Umstellungsbedarf {};

class SqlArchiv : public Archiv {
 public:
  // Brings the schema forward (or refuses a later one) before it is used; throws Sqlfehler.
  // `neu`: the database is empty and becomes an archive; otherwise an SQLite file without the
  // archive's tables is refused.
  SqlArchiv(std::unique_ptr<Verbindung> verbindung, Zugriff zugriff, bool neu);

  std::string Beschreibung() const override;
  Archivergebnis<Ablage> Ablegen(const Archivsatz& satz) override;
  Archivergebnis<std::vector<Archiveintrag>> Suchen(const Suche& suche, std::size_t hoechstens) override;
  Archivergebnis<std::optional<Archiveintrag>> Holen(std::int64_t id) override;
  Archivergebnis<std::vector<Verlaufspunkt>> Verlauf(const std::string& seriennummer) override;
  Archivergebnis<Pruefbefund> Pruefen() override;
  Archivergebnis<Kettenkopf> Kopf() override;
  std::string Umstellung() const override { return umstellung_; }

 private:
  int Version();
  void Einrichten();
  void KetteBilden();
  Kettenkopf KopfLesen();
  std::vector<Punktkennzahlen> Punkte(std::int64_t id);
  template <typename F>
  auto Versuchen(F&& schritt) -> Archivergebnis<decltype(schritt())>;

  std::unique_ptr<Verbindung> db_;
  bool beschaedigt_ = false;
  std::string umstellung_;
};
