/*
 * Opens an SQLite archive and runs SQL on it for callers who see only the engine-neutral
 * interface. SqliteOeffnen decides between writing and reading, has Verbinden make the connection
 * and Untersuchen check it, and only then changes any setting. Each later statement goes through
 * Ausfuehren, which takes a prepared statement from the connection's cache, binds the values,
 * steps through the rows and hands each to the caller's function. Failures become a Sqlfehler with
 * a German reason and flags for damage and locking; the locking flag drives the retry on opening.
 */
#include "archiv/SqliteVerbindung.h"

#include <unistd.h>

#include <chrono>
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

// The low byte of an extended code is its primary code, so one case covers a whole family: 517
// (SQLITE_BUSY_SNAPSHOT) & 0xFF is 5, SQLITE_BUSY.
std::string Grund(int code, const std::string& pfad, const char* meldung) {
  const std::string datei = "Das Archiv „" + pfad + "“ ";
  std::string grund;
  switch (code & 0xFF) {
    case SQLITE_CORRUPT: grund = datei + "ist beschädigt; es wird nicht beschrieben."; break;
    case SQLITE_NOTADB: grund = datei + "ist keine Archivdatenbank; es wird nicht beschrieben."; break;
    case SQLITE_READONLY: grund = datei + "ist schreibgeschützt; es kann nur gelesen werden."; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: grund = datei + "ist zu lange von einem anderen Programm gesperrt."; break;
    case SQLITE_FULL: grund = "Der Datenträger des Archivs „" + pfad + "“ ist voll."; break;
    case SQLITE_CANTOPEN: grund = datei + "kann nicht geöffnet werden."; break;
    case SQLITE_PERM:
    case SQLITE_AUTH: grund = datei + "darf nicht beschrieben werden."; break;
    case SQLITE_IOERR: grund = "Das Archiv „" + pfad + "“ kann nicht gelesen oder geschrieben werden."; break;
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

  // Reads the connection's latest message, so it must come before any other call on this
  // connection can replace it.
  [[noreturn]] void Fehler(int code) const {
    throw Sqlfehler{Grund(code, pfad_, Sqlite().errmsg(db_)), Beschaedigt(code), Gesperrt(code)};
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

// pfad is the name used in messages, name is what SQLite opens; they differ for a URI. With
// NOMUTEX a connection must not be used by two threads at once.
std::unique_ptr<Verbindung> Verbinden(const std::string& pfad, const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int code =
      Sqlite().open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and has to be closed;
    // the message is therefore copied first. Without a handle only the code's general text is
    // left.
    Sqlfehler f{Grund(code, pfad, db ? Sqlite().errmsg(db) : Sqlite().errstr(code)), Beschaedigt(code)};
    Sqlite().close_v2(db);
    throw f;
  }
  Sqlite().busy_timeout(db, kWartezeitMs);
  Sqlite().extended_result_codes(db, 1);
  return std::make_unique<SqliteVerbindung>(db, pfad);
}

// Structural damage shows before anything is written; the bytes of each record are checked by the
// archive's own check against their SHA-256.
void Untersuchen(Verbindung& verbindung, const std::string& pfad) {
  // The check stops at its first finding and answers "ok" when there is none; no answer at all
  // also counts as damage.
  std::string befund;
  verbindung.Ausfuehren("PRAGMA quick_check(1)", {}, [&](const Sqlzeile& z) { befund = z.Text(0); });
  if (befund != "ok")
    throw Sqlfehler{"Das Archiv „" + pfad + "“ ist beschädigt; es wird nicht beschrieben. (SQLite: " + befund + ")",
                    true};
}

}  // namespace

std::unique_ptr<Verbindung> SqliteOeffnen(const std::string& pfad) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const auto ordner = fs::path(pfad).parent_path();
  // A failure here is not reported on its own: the open that follows fails and gives the reason.
  if (!ordner.empty() && !fs::exists(pfad, fehler)) fs::create_directories(ordner, fehler);
  // A file that exists but may not be written is read as it is.
  const bool nurLesen = ::access(pfad.c_str(), F_OK) == 0 && ::access(pfad.c_str(), W_OK) != 0;
  if (!nurLesen) {
    // Two programs that meet a new archive both turn it to WAL at once; SQLite refuses one of them
    // without waiting (each would wait for the other), so opening is tried again within the wait time.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWartezeitMs);
    for (;;) {
      try {
        auto verbindung = Verbinden(pfad, pfad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The check has to precede the switch to WAL, which already writes to the file.
        Untersuchen(*verbindung, pfad);
        verbindung->Ausfuehren("PRAGMA journal_mode = WAL");
        // WAL is remembered in the file, but this setting and the foreign keys belong to the
        // connection and must be set at every opening. FULL syncs the log at each commit, so a
        // committed record survives a power cut.
        verbindung->Ausfuehren("PRAGMA synchronous = FULL");
        verbindung->Ausfuehren("PRAGMA foreign_keys = ON");
        return verbindung;
      } catch (const Sqlfehler& f) {
        if (!f.gesperrt || std::chrono::steady_clock::now() >= bis) throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  try {
    auto verbindung = Verbinden(pfad, pfad, SQLITE_OPEN_READONLY);
    Untersuchen(*verbindung, pfad);
    return verbindung;
  } catch (const Sqlfehler& f) {
    // Reading a WAL archive needs its shared-memory file beside it; where none exists and none may be
    // made (a read-only folder), no program is writing it, and it is read as a file that cannot change.
    if (f.beschaedigt || fs::exists(pfad + "-wal", fehler)) throw;
  }
  // immutable=1 makes SQLite ignore locks and any log. That is why a "-wal" file rules this way
  // out above: records committed only there would be missing without notice.
  auto verbindung = Verbinden(pfad, Uri(pfad, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  Untersuchen(*verbindung, pfad);
  return verbindung;
}
