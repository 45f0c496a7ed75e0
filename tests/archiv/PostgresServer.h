#pragma once
// A PostgreSQL 15 server of its own for the archive's tests: a cluster made by initdb in a temporary
// folder, listening only on a Unix socket in that folder, removed with the object. Run as root, the
// server runs as `nobody` (PostgreSQL refuses root); the tests connect through the socket either way.
//
// A watchman process stops the server and removes the folder when the test program ends without
// the destructor (a crash, an abort, a kill), so no server outlives its test.

#include <sys/types.h>

#include <stdexcept>
#include <string>

// Debian's postgresql-15 package puts its programs here.
inline constexpr const char* kPostgresProgramme = "/usr/lib/postgresql/15/bin";
// The superuser that initdb creates; the connection strings name it.
inline constexpr const char* kPostgresBenutzer = "waegen";
// The database made at the start; Verbindung() names it.
inline constexpr const char* kPostgresDatenbank = "archiv";
// How long a start or a stop may take before it counts as failed.
inline constexpr int kPostgresWartezeitSekunden = 30;

// Every failure to make, start, stop or reach the server, with what the server or initdb wrote.
class PostgresServerFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PostgresServer {
 public:
  enum class Halt {
    Sofort,    // immediate: no checkpoint, the next start recovers from the log (as after a crash)
    Geordnet,  // fast: open sessions are ended, a checkpoint is written
  };

  // Makes the cluster and the database `archiv` and starts the server; throws PostgresServerFehler
  // (naming the missing package when the programs are not installed).
  explicit PostgresServer(std::string programme = kPostgresProgramme);
  // Stops the server at once and removes the folder.
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // libpq's connection string for the database `archiv`:
  // "host='<folder>' port=<port> dbname='archiv' user='waegen'".
  std::string Verbindung() const;
  // Makes another empty database and returns its connection string; throws when it exists.
  std::string NeueDatenbank(const std::string& name);
  // The connection string of a database, made or not.
  std::string VerbindungZu(const std::string& datenbank) const;

  // Stops the server; its sessions see the connection break. Nothing happens when it is stopped.
  void Anhalten(Halt wie = Halt::Sofort);
  // Starts it again on the same folder, socket and port (also after it was killed from outside).
  // Nothing happens when it runs.
  void WiederStarten();
  bool Laeuft() const { return postmaster_ > 0; }
  // Stops every process of the server where it stands (SIGSTOP), as a server that hangs: its
  // connections stay open and nothing answers; Auftauen lets them go on (SIGCONT).
  void Einfrieren();
  void Auftauen();

  const std::string& Ordner() const { return ordner_; }  // also the socket's folder
  int Port() const { return port_; }
  // What the server wrote so far (its log), for a failure message.
  std::string Serverprotokoll() const;

 private:
  void Starten();
  void Aufraeumen() noexcept;

  std::string programme_;
  std::string ordner_;
  std::string daten_;
  int port_ = 0;
  uid_t uid_ = 0;  // of the server's processes
  gid_t gid_ = 0;
  pid_t postmaster_ = 0;
  pid_t waechter_ = 0;
  int waechterRohr_ = -1;  // its write end; closing it (or dying) tells the watchman to clean up
};
