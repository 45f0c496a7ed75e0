#include "archiv/SqlArchiv.h"

#include <array>
#include <charconv>
#include <ctime>
#include <map>
#include <utility>

#include "archiv/Schema.h"
#include "dateien/Pruefsumme.h"

namespace {

constexpr const char* kUebersichtSpalten =
    "id, archiviert, art, sha256, dateiname, pruefling, seriennummer, ort, pruefer, geaendert, geaendert_utc,"
    " klasse, eichwert, pruefart, ergebnis";

Archiveintrag Uebersicht(const Sqlzeile& z) {
  Archiveintrag e;
  e.id = z.Zahl(0);
  e.archiviert = z.Text(1);
  Archivsatz& s = e.satz;
  s.art = z.Text(2) == "bericht" ? Satzart::bericht : Satzart::reihe;
  s.sha256 = z.Text(3);
  s.dateiname = z.Text(4);
  s.pruefling = z.Text(5);
  s.seriennummer = z.Text(6);
  s.ort = z.Text(7);
  s.pruefer = z.Text(8);
  s.geaendert = z.Text(9);
  s.geaendertUtc = z.Text(10);
  s.klasse = z.Text(11);
  s.eichwert = z.Text(12);
  s.pruefart = z.Text(13);
  s.ergebnis = z.Text(14);
  return e;
}

// Parameters in the order they are named: $1, $2, …
class Parameter {
 public:
  std::string Neu(Sqlwert wert) {
    werte_.push_back(wert);
    return "$" + std::to_string(werte_.size());
  }
  std::span<const Sqlwert> Werte() const { return werte_; }

 private:
  std::vector<Sqlwert> werte_;
};

}  // namespace

std::int64_t Sqlzeile::Zahl(int spalte) const {
  const std::string text = Text(spalte);
  std::int64_t zahl = 0;
  std::from_chars(text.data(), text.data() + text.size(), zahl);
  return zahl;
}

SqlArchiv::SqlArchiv(std::unique_ptr<Verbindung> verbindung) : db_(std::move(verbindung)) {
  const int version = Version();
  if (version > kSchemaVersion)
    throw Sqlfehler{"Das Archiv hat die Schemaversion " + std::to_string(version) +
                    " eines neueren Programms; diese Version kennt nur " + std::to_string(kSchemaVersion) +
                    ". Es wird nicht verändert. Bitte das Programm aktualisieren."};
  if (version < kSchemaVersion) Einrichten();
}

std::string SqlArchiv::Beschreibung() const { return db_->Beschreibung(); }

int SqlArchiv::Version() {
  bool vorhanden = false;
  const char* frage = db_->Art() == Dialekt::sqlite
                          ? "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'archiv_schema'"
                          : "SELECT 1 FROM pg_catalog.pg_tables WHERE tablename = 'archiv_schema'"
                            " AND schemaname = current_schema()";
  db_->Ausfuehren(frage, {}, [&](const Sqlzeile&) { vorhanden = true; });
  if (!vorhanden) return 0;
  int version = 0;
  db_->Ausfuehren("SELECT max(version) FROM archiv_schema", {},
                  [&](const Sqlzeile& z) { version = static_cast<int>(z.Zahl(0)); });
  return version;
}

// Under the write lock the version is read again: another program may have brought it forward first.
void SqlArchiv::Einrichten() {
  db_->SchreibendBeginnen();
  try {
    // PostgreSQL takes no lock for a transaction of its own; two programs that find an empty database
    // at once must not both make the tables.
    if (db_->Art() == Dialekt::postgresql) db_->Ausfuehren("SELECT pg_advisory_xact_lock(4711001)");
    int version = Version();
    if (version == 0 && db_->Art() == Dialekt::sqlite) {
      bool fremd = false;
      db_->Ausfuehren("SELECT 1 FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'", {},
                      [&](const Sqlzeile&) { fremd = true; });
      if (fremd)
        throw Sqlfehler{"Die Datenbank enthält fremde Tabellen und ist kein Archiv dieses Programms; "
                        "sie wird nicht verändert."};
    }
    for (; version < kSchemaVersion; ++version)
      for (const std::string& sql : Schemaschritt(db_->Art(), version)) db_->Ausfuehren(sql);
    if (version > 1) {
      const std::int64_t v = version;
      db_->Ausfuehren("UPDATE archiv_schema SET version = $1", std::span<const Sqlwert>(std::array<Sqlwert, 1>{v}));
    }
    db_->Ausfuehren("COMMIT");
  } catch (...) {
    try {
      db_->Ausfuehren("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

template <typename F>
auto SqlArchiv::Versuchen(F&& schritt) -> Archivergebnis<decltype(schritt())> {
  try {
    return schritt();
  } catch (const Sqlfehler& fehler) {
    beschaedigt_ = beschaedigt_ || fehler.beschaedigt;
    return Archivfehler{fehler.grund};
  }
}

Archivergebnis<Ablage> SqlArchiv::Ablegen(const Archivsatz& satz) {
  if (beschaedigt_)
    return Archivfehler{"Das Archiv ist beschädigt und wird nicht mehr beschrieben: " + Beschreibung() + "."};
  return Versuchen([&]() -> Ablage {
    db_->SchreibendBeginnen();
    try {
      Ablage ablage;
      const std::string archiviert = Utc(std::time(nullptr));
      const std::string tag = satz.geaendert.substr(0, 10);
      const std::array<Sqlwert, 17> werte{
          std::string_view(satz.art == Satzart::bericht ? "bericht" : "reihe"), std::string_view(satz.sha256),
          Bytes{satz.inhalt}, std::string_view(satz.dateiname), std::string_view(satz.pruefling),
          std::string_view(satz.seriennummer), std::string_view(satz.ort), std::string_view(satz.pruefer),
          std::string_view(satz.geaendert), std::string_view(satz.geaendertUtc), std::string_view(tag),
          std::string_view(satz.klasse), std::string_view(satz.eichwert), std::string_view(satz.pruefart),
          std::string_view(satz.ergebnis), std::string_view(archiviert), std::string_view(satz.sha256)};
      db_->Ausfuehren(
          "INSERT INTO satz (art, sha256, inhalt, dateiname, pruefling, seriennummer, ort, pruefer, geaendert,"
          " geaendert_utc, geaendert_tag, klasse, eichwert, pruefart, ergebnis, archiviert)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16)"
          " ON CONFLICT (sha256) DO NOTHING RETURNING id",
          std::span(werte).first(16), [&](const Sqlzeile& z) {
            ablage.id = z.Zahl(0);
            ablage.neu = true;
          });
      if (!ablage.neu) {
        db_->Ausfuehren("SELECT id FROM satz WHERE sha256 = $1", std::span(werte).last(1),
                        [&](const Sqlzeile& z) { ablage.id = z.Zahl(0); });
      } else {
        for (std::size_t nr = 0; nr < satz.punkte.size(); ++nr) {
          const Punktkennzahlen& p = satz.punkte[nr];
          const std::array<Sqlwert, 11> punkt{
              ablage.id, static_cast<std::int64_t>(nr), std::string_view(p.bezeichnung),
              std::string_view(p.einheit), std::string_view(p.last), std::string_view(p.anzahl),
              std::string_view(p.mittelwert), std::string_view(p.abweichung),
              std::string_view(p.standardabweichung), std::string_view(p.standardabweichungProzentLast),
              std::string_view(p.urteil)};
          db_->Ausfuehren(
              "INSERT INTO punkt (satz_id, nr, bezeichnung, einheit, last, anzahl, mittelwert, abweichung,"
              " standardabweichung, standardabweichung_prozent_last, urteil)"
              " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
              punkt);
          for (std::size_t k = 0; k < p.kriterien.size(); ++k) {
            const Kriteriumsurteil& u = p.kriterien[k];
            const std::array<Sqlwert, 8> kriterium{
                ablage.id, static_cast<std::int64_t>(nr), static_cast<std::int64_t>(k),
                std::string_view(u.name), std::string_view(u.grenze), std::string_view(u.messwert),
                std::string_view(u.einheit), std::string_view(u.urteil)};
            db_->Ausfuehren(
                "INSERT INTO kriterium (satz_id, punkt_nr, nr, name, grenze, messwert, einheit, urteil)"
                " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
                kriterium);
          }
        }
      }
      db_->Ausfuehren("COMMIT");
      return ablage;
    } catch (...) {
      try {
        db_->Ausfuehren("ROLLBACK");
      } catch (...) {
      }
      throw;
    }
  });
}

Archivergebnis<std::vector<Archiveintrag>> SqlArchiv::Suchen(const Suche& suche, std::size_t ab,
                                                             std::size_t hoechstens) {
  return Versuchen([&] {
    Parameter p;
    std::string sql = std::string("SELECT ") + kUebersichtSpalten + " FROM satz WHERE 1 = 1";
    // Beyond every character that can follow the beginning (U+10FFFF, in byte order last).
    const std::string bisSeriennummer = suche.seriennummer + "\xF4\x8F\xBF\xBF";
    if (!suche.seriennummer.empty())
      sql += " AND seriennummer >= " + p.Neu(std::string_view(suche.seriennummer)) + " AND seriennummer < " +
             p.Neu(std::string_view(bisSeriennummer));
    const char* enthaelt = db_->Art() == Dialekt::sqlite ? "instr" : "strpos";
    for (const auto& [spalte, text] : {std::pair{"pruefling", &suche.pruefling}, std::pair{"pruefer", &suche.pruefer},
                                       std::pair{"ort", &suche.ort}})
      if (!text->empty())
        sql += std::string(" AND ") + enthaelt + "(" + spalte + ", " + p.Neu(std::string_view(*text)) + ") > 0";
    if (!suche.von.empty()) sql += " AND geaendert_tag >= " + p.Neu(std::string_view(suche.von));
    if (!suche.bis.empty()) sql += " AND geaendert_tag <= " + p.Neu(std::string_view(suche.bis));
    if (suche.bestanden)
      sql += " AND ergebnis = " + p.Neu(*suche.bestanden ? kErgebnisBestanden : kErgebnisNichtBestanden);
    sql += " ORDER BY geaendert_utc DESC, id DESC LIMIT " + p.Neu(static_cast<std::int64_t>(hoechstens)) +
           " OFFSET " + p.Neu(static_cast<std::int64_t>(ab));
    std::vector<Archiveintrag> treffer;
    db_->Ausfuehren(sql, p.Werte(), [&](const Sqlzeile& z) { treffer.push_back(Uebersicht(z)); });
    if (suche.mitKennzahlen)
      for (Archiveintrag& e : treffer) e.satz.punkte = Punkte(e.id);
    return treffer;
  });
}

std::vector<Punktkennzahlen> SqlArchiv::Punkte(std::int64_t id) {
  std::vector<Punktkennzahlen> punkte;
  const std::array<Sqlwert, 1> werte{id};
  db_->Ausfuehren(
      "SELECT bezeichnung, einheit, last, anzahl, mittelwert, abweichung, standardabweichung,"
      " standardabweichung_prozent_last, urteil FROM punkt WHERE satz_id = $1 ORDER BY nr",
      werte, [&](const Sqlzeile& z) {
        punkte.push_back({z.Text(0), z.Text(1), z.Text(2), z.Text(3), z.Text(4), z.Text(5), z.Text(6), z.Text(7),
                          z.Text(8), {}});
      });
  db_->Ausfuehren(
      "SELECT punkt_nr, name, grenze, messwert, einheit, urteil FROM kriterium WHERE satz_id = $1"
      " ORDER BY punkt_nr, nr",
      werte, [&](const Sqlzeile& z) {
        const auto nr = static_cast<std::size_t>(z.Zahl(0));
        if (nr < punkte.size()) punkte[nr].kriterien.push_back({z.Text(1), z.Text(2), z.Text(3), z.Text(4), z.Text(5)});
      });
  return punkte;
}

Archivergebnis<std::optional<Archiveintrag>> SqlArchiv::Holen(std::int64_t id) {
  return Versuchen([&] {
    std::optional<Archiveintrag> eintrag;
    const std::array<Sqlwert, 1> werte{id};
    db_->Ausfuehren(std::string("SELECT ") + kUebersichtSpalten + ", inhalt FROM satz WHERE id = $1", werte,
                    [&](const Sqlzeile& z) {
                      eintrag = Uebersicht(z);
                      eintrag->satz.inhalt = z.Binaer(15);
                    });
    if (eintrag) eintrag->satz.punkte = Punkte(id);
    return eintrag;
  });
}

Archivergebnis<std::vector<Verlaufspunkt>> SqlArchiv::Verlauf(const std::string& seriennummer) {
  return Versuchen([&] {
    std::vector<Verlaufspunkt> verlauf;
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> stelle;
    const std::array<Sqlwert, 1> werte{std::string_view(seriennummer)};
    db_->Ausfuehren(
        "SELECT s.id, s.geaendert, s.klasse, s.eichwert, s.pruefart, p.nr, p.bezeichnung, p.einheit, p.last,"
        " p.anzahl, p.mittelwert, p.abweichung, p.standardabweichung, p.standardabweichung_prozent_last, p.urteil"
        " FROM satz s JOIN punkt p ON p.satz_id = s.id WHERE s.seriennummer = $1"
        " ORDER BY s.geaendert_utc, s.id, p.nr",
        werte, [&](const Sqlzeile& z) {
          stelle[{z.Zahl(0), z.Zahl(5)}] = verlauf.size();
          verlauf.push_back({z.Zahl(0), z.Text(1), z.Text(2), z.Text(3), z.Text(4),
                             {z.Text(6), z.Text(7), z.Text(8), z.Text(9), z.Text(10), z.Text(11), z.Text(12),
                              z.Text(13), z.Text(14), {}}});
        });
    db_->Ausfuehren(
        "SELECT k.satz_id, k.punkt_nr, k.name, k.grenze, k.messwert, k.einheit, k.urteil"
        " FROM kriterium k JOIN satz s ON s.id = k.satz_id WHERE s.seriennummer = $1"
        " ORDER BY k.satz_id, k.punkt_nr, k.nr",
        werte, [&](const Sqlzeile& z) {
          const auto gefunden = stelle.find({z.Zahl(0), z.Zahl(1)});
          if (gefunden != stelle.end())
            verlauf[gefunden->second].punkt.kriterien.push_back({z.Text(2), z.Text(3), z.Text(4), z.Text(5), z.Text(6)});
        });
    return verlauf;
  });
}

// In steps of a few hundred records by id, so that neither engine holds all bytes at once.
Archivergebnis<Pruefbefund> SqlArchiv::Pruefen() {
  return Versuchen([&] {
    Pruefbefund befund;
    std::int64_t nach = 0;
    for (bool weiter = true; weiter;) {
      weiter = false;
      const std::array<Sqlwert, 1> werte{nach};
      db_->Ausfuehren("SELECT id, sha256, inhalt FROM satz WHERE id > $1 ORDER BY id LIMIT 256", werte,
                      [&](const Sqlzeile& z) {
                        nach = z.Zahl(0);
                        weiter = true;
                        ++befund.geprueft;
                        if (Sha256(z.Binaer(2)) != z.Text(1)) befund.beschaedigt.push_back(nach);
                      });
    }
    return befund;
  });
}
