#include "archiv/SqliteVerbindung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "archiv/Libsqlite.h"

namespace {

// Serves both as SQLite's wait for a lock within one call and as the deadline for repeated
// opening. The deadline is checked only after a failed attempt, so opening can take longer than
// this.
constexpr int kWartezeitMs = 10'000;

const Libsqlite& Sqlite() { return LibsqliteGeladen(); }

constexpr std::string_view kKopf{"SQLite format 3\0", 16};

std::string Grund(int code, const std::string& pfad, const char* meldung, int systemfehler) {
  const std::string datei = "Das Archiv „" + pfad + "“ ";
  std::string grund;
  switch (code & 0xFF) {
    case SQLITE_CORRUPT: grund = datei + "ist beschädigt; es wird nicht beschrieben."; break;
    case SQLITE_NOTADB: grund = datei + "ist keine Archivdatenbank; es wird nicht beschrieben."; break;
    case SQLITE_READONLY: grund = datei + "ist schreibgeschützt; es kann nur gelesen werden."; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: grund = datei + "ist zu lange von einem anderen Programm gesperrt."; break;
    case SQLITE_FULL: grund = "Auf dem Datenträger ist kein Platz mehr: das Archiv „" + pfad + "“ kann nichts aufnehmen."; break;
    case SQLITE_CANTOPEN: grund = datei + "kann nicht geöffnet werden."; break;
    case SQLITE_PERM:
    case SQLITE_AUTH: grund = datei + "darf nicht beschrieben werden."; break;
    case SQLITE_IOERR:
      grund = systemfehler == ENOSPC
                  ? "Auf dem Datenträger ist kein Platz mehr: das Archiv „" + pfad + "“ kann nichts aufnehmen."
                  : "Das Archiv „" + pfad + "“ kann nicht gelesen oder geschrieben werden.";
      break;
    default: grund = "Das Archiv „" + pfad + "“ meldet einen Fehler."; break;
  }
  return grund + " (SQLite: " + meldung + ")";
}

bool Beschaedigt(int code) { return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB; }
bool Gesperrt(int code) { return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED; }

// A view of the statement's current row, not a copy: it holds good only while the caller's
// function runs, since the next step replaces the values.
class Zeile : public Sqlzeile {
 public:
  explicit Zeile(sqlite3_stmt* s) : s_(s) {}
  std::string Text(int spalte) const override {
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count. Taking the length from SQLite keeps embedded zero bytes; NULL becomes an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(Sqlite().column_text(s_, spalte));
    return text ? std::string(text, static_cast<std::size_t>(Sqlite().column_bytes(s_, spalte)))
                : std::string();
  }
  std::string Binaer(int spalte) const override {
    const auto* daten = static_cast<const char*>(Sqlite().column_blob(s_, spalte));
    return daten ? std::string(daten, static_cast<std::size_t>(Sqlite().column_bytes(s_, spalte)))
                 : std::string();
  }

 private:
  sqlite3_stmt* s_;
};

// "$7" becomes "?7": SQLite's numbered parameter.
std::string Nummeriert(std::string_view sql) {
  std::string text(sql);
  // Only the dollar sign is exchanged, so "$10" becomes "?10" with its digits intact. Quotes are
  // not recognised: a dollar sign before a digit inside a literal would be changed too.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '$' && text[i + 1] >= '0' && text[i + 1] <= '9') text[i] = '?';
  return text;
}

class SqliteVerbindung : public Verbindung {
 public:
  SqliteVerbindung(sqlite3* db, std::string pfad) : db_(db), pfad_(std::move(pfad)) {}
  ~SqliteVerbindung() override {
    // Statements go before their connection; close_v2 would otherwise keep the connection alive
    // until the last of them is finalized.
    for (auto& [sql, s] : anweisungen_) Sqlite().finalize(s);
    Sqlite().close_v2(db_);
  }

  Dialekt Art() const override { return Dialekt::sqlite; }
  std::string Beschreibung() const override { return "SQLite-Archiv " + pfad_; }

  void Ausfuehren(std::string_view sql, std::span<const Sqlwert> werte,
                  const std::function<void(const Sqlzeile&)>& zeile) override {
    sqlite3_stmt* s = Anweisung(sql);
    // The statement may come from the cache, still standing on a row if an earlier caller's
    // function threw. SQLite refuses to bind until it is reset, and old values would stay bound
    // without the clearing. For the same reason a row function must not run the same SQL text
    // again: it would reset the statement being read.
    Sqlite().reset(s);
    Sqlite().clear_bindings(s);
    for (std::size_t i = 0; i < werte.size(); ++i) {
      // SQLite counts parameters from 1, so werte[0] fills "$1". SQLITE_STATIC below means nothing
      // is copied: the caller's bytes must stay in place until the last step.
      const int n = static_cast<int>(i + 1);
      int code = SQLITE_OK;
      if (const auto* zahl = std::get_if<std::int64_t>(&werte[i]))
        code = Sqlite().bind_int64(s, n, *zahl);
      else if (const auto* text = std::get_if<std::string_view>(&werte[i]))
        code = Sqlite().bind_text64(s, n, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
      else {
        const auto& bytes = std::get<Bytes>(werte[i]).daten;
        // A null pointer would bind NULL; the non-null "" with length 0 binds an empty blob
        // instead.
        code = Sqlite().bind_blob64(s, n, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
      }
      if (code != SQLITE_OK) Fehler(code);
    }
    const Zeile ansicht(s);
    for (;;) {
      const int code = Sqlite().step(s);
      if (code == SQLITE_DONE) break;
      if (code != SQLITE_ROW) {
        Sqlite().reset(s);
        Fehler(code);
      }
      if (zeile) zeile(ansicht);
    }
    Sqlite().reset(s);
  }

  // Takes the write lock at the start, where the busy timeout applies. A transaction that began by
  // reading could be refused at its first write without any waiting.
  void SchreibendBeginnen() override { Ausfuehren("BEGIN IMMEDIATE", {}, {}); }

  [[noreturn]] void Fehler(int code) const {
    throw Sqlfehler{Grund(code, pfad_, Sqlite().errmsg(db_), Sqlite().system_errno(db_)), Beschaedigt(code),
                    Gesperrt(code)};
  }

 private:
  sqlite3_stmt* Anweisung(std::string_view sql) {
    // The key is the text as the caller wrote it, before renumbering. Each distinct text stays
    // prepared until the connection closes, so values belong in parameters, not in the SQL. A
    // statement that fails to prepare is not kept.
    const std::string text(sql);
    if (const auto gefunden = anweisungen_.find(text); gefunden != anweisungen_.end()) return gefunden->second;
    sqlite3_stmt* s = nullptr;
    const std::string nummeriert = Nummeriert(sql);
    const int code = Sqlite().prepare_v3(db_, nummeriert.c_str(), static_cast<int>(nummeriert.size()),
                                         SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (code != SQLITE_OK) Fehler(code);
    anweisungen_.emplace(text, s);
    return s;
  }

  sqlite3* db_;
  std::string pfad_;
  std::map<std::string, sqlite3_stmt*> anweisungen_;
};

// The file as an SQLite URI (for its query options): characters that a URI gives a meaning escaped.
std::string Uri(const std::string& pfad, const char* optionen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : pfad) {
    // Bytes outside printable ASCII are escaped one by one: "a b?" becomes "a%20b%3F", and "ä" in
    // UTF-8 becomes "%C3%A4". The unsigned type keeps the index into kHex from going negative.
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + optionen;
}

std::unique_ptr<Verbindung> Verbinden(const std::string& pfad, const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int code =
      Sqlite().open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    Sqlfehler f{Grund(code, pfad, db ? Sqlite().errmsg(db) : Sqlite().errstr(code), db ? Sqlite().system_errno(db) : 0),
                Beschaedigt(code)};
    Sqlite().close_v2(db);
    throw f;
  }
  Sqlite().busy_timeout(db, kWartezeitMs);
  Sqlite().extended_result_codes(db, 1);
  return std::make_unique<SqliteVerbindung>(db, pfad);
}

// Structural damage shows before anything is written (and in the archive's check, which also checks
// the bytes of each record against their SHA-256); reading pays only for the pages it reads.
void Untersuchen(Verbindung& verbindung, const std::string& pfad) {
  // The check stops at its first finding and answers "ok" when there is none; no answer at all
  // also counts as damage.
  std::string befund;
  verbindung.Ausfuehren("PRAGMA quick_check(1)", {}, [&](const Sqlzeile& z) { befund = z.Text(0); });
  if (befund != "ok")
    throw Sqlfehler{"Das Archiv „" + pfad + "“ ist beschädigt; es wird nicht beschrieben. (SQLite: " + befund + ")",
                    true};
}

// What lies where an archive is expected must be an SQLite database before anything opens it: a
// file of 0 bytes, a folder or a file of anything else is no archive and stays as it is.
void Vorpruefen(const std::string& pfad) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0)
    throw Sqlfehler{"Das Archiv „" + pfad + "“ kann nicht geöffnet werden: " + std::strerror(errno) + "."};
  if (!S_ISREG(info.st_mode))
    throw Sqlfehler{"„" + pfad + "“ ist keine Datei und kein Archiv; es wird nicht beschrieben.", true};
  if (info.st_size == 0)
    throw Sqlfehler{"Die Datei „" + pfad + "“ ist leer (0 Bytes) und kein Archiv; sie wird nicht beschrieben. "
                    "Ein neues Archiv entsteht nur, wo noch keine Datei liegt.",
                    true};
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;  // SQLite says why it cannot read it
  unsigned char kopf[100] = {};
  const ssize_t gelesen = ::read(fd, kopf, sizeof kopf);
  ::close(fd);
  if (gelesen != static_cast<ssize_t>(sizeof kopf) ||
      std::string_view(reinterpret_cast<const char*>(kopf), kKopf.size()) != kKopf)
    throw Sqlfehler{"Die Datei „" + pfad + "“ ist keine Archivdatenbank; sie wird nicht beschrieben.", true};
  // A file cut short: the header names more pages than the file holds (where the count is valid,
  // its change counter matching). What is damaged inside is found by pruefen and before a write.
  const auto zahl = [&kopf](int stelle) {
    return std::uint32_t{kopf[stelle]} << 24 | std::uint32_t{kopf[stelle + 1]} << 16 |
           std::uint32_t{kopf[stelle + 2]} << 8 | kopf[stelle + 3];
  };
  const std::uint64_t seite = kopf[16] == 0 && kopf[17] == 1 ? 65536 : (kopf[16] << 8 | kopf[17]);
  if (zahl(92) == zahl(24) && static_cast<std::uint64_t>(info.st_size) < zahl(28) * seite)
    throw Sqlfehler{"Das Archiv „" + pfad + "“ ist beschädigt (abgeschnitten); es wird nicht beschrieben.", true};
}

// `neu`: the file that becomes a new archive, turned to WAL once; an archive made so is WAL already,
// and a file that is none is not changed before it is refused.
std::unique_ptr<Verbindung> Schreibend(const std::string& pfad, const std::string& name, bool neu) {
  // SQLite refuses some locks without waiting (where each program would wait for the other, as while
  // another one recovers the log), so opening is tried again within the wait time.
  const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWartezeitMs);
  for (;;) {
    try {
      auto verbindung = Verbinden(pfad, name, SQLITE_OPEN_READWRITE);
      Untersuchen(*verbindung, pfad);
      if (neu) verbindung->Ausfuehren("PRAGMA journal_mode = WAL");
      verbindung->Ausfuehren("PRAGMA synchronous = FULL");
      verbindung->Ausfuehren("PRAGMA foreign_keys = ON");
      return verbindung;
    } catch (const Sqlfehler& f) {
      if (!f.gesperrt || std::chrono::steady_clock::now() >= bis) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Reading the first page needs the log's shared memory: where it cannot be had, this fails at once.
void Anfassen(Verbindung& verbindung) { verbindung.Ausfuehren("SELECT count(*) FROM sqlite_master"); }

// A file that cannot change while it is read: nothing is made beside it.
std::unique_ptr<Verbindung> Unveraenderlich(const std::string& pfad) {
  auto verbindung = Verbinden(pfad, Uri(pfad, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  Anfassen(*verbindung);
  return verbindung;
}

}  // namespace

std::unique_ptr<Verbindung> SqliteOeffnen(const std::string& pfad, bool nurLesen) {
  namespace fs = std::filesystem;
  Vorpruefen(pfad);
  std::error_code fehler;
  const bool schreibbar = ::access(pfad.c_str(), W_OK) == 0;
  if (schreibbar && !nurLesen) return Schreibend(pfad, pfad, false);
  // Reading a WAL archive needs its shared-memory file beside it. Where no program is writing (no
  // log beside the file) and the file may not be written, it is read as a file that cannot change,
  // so that nothing is made beside it; likewise where the shared memory cannot be made (a full disk).
  const bool log = fs::exists(pfad + "-wal", fehler);
  if (!schreibbar && !log) return Unveraenderlich(pfad);
  const bool gemeinsam = fs::exists(pfad + "-shm", fehler);
  // What a reading that failed made beside the file goes again (it was made empty or half).
  const auto aufraeumen = [&] {
    if (!log && fs::file_size(pfad + "-wal", fehler) == 0) fs::remove(pfad + "-wal", fehler);
    if (!gemeinsam && fs::file_size(pfad + "-shm", fehler) < 32768) fs::remove(pfad + "-shm", fehler);
  };
  // A connection that may write, though it writes nothing, takes its log away when it closes, which
  // a read-only one cannot.
  for (const int art : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
    if (art == SQLITE_OPEN_READWRITE && !schreibbar) continue;
    try {
      auto verbindung = Verbinden(pfad, pfad, art);
      Anfassen(*verbindung);
      return verbindung;
    } catch (const Sqlfehler& f) {
      aufraeumen();
      if (f.beschaedigt || f.gesperrt || log) throw;
    }
  }
  return Unveraenderlich(pfad);
}

bool SqliteAnlegen(const std::string& pfad, const std::function<void(std::unique_ptr<Verbindung>)>& einrichten) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const auto ordner = fs::path(pfad).parent_path();
  if (!ordner.empty()) fs::create_directories(ordner, fehler);
  std::string neu = pfad + ".neu-XXXXXX";
  const int fd = ::mkstemp(neu.data());
  if (fd < 0)
    throw Sqlfehler{"Das Archiv „" + pfad + "“ kann nicht angelegt werden: " + std::strerror(errno) + "."};
  ::fchmod(fd, 0644);  // as SQLite makes its files, not mkstemp's 0600
  ::close(fd);
  const auto wegraeumen = [&neu] {
    for (const char* endung : {"", "-wal", "-shm", "-journal"}) ::unlink((neu + endung).c_str());
  };
  try {
    einrichten(Schreibend(pfad, neu, true));  // closed when done: its log is written into the file
  } catch (...) {
    wegraeumen();
    throw;
  }
  // Linked, never renamed over: when another program made the archive meanwhile, that one stays.
  int ergebnis = ::link(neu.c_str(), pfad.c_str());
  if (ergebnis != 0 && errno != EEXIST)
    ergebnis = ::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, pfad.c_str(), RENAME_NOREPLACE);
  const int grund = errno;
  wegraeumen();
  if (ergebnis != 0 && grund != EEXIST)
    throw Sqlfehler{"Das Archiv „" + pfad + "“ kann nicht angelegt werden: " + std::strerror(grund) + "."};
  return ergebnis == 0;
}
