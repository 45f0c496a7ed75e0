#include "archiv/PostgresVerbindung.h"

#include <vector>

#include "archiv/Libpq.h"
#include "archiv/Passwort.h"

namespace {

std::string Meldung(const PGconn* db) {
  std::string text = LibpqGeladen().errorMessage(db);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

class Zeile : public Sqlzeile {
 public:
  Zeile(const PGresult* r, int zeile) : r_(r), zeile_(zeile) {}
  std::string Text(int spalte) const override {
    return std::string(LibpqGeladen().getvalue(r_, zeile_, spalte),
                       static_cast<std::size_t>(LibpqGeladen().getlength(r_, zeile_, spalte)));
  }
  // Bytes come in the hex form of the text protocol.
  std::string Binaer(int spalte) const override {
    std::size_t laenge = 0;
    unsigned char* bytes = LibpqGeladen().unescapeBytea(
        reinterpret_cast<const unsigned char*>(LibpqGeladen().getvalue(r_, zeile_, spalte)), &laenge);
    if (!bytes) throw Sqlfehler{"Der Server hat unlesbare Bytes geliefert."};
    std::string text(reinterpret_cast<const char*>(bytes), laenge);
    LibpqGeladen().freemem(bytes);
    return text;
  }

 private:
  const PGresult* r_;
  int zeile_;
};

// What the server says as it goes (PostgreSQL's own English), said in German: the warnings that come
// before it ends a connection. Anything else is named as the server said it.
std::string AufDeutsch(std::string_view meldung) {
  static constexpr std::pair<std::string_view, std::string_view> kBekannt[] = {
      {"terminating connection due to immediate shutdown command",
       "Der Server wird sofort heruntergefahren und hat die Verbindung beendet."},
      {"terminating connection due to administrator command",
       "Der Server wird heruntergefahren oder die Sitzung wurde vom Administrator beendet."},
      {"terminating connection because of crash of another server process",
       "Ein anderer Prozess des Servers ist abgestürzt; der Server hat die Verbindung beendet und startet neu."},
      {"terminating connection due to idle-session timeout",
       "Der Server hat die Verbindung nach zu langer Untätigkeit beendet."},
      {"terminating connection due to idle-in-transaction timeout",
       "Der Server hat die Verbindung nach zu langer Untätigkeit beendet."},
  };
  for (const auto& [englisch, deutsch] : kBekannt)
    if (meldung.starts_with(englisch)) return std::string(deutsch);
  return "Der Server meldet: " + std::string(meldung);
}

// What the description names of a connection: the database and the server, never a password.
std::string Ziel(const PGconn* db) {
  std::string text = std::string("PostgreSQL-Archiv ") + LibpqGeladen().db(db);
  const char* host = LibpqGeladen().host(db);
  if (host && *host && *host != '/') text += std::string(" auf ") + host;
  return text + " (Benutzer " + LibpqGeladen().user(db) + ")";
}

class PostgresVerbindung : public Verbindung {
 public:
  explicit PostgresVerbindung(PGconn* db) : db_(db), beschreibung_(Ziel(db)) {
    // Not on standard error, where libpq would put it: into the next failure's reason.
    LibpqGeladen().setNoticeReceiver(
        db_,
        [](void* selbst, const PGresult* r) {
          if (const char* text = LibpqGeladen().resultErrorField(r, PG_DIAG_MESSAGE_PRIMARY))
            static_cast<PostgresVerbindung*>(selbst)->hinweis_ = AufDeutsch(text);
        },
        this);
  }
  ~PostgresVerbindung() override { LibpqGeladen().finish(db_); }

  Dialekt Art() const override { return Dialekt::postgresql; }
  std::string Beschreibung() const override { return beschreibung_; }

  void Ausfuehren(std::string_view sql, std::span<const Sqlwert> werte,
                  const std::function<void(const Sqlzeile&)>& zeile) override {
    std::vector<std::string> texte(werte.size());
    std::vector<const char*> zeiger(werte.size());
    std::vector<int> laengen(werte.size()), formate(werte.size());
    for (std::size_t i = 0; i < werte.size(); ++i) {
      if (const auto* zahl = std::get_if<std::int64_t>(&werte[i])) {
        texte[i] = std::to_string(*zahl);
      } else if (const auto* text = std::get_if<std::string_view>(&werte[i])) {
        texte[i] = std::string(*text);
      } else {
        texte[i] = std::string(std::get<Bytes>(werte[i]).daten);
        formate[i] = 1;  // bytes as they are, not as text
      }
      zeiger[i] = texte[i].c_str();
      laengen[i] = static_cast<int>(texte[i].size());
    }
    PGresult* r = LibpqGeladen().execParams(db_, std::string(sql).c_str(), static_cast<int>(werte.size()),
                                            nullptr, zeiger.data(), laengen.data(), formate.data(), 0);
    const ExecStatusType status = LibpqGeladen().resultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* zustand = LibpqGeladen().resultErrorField(r, PG_DIAG_SQLSTATE);
      const std::string code = zustand ? zustand : "";
      LibpqGeladen().clear(r);
      if (code == "42501")
        throw Sqlfehler{beschreibung_ + ": keine Berechtigung dafür (" + Meldung(db_) + ")."};
      if (LibpqGeladen().status(db_) != CONNECTION_OK)
        throw Sqlfehler{beschreibung_ + " ist nicht mehr erreichbar" + (hinweis_.empty() ? "" : ": " + hinweis_) +
                        " (" + Meldung(db_) + ")."};
      throw Sqlfehler{beschreibung_ + " meldet einen Fehler: " + Meldung(db_)};
    }
    try {
      if (zeile)
        for (int z = 0; z < LibpqGeladen().ntuples(r); ++z) zeile(Zeile(r, z));
    } catch (...) {
      LibpqGeladen().clear(r);
      throw;
    }
    LibpqGeladen().clear(r);
  }

  void SchreibendBeginnen() override { Ausfuehren("BEGIN", {}, {}); }

 private:
  PGconn* db_;
  std::string beschreibung_;
  std::string hinweis_;  // what the server said last, in German
};

}  // namespace

std::unique_ptr<Verbindung> PostgresOeffnen(const std::string& verbindung) {
  // A server that does not answer must not hold the program for long; a timeout in the string wins.
  const char* schluessel[] = {"connect_timeout", "application_name", "dbname", nullptr};
  const char* werte[] = {"10", "Dynamisches Wägen", verbindung.c_str(), nullptr};
  PGconn* db = LibpqGeladen().connectdbParams(schluessel, werte, 1);
  if (!db) throw Sqlfehler{"Für die Verbindung zum Archivserver fehlt der Speicher."};
  if (LibpqGeladen().status(db) != CONNECTION_OK) {
    const std::string text = "Der Archivserver ist nicht erreichbar: " + Meldung(db);
    LibpqGeladen().finish(db);
    throw Sqlfehler{text};
  }
  PGresult* r = LibpqGeladen().exec(db, "SET client_encoding = 'UTF8'");
  LibpqGeladen().clear(r);
  return std::make_unique<PostgresVerbindung>(db);
}

std::optional<std::string> PostgresWahlPruefen(std::string_view verbindung) {
  // Before libpq reads it: its complaint about a text it cannot read may quote the password.
  if (HaeltPasswort(verbindung)) return PasswortAbgelehnt("Die Verbindungsangabe");
  try {
    LibpqGeladen();
  } catch (const Sqlfehler& fehler) {
    return fehler.grund;
  }
  char* fehler = nullptr;
  PQconninfoOption* optionen = LibpqGeladen().conninfoParse(std::string(verbindung).c_str(), &fehler);
  if (!optionen) {
    std::string text = "Die Verbindungsangabe ist nicht lesbar";
    if (fehler) {
      text += ": " + std::string(fehler);
      while (!text.empty() && text.back() == '\n') text.pop_back();
      LibpqGeladen().freemem(fehler);
    }
    return text + ".";
  }
  bool passwort = false;
  for (const PQconninfoOption* o = optionen; o->keyword; ++o)
    if (std::string_view(o->keyword) == "password" && o->val && *o->val) passwort = true;
  LibpqGeladen().conninfoFree(optionen);
  if (passwort) return PasswortAbgelehnt("Die Verbindungsangabe");
  return std::nullopt;
}
