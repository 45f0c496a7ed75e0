#include "archiv/SqlArchiv.h"

#include <array>
#include <charconv>
#include <ctime>
#include <map>
#include <utility>

#include "archiv/Kette.h"
#include "archiv/Nachrechnen.h"
#include "archiv/Schema.h"
#include "dateien/Pruefsumme.h"
#include "dateien/Zitat.h"

namespace {

// The record's number first; the row's own key (for its figures) last.
constexpr const char* kUebersichtSpalten =
    "nr, archiviert, art, sha256, dateiname, pruefling, seriennummer, ort, pruefer, geaendert, geaendert_utc,"
    " klasse, eichwert, pruefart, ergebnis, id";
constexpr int kZeilenschluessel = 15;

// Writers of a PostgreSQL archive take this lock for the transaction that makes the schema or puts a
// record in, so that two of them never make the same tables or fork the chain.
constexpr const char* kSchemasperre = "SELECT pg_advisory_xact_lock(4711001)";
constexpr const char* kKettensperre = "SELECT pg_advisory_xact_lock(4711002)";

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

// The least text that sorts after every text beginning with `anfang`, in byte order: the beginning
// with its last character counted up (U+10FFFF carries over to the one before it) and nothing after
// it; empty when there is none. Still valid UTF-8, which PostgreSQL asks of a text; a byte that is no
// UTF-8 is counted up as a byte.
std::string NaechsterAnfang(std::string anfang) {
  while (!anfang.empty()) {
    std::size_t anfangDesZeichens = anfang.size() - 1;
    while (anfangDesZeichens > 0 && (static_cast<unsigned char>(anfang[anfangDesZeichens]) & 0xC0) == 0x80)
      --anfangDesZeichens;
    const std::string_view zeichen = std::string_view(anfang).substr(anfangDesZeichens);
    char32_t c = 0;
    if (Utf8Folge(zeichen, &c) != zeichen.size()) {
      const auto letztes = static_cast<unsigned char>(anfang.back());
      anfang.pop_back();
      if (letztes == 0xFF) continue;
      return anfang + static_cast<char>(letztes + 1);
    }
    anfang.resize(anfangDesZeichens);
    if (c == 0x10FFFF) continue;
    c = c == 0xD7FF ? 0xE000 : c + 1;  // past the surrogates, which UTF-8 has not
    if (c < 0x80) {
      anfang += static_cast<char>(c);
    } else if (c < 0x800) {
      anfang += static_cast<char>(0xC0 | c >> 6);
      anfang += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      anfang += static_cast<char>(0xE0 | c >> 12);
      anfang += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      anfang += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      anfang += static_cast<char>(0xF0 | c >> 18);
      anfang += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      anfang += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      anfang += static_cast<char>(0x80 | (c & 0x3F));
    }
    return anfang;
  }
  return {};
}

}  // namespace

std::int64_t Sqlzeile::Zahl(int spalte) const {
  const std::string text = Text(spalte);
  std::int64_t zahl = 0;
  std::from_chars(text.data(), text.data() + text.size(), zahl);
  return zahl;
}

namespace {

// Runs `schritt` in a transaction that writes, rolled back when it throws.
template <typename F>
auto Schreibend(Verbindung& db, F&& schritt) {
  db.SchreibendBeginnen();
  try {
    auto ergebnis = schritt();
    db.Ausfuehren("COMMIT");
    return ergebnis;
  } catch (...) {
    try {
      db.Ausfuehren("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

std::string Anzahl(std::size_t n, const char* eins, const char* mehr) {
  return std::to_string(n) + " " + (n == 1 ? eins : mehr);
}

}  // namespace

SqlArchiv::SqlArchiv(std::unique_ptr<Verbindung> verbindung, Zugriff zugriff, bool neu)
    : db_(std::move(verbindung)) {
  const int version = Version();
  if (version > kSchemaVersion)
    throw Sqlfehler{"Das Archiv hat die Schemaversion " + std::to_string(version) +
                    " eines neueren Programms; diese Version kennt nur " + std::to_string(kSchemaVersion) +
                    ". Es wird nicht verändert. Bitte das Programm aktualisieren."};
  if (version == 0 && !neu && db_->Art() == Dialekt::sqlite)
    throw Sqlfehler{db_->Beschreibung() + " ist eine SQLite-Datenbank, aber kein Archiv dieses Programms; "
                    "sie wird nicht verändert."};
  if (version < kSchemaVersion) {
    if (zugriff == Zugriff::lesen) throw Umstellungsbedarf{};
    Einrichten();
  }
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
  Schreibend(*db_, [&] {
    // PostgreSQL takes no lock for a transaction of its own; two programs that find an empty database
    // at once must not both make the tables.
    if (db_->Art() == Dialekt::postgresql) db_->Ausfuehren(kSchemasperre);
    int version = Version();
    const int vorher = version;
    for (; version < kSchemaVersion; ++version) {
      for (const std::string& sql : Schemaschritt(db_->Art(), version)) db_->Ausfuehren(sql);
      if (version == 1) KetteBilden();
    }
    const std::int64_t v = version;
    db_->Ausfuehren("UPDATE archiv_schema SET version = $1", std::span<const Sqlwert>(std::array<Sqlwert, 1>{v}));
    if (vorher == 0) umstellung_.clear();  // a new archive: nothing was there to bring forward
    return 0;
  });
}

// The records present before the ledger, numbered in the order they were put in (their row key).
void SqlArchiv::KetteBilden() {
  std::vector<Archiveintrag> saetze;
  std::vector<std::int64_t> schluessel;
  db_->Ausfuehren(std::string("SELECT ") + kUebersichtSpalten + " FROM satz ORDER BY id", {},
                  [&](const Sqlzeile& z) {
                    saetze.push_back(Uebersicht(z));
                    schluessel.push_back(z.Zahl(kZeilenschluessel));
                  });
  std::string kette;
  bool umnummeriert = false;
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    Archiveintrag& e = saetze[i];
    e.satz.punkte = Punkte(schluessel[i]);
    const auto nr = static_cast<std::int64_t>(i + 1);
    umnummeriert = umnummeriert || nr != schluessel[i];
    kette = Kettenglied(kette, nr, e.satz, e.archiviert);
    const std::array<Sqlwert, 3> werte{nr, std::string_view(kette), schluessel[i]};
    db_->Ausfuehren("UPDATE satz SET nr = $1, kette = $2 WHERE id = $3", werte);
  }
  umstellung_ = "Das Archiv ist auf Schemaversion 2 umgestellt: Jeder Datensatz hat nun eine Nummer ohne Lücken "
                "und einen Kettenhash über seinen Inhalt und seinen Vorgänger. Die Kette ist einmal über " +
                Anzahl(saetze.size(), "vorhandenen Datensatz", "vorhandene Datensätze") +
                " gebildet, in der Reihenfolge ihres Ablegens";
  if (!saetze.empty())
    umstellung_ += "; Kopf der Kette: Nr. " + std::to_string(saetze.size()) + ", " + kette;
  umstellung_ += ".";
  if (umnummeriert)
    umstellung_ += " Die bisherigen Nummern hatten Lücken; die Datensätze sind neu gezählt (liste zeigt die neuen).";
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

Kettenkopf SqlArchiv::KopfLesen() {
  Kettenkopf kopf;
  db_->Ausfuehren("SELECT nr, kette FROM satz WHERE nr = (SELECT max(nr) FROM satz)", {},
                  [&](const Sqlzeile& z) { kopf = {z.Zahl(0), z.Text(1)}; });
  return kopf;
}

Archivergebnis<Kettenkopf> SqlArchiv::Kopf() {
  return Versuchen([&] { return KopfLesen(); });
}

// The number and the chain hash are made under the writers' lock, in the transaction that puts the
// record in: the chain has one order, and a record that is not in leaves no number used up.
Archivergebnis<Ablage> SqlArchiv::Ablegen(const Archivsatz& satz) {
  if (beschaedigt_)
    return Archivfehler{"Das Archiv ist beschädigt und wird nicht mehr beschrieben: " + Beschreibung() + "."};
  return Versuchen([&] {
    return Schreibend(*db_, [&] {
      if (db_->Art() == Dialekt::postgresql) db_->Ausfuehren(kKettensperre);
      Ablage ablage;
      const std::array<Sqlwert, 1> hash{std::string_view(satz.sha256)};
      bool schonDa = false;
      db_->Ausfuehren("SELECT nr FROM satz WHERE sha256 = $1", hash, [&](const Sqlzeile& z) {
        ablage.id = z.Zahl(0);
        schonDa = true;
      });
      if (schonDa) return ablage;
      const Kettenkopf kopf = KopfLesen();
      ablage.id = kopf.nr + 1;
      ablage.neu = true;
      const std::string archiviert = Utc(std::time(nullptr));
      const std::string kette = Kettenglied(kopf.kette, ablage.id, satz, archiviert);
      const std::string tag = satz.geaendert.substr(0, 10);
      const std::array<Sqlwert, 18> werte{
          std::string_view(satz.art == Satzart::bericht ? "bericht" : "reihe"), std::string_view(satz.sha256),
          Bytes{satz.inhalt}, std::string_view(satz.dateiname), std::string_view(satz.pruefling),
          std::string_view(satz.seriennummer), std::string_view(satz.ort), std::string_view(satz.pruefer),
          std::string_view(satz.geaendert), std::string_view(satz.geaendertUtc), std::string_view(tag),
          std::string_view(satz.klasse), std::string_view(satz.eichwert), std::string_view(satz.pruefart),
          std::string_view(satz.ergebnis), std::string_view(archiviert), ablage.id, std::string_view(kette)};
      std::int64_t zeile = 0;
      db_->Ausfuehren(
          "INSERT INTO satz (art, sha256, inhalt, dateiname, pruefling, seriennummer, ort, pruefer, geaendert,"
          " geaendert_utc, geaendert_tag, klasse, eichwert, pruefart, ergebnis, archiviert, nr, kette)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18) RETURNING id",
          werte, [&](const Sqlzeile& z) { zeile = z.Zahl(0); });
      for (std::size_t nr = 0; nr < satz.punkte.size(); ++nr) {
        const Punktkennzahlen& p = satz.punkte[nr];
        const std::array<Sqlwert, 11> punkt{
            zeile, static_cast<std::int64_t>(nr), std::string_view(p.bezeichnung),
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
              zeile, static_cast<std::int64_t>(nr), static_cast<std::int64_t>(k),
              std::string_view(u.name), std::string_view(u.grenze), std::string_view(u.messwert),
              std::string_view(u.einheit), std::string_view(u.urteil)};
          db_->Ausfuehren(
              "INSERT INTO kriterium (satz_id, punkt_nr, nr, name, grenze, messwert, einheit, urteil)"
              " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
              kriterium);
        }
      }
      return ablage;
    });
  });
}

Archivergebnis<std::vector<Archiveintrag>> SqlArchiv::Suchen(const Suche& suche, std::size_t hoechstens) {
  return Versuchen([&] {
    Parameter p;
    std::string sql = std::string("SELECT ") + kUebersichtSpalten + " FROM satz WHERE nr IS NOT NULL";
    // The beginning as a range of bytes: up to the first text that no longer begins so.
    const std::string bisSeriennummer = NaechsterAnfang(suche.seriennummer);
    if (!suche.seriennummer.empty()) {
      sql += " AND seriennummer >= " + p.Neu(std::string_view(suche.seriennummer));
      if (!bisSeriennummer.empty()) sql += " AND seriennummer < " + p.Neu(std::string_view(bisSeriennummer));
    }
    const char* enthaelt = db_->Art() == Dialekt::sqlite ? "instr" : "strpos";
    for (const auto& [spalte, text] : {std::pair{"pruefling", &suche.pruefling}, std::pair{"pruefer", &suche.pruefer},
                                       std::pair{"ort", &suche.ort}})
      if (!text->empty())
        sql += std::string(" AND ") + enthaelt + "(" + spalte + ", " + p.Neu(std::string_view(*text)) + ") > 0";
    if (!suche.von.empty()) sql += " AND geaendert_tag >= " + p.Neu(std::string_view(suche.von));
    if (!suche.bis.empty()) sql += " AND geaendert_tag <= " + p.Neu(std::string_view(suche.bis));
    if (suche.bestanden)
      sql += " AND ergebnis = " + p.Neu(*suche.bestanden ? kErgebnisBestanden : kErgebnisNichtBestanden);
    if (suche.nach) {
      const std::string zeit = p.Neu(std::string_view(suche.nach->geaendertUtc));
      sql += " AND (geaendert_utc < " + zeit + " OR (geaendert_utc = " + zeit +
             " AND nr < " + p.Neu(suche.nach->nr) + "))";
    }
    sql += " ORDER BY geaendert_utc DESC, nr DESC LIMIT " + p.Neu(static_cast<std::int64_t>(hoechstens));
    std::vector<Archiveintrag> treffer;
    std::vector<std::int64_t> schluessel;
    db_->Ausfuehren(sql, p.Werte(), [&](const Sqlzeile& z) {
      treffer.push_back(Uebersicht(z));
      schluessel.push_back(z.Zahl(kZeilenschluessel));
    });
    if (suche.mitKennzahlen)
      for (std::size_t i = 0; i < treffer.size(); ++i) treffer[i].satz.punkte = Punkte(schluessel[i]);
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
  auto geholt = Versuchen([&] {
    std::optional<Archiveintrag> eintrag;
    std::int64_t zeile = 0;
    const std::array<Sqlwert, 1> werte{id};
    db_->Ausfuehren(std::string("SELECT ") + kUebersichtSpalten + ", inhalt FROM satz WHERE nr = $1", werte,
                    [&](const Sqlzeile& z) {
                      eintrag = Uebersicht(z);
                      zeile = z.Zahl(kZeilenschluessel);
                      eintrag->satz.inhalt = z.Binaer(kZeilenschluessel + 1);
                    });
    if (eintrag) eintrag->satz.punkte = Punkte(zeile);
    return eintrag;
  });
  if (auto* eintrag = std::get_if<std::optional<Archiveintrag>>(&geholt);
      eintrag && *eintrag && Sha256((*eintrag)->satz.inhalt) != (*eintrag)->satz.sha256)
    return Archivfehler{"Der Datensatz Nr. " + std::to_string(id) +
                            " ist beschädigt: seine Bytes passen nicht mehr zu ihrer SHA-256. Sie werden nicht "
                            "ausgegeben; messreihe-archiv pruefen nennt alle beschädigten Datensätze.",
                        true};
  return geholt;
}

Archivergebnis<std::vector<Verlaufspunkt>> SqlArchiv::Verlauf(const std::string& seriennummer) {
  return Versuchen([&] {
    std::vector<Verlaufspunkt> verlauf;
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> stelle;
    const std::array<Sqlwert, 1> werte{std::string_view(seriennummer)};
    db_->Ausfuehren(
        "SELECT s.id, s.geaendert, s.klasse, s.eichwert, s.pruefart, p.nr, p.bezeichnung, p.einheit, p.last,"
        " p.anzahl, p.mittelwert, p.abweichung, p.standardabweichung, p.standardabweichung_prozent_last, p.urteil,"
        " s.nr FROM satz s JOIN punkt p ON p.satz_id = s.id WHERE s.seriennummer = $1 AND s.nr IS NOT NULL"
        " ORDER BY s.geaendert_utc, s.id, p.nr",
        werte, [&](const Sqlzeile& z) {
          stelle[{z.Zahl(0), z.Zahl(5)}] = verlauf.size();
          verlauf.push_back({z.Zahl(15), z.Text(1), z.Text(2), z.Text(3), z.Text(4),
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

// In steps of a few hundred records by number, so that neither engine holds all bytes at once. Each
// record is checked against its predecessor as stored, so one changed record is named once and the
// records after it are still checked.
Archivergebnis<Pruefbefund> SqlArchiv::Pruefen() {
  return Versuchen([&] {
    if (db_->Art() == Dialekt::sqlite) {
      std::string struktur;
      db_->Ausfuehren("PRAGMA quick_check(1)", {}, [&](const Sqlzeile& z) { struktur = z.Text(0); });
      if (struktur != "ok")
        throw Sqlfehler{"Das " + Beschreibung() + " ist beschädigt; es wird nicht beschrieben. (SQLite: " + struktur + ")",
                        true};
    }
    Pruefbefund befund;
    const auto mangel = [&](std::int64_t nr, std::string was) { befund.maengel.push_back({nr, std::move(was)}); };
    std::string vorher;
    std::int64_t nach = 0;
    for (bool weiter = true; weiter;) {
      weiter = false;
      std::vector<std::pair<Archiveintrag, std::int64_t>> stueck;
      std::vector<std::string> tage, ketten;
      const std::array<Sqlwert, 1> werte{nach};
      db_->Ausfuehren(std::string("SELECT ") + kUebersichtSpalten +
                          ", inhalt, kette, geaendert_tag FROM satz WHERE nr > $1 ORDER BY nr LIMIT 256",
                      werte, [&](const Sqlzeile& z) {
                        Archiveintrag e = Uebersicht(z);
                        e.satz.inhalt = z.Binaer(kZeilenschluessel + 1);
                        ketten.push_back(z.Text(kZeilenschluessel + 2));
                        tage.push_back(z.Text(kZeilenschluessel + 3));
                        stueck.emplace_back(std::move(e), z.Zahl(kZeilenschluessel));
                      });
      for (std::size_t i = 0; i < stueck.size(); ++i) {
        auto& [e, zeile] = stueck[i];
        weiter = true;
        ++befund.geprueft;
        const std::string nr = "Nr. " + std::to_string(e.id);
        e.satz.punkte = Punkte(zeile);
        if (e.id > nach + 1) {
          mangel(nach + 1, (e.id == nach + 2 ? "Nr. " + std::to_string(nach + 1) + " fehlt"
                                             : "Nr. " + std::to_string(nach + 1) + " bis " + std::to_string(e.id - 1) +
                                                   " fehlen") +
                               ": aus dem Archiv entfernt (die Kette hat eine Lücke)");
        } else if (Kettenglied(vorher, e.id, e.satz, e.archiviert) != ketten[i]) {
          mangel(e.id, nr + ": die Kette bricht hier: der Datensatz wurde nach dem Ablegen verändert oder an den "
                            "Programmen vorbei eingefügt");
        }
        // Bytes that are not what was put in tell nothing of the fields made from them.
        const bool beschaedigt = Sha256(e.satz.inhalt) != e.satz.sha256;
        if (beschaedigt) mangel(e.id, nr + ": beschädigt, die Bytes passen nicht mehr zu ihrer SHA-256");
        const auto felder = beschaedigt ? std::vector<std::string>() : AbweichendeFelder(e.satz, tage[i]);
        if (!felder.empty()) {
          std::string liste;
          for (const std::string& f : felder) liste += (liste.empty() ? "" : ", ") + f;
          mangel(e.id, nr + ": passt nicht zu seinen eigenen Bytes: " + liste);
        }
        vorher = ketten[i];
        nach = e.id;
        befund.kopf = {e.id, ketten[i]};
      }
    }
    db_->Ausfuehren("SELECT id, sha256 FROM satz WHERE nr IS NULL ORDER BY id", {}, [&](const Sqlzeile& z) {
      ++befund.geprueft;
      mangel(0, "Ein Datensatz ohne Nummer (Zeile " + z.Text(0) + ", SHA-256 " + z.Text(1).substr(0, 16) +
                    "…): an den Programmen vorbei eingefügt");
    });
    db_->Ausfuehren(
        "SELECT DISTINCT satz_id FROM punkt WHERE satz_id NOT IN (SELECT id FROM satz) UNION"
        " SELECT DISTINCT satz_id FROM kriterium WHERE satz_id NOT IN (SELECT id FROM satz) ORDER BY 1",
        {}, [&](const Sqlzeile& z) {
          mangel(0, "Kennzahlen ohne ihren Datensatz (Zeile " + z.Text(0) + "): der Datensatz wurde entfernt");
        });
    return befund;
  });
}
