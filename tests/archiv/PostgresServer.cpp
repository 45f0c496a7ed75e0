#include "PostgresServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

// Argument and environment vectors as execve wants them, made before the fork: between fork and
// exec the child does only what is safe in a copy of a process that may have threads.
class Vektor {
 public:
  explicit Vektor(std::vector<std::string> texte) : texte_(std::move(texte)) {
    for (auto& t : texte_) zeiger_.push_back(t.data());
    zeiger_.push_back(nullptr);
  }
  char* const* Zeiger() { return zeiger_.data(); }

 private:
  std::vector<std::string> texte_;
  std::vector<char*> zeiger_;
};

// This process's environment without the PG… variables, which would point libpq and the
// programs at another server.
Vektor Umgebung() {
  std::vector<std::string> texte;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "PG", 2) != 0) texte.emplace_back(*e);
  return Vektor(std::move(texte));
}

[[noreturn]] void KindScheitert(const char* schritt) {
  const char* grund = strerrorname_np(errno);  // a table, no locale: safe in the child
  (void)!write(2, schritt, std::strlen(schritt));
  (void)!write(2, ": ", 2);
  (void)!write(2, grund, std::strlen(grund));
  (void)!write(2, "\n", 1);
  _exit(127);
}

struct Prozessbenutzer {
  bool wechseln = false;  // true when this process runs as root
  uid_t uid = 0;
  gid_t gid = 0;
};

// Starts a PostgreSQL program as the server's user, in `ordner`, its output (and the reason it
// could not be started) appended to `protokoll`.
pid_t Abspalten(std::vector<std::string> argumente, const std::string& ordner, const std::string& protokoll,
                const Prozessbenutzer& benutzer) {
  Vektor argv(std::move(argumente));
  Vektor envp = Umgebung();
  const int aus = open(protokoll.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const int nichts = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int fehler = errno;
  if (aus < 0 || nichts < 0) {
    if (aus >= 0) close(aus);
    if (nichts >= 0) close(nichts);
    throw PostgresServerFehler("cannot open " + protokoll + ": " + std::strerror(fehler));
  }
  pid_t kind = fork();
  if (kind != 0) {
    close(aus);
    close(nichts);
    if (kind < 0) throw PostgresServerFehler(std::string("fork failed: ") + std::strerror(errno));
    return kind;
  }

  dup2(nichts, 0);
  dup2(aus, 1);
  dup2(aus, 2);
  // The server holds nothing of the test program open (its pipes, its files).
  close_range(3, ~0U, 0);
  if (benutzer.wechseln) {
    if (setgroups(1, &benutzer.gid) != 0) KindScheitert("setgroups");
    if (setgid(benutzer.gid) != 0) KindScheitert("setgid");
    if (setuid(benutzer.uid) != 0) KindScheitert("setuid");
  }
  if (chdir(ordner.c_str()) != 0) KindScheitert("chdir");
  execve(argv.Zeiger()[0], argv.Zeiger(), envp.Zeiger());
  KindScheitert(argv.Zeiger()[0]);
}

std::string Lesen(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

// The end of a log, enough to see why a start failed.
std::string Ende(const std::string& text) {
  constexpr std::size_t kZeichen = 4000;
  return text.size() <= kZeichen ? text : "…" + text.substr(text.size() - kZeichen);
}

// A value in a libpq connection string, quoted so that blanks and quotes in it stay part of it.
std::string Wert(const std::string& text) {
  std::string aus = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') aus += '\\';
    aus += c;
  }
  return aus + "'";
}

// A value in postgresql.conf.
std::string Einstellung(const std::string& text) {
  std::string aus = "'";
  for (char c : text) aus += c == '\'' ? std::string("''") : std::string(1, c);
  return aus + "'";
}

// The server listens on no TCP address, so its port only names the socket file. A port free on
// this machine is taken all the same, so that the connection string would also hold over TCP.
int FreierPort() {
  int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return 5432;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof adresse;
  int port = 5432;
  if (bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
    port = ntohs(adresse.sin_port);
  close(s);
  return port;
}

Prozessbenutzer ServerBenutzer() {
  if (geteuid() != 0) return {};
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr)
    throw PostgresServerFehler(
        "running as root, the PostgreSQL server needs the user 'nobody' to run as, and there is none");
  return {true, nobody->pw_uid, nobody->pw_gid};
}

// The postmaster's process id from its lock file; 0 when there is none.
pid_t PostmasterAusDatei(const std::string& pidDatei) {
  int fd = open(pidDatei.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[32] = {};
  ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return 0;
  pid_t pid = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pid = pid * 10 + (text[i] - '0');
  return pid;
}

// Waits for a child; false when it has not ended within the time.
bool WartenAuf(pid_t kind, Uhr::duration hoechstens, int& status) {
  const auto bis = Uhr::now() + hoechstens;
  for (;;) {
    pid_t r = waitpid(kind, &status, WNOHANG);
    if (r == kind || (r < 0 && errno != EINTR)) return true;
    if (Uhr::now() > bis) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Beenden(pid_t kind, int signal) {
  int status = 0;
  kill(kind, signal);
  if (WartenAuf(kind, std::chrono::seconds(kPostgresWartezeitSekunden), status)) return;
  kill(kind, SIGKILL);
  waitpid(kind, &status, 0);
}

std::string Beschreibung(int status) {
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// The watchman: waits until the test program closes its end of the pipe, which happens when it
// ends by any means; then stops a server still running and removes the folder. After a normal end
// the destructor has done both already and the watchman finds nothing to do.
[[noreturn]] void Wachen(int lesen, const std::string& ordner, const std::string& pidDatei) {
  // Out of the terminal's process group, so that Ctrl-C ends the test but not its cleanup.
  setpgid(0, 0);
  signal(SIGINT, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
  // Inherited copies of other pipes (another server's watchman) would keep their ends open.
  if (lesen != 3) {
    dup2(lesen, 3);
    lesen = 3;
  }
  close_range(4, ~0U, 0);
  // Nor may it hold the test's output open, which ctest reads to the end.
  if (int nichts = open("/dev/null", O_RDWR); nichts >= 0) {
    dup2(nichts, 0);
    dup2(nichts, 1);
    dup2(nichts, 2);
    if (nichts > 3) close(nichts);
  }
  for (char zeichen;;) {
    ssize_t n = read(lesen, &zeichen, 1);
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
  if (pid_t postmaster = PostmasterAusDatei(pidDatei); postmaster > 0) {
    kill(postmaster, SIGQUIT);
    // The postmaster removes its lock file as it ends; that is also the sign when it became a
    // zombie of a parent that does not reap.
    bool laeuft = true;
    for (int i = 0; laeuft && i < kPostgresWartezeitSekunden * 100; ++i) {
      laeuft = access(pidDatei.c_str(), F_OK) == 0 && kill(postmaster, 0) == 0;
      if (laeuft) usleep(10'000);
    }
    if (laeuft) kill(postmaster, SIGKILL);
  }
  std::error_code ignoriert;
  fs::remove_all(ordner, ignoriert);
  _exit(0);
}

}  // namespace

PostgresServer::PostgresServer(std::string programme) : programme_(std::move(programme)) {
  for (const char* programm : {"initdb", "postgres"}) {
    if (access((programme_ + "/" + programm).c_str(), X_OK) != 0)
      throw PostgresServerFehler("PostgreSQL 15 is missing: " + programme_ + "/" + programm +
                                 " cannot be run (" + std::strerror(errno) +
                                 "). Install the package postgresql-15 (scripts/install-deps does).");
  }
  const Prozessbenutzer benutzer = ServerBenutzer();
  uid_ = benutzer.wechseln ? benutzer.uid : geteuid();
  gid_ = benutzer.wechseln ? benutzer.gid : getegid();

  std::string muster = (fs::temp_directory_path() / "pg-XXXXXX").string();
  if (mkdtemp(muster.data()) == nullptr)
    throw PostgresServerFehler("cannot make a folder for PostgreSQL from " + muster + ": " +
                               std::strerror(errno));
  ordner_ = muster;
  daten_ = ordner_ + "/daten";
  port_ = FreierPort();

  try {
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0)
      throw PostgresServerFehler(std::string("pipe failed: ") + std::strerror(errno));
    waechter_ = fork();
    if (waechter_ == 0) {
      close(rohr[1]);
      Wachen(rohr[0], ordner_, daten_ + "/postmaster.pid");
    }
    close(rohr[0]);
    waechterRohr_ = rohr[1];
    if (waechter_ < 0) throw PostgresServerFehler(std::string("fork failed: ") + std::strerror(errno));

    const std::string socket = ordner_ + "/.s.PGSQL." + std::to_string(port_);
    if (socket.size() >= sizeof(sockaddr_un::sun_path))
      throw PostgresServerFehler("the socket path " + socket +
                                 " is too long for a Unix socket; set TMPDIR to a shorter folder");
    if (benutzer.wechseln && chown(ordner_.c_str(), uid_, gid_) != 0)
      throw PostgresServerFehler("cannot give " + ordner_ + " to nobody: " + std::strerror(errno));

    const std::string protokoll = ordner_ + "/initdb.log";
    pid_t initdb = Abspalten({programme_ + "/initdb", "-D", daten_, "-U", kPostgresBenutzer, "--auth=trust",
                              "-E", "UTF8", "--locale=C", "--no-sync", "--no-instructions"},
                             ordner_, protokoll, benutzer);
    int status = 0;
    if (!WartenAuf(initdb, std::chrono::seconds(kPostgresWartezeitSekunden), status)) {
      Beenden(initdb, SIGKILL);
      throw PostgresServerFehler("initdb did not finish:\n" + Ende(Lesen(protokoll)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw PostgresServerFehler("initdb failed (" + Beschreibung(status) + ")" +
                                 (benutzer.wechseln ? "; it ran as nobody, who must reach " + ordner_ : "") +
                                 ":\n" + Ende(Lesen(protokoll)));

    // Later lines of postgresql.conf win. Nothing here must survive a crash of the machine, so the
    // server never waits for the disk; a commit still reaches the log before it is answered, so it
    // survives a stop of the server at any moment.
    std::ofstream konfiguration(daten_ + "/postgresql.conf", std::ios::app);
    konfiguration << "\nlisten_addresses = ''\n"
                  << "unix_socket_directories = " << Einstellung(ordner_) << "\n"
                  << "port = " << port_ << "\n"
                  << "fsync = off\n"
                  << "shared_buffers = 16MB\n"
                  << "max_connections = 50\n";
    konfiguration.close();
    if (!konfiguration)
      throw PostgresServerFehler("cannot write " + daten_ + "/postgresql.conf: " + std::strerror(errno));

    Starten();
    NeueDatenbank(kPostgresDatenbank);
  } catch (...) {
    Aufraeumen();
    throw;
  }
}

PostgresServer::~PostgresServer() { Aufraeumen(); }

void PostgresServer::Aufraeumen() noexcept {
  if (postmaster_ > 0) Beenden(postmaster_, SIGQUIT);
  postmaster_ = 0;
  std::error_code ignoriert;
  if (!ordner_.empty()) fs::remove_all(ordner_, ignoriert);
  if (waechterRohr_ >= 0) close(waechterRohr_);
  waechterRohr_ = -1;
  if (waechter_ > 0) {
    int status = 0;
    waitpid(waechter_, &status, 0);
  }
  waechter_ = 0;
}

void PostgresServer::Starten() {
  Prozessbenutzer benutzer{geteuid() == 0, uid_, gid_};
  postmaster_ =
      Abspalten({programme_ + "/postgres", "-D", daten_}, ordner_, ordner_ + "/server.log", benutzer);
  const std::string verbindung = VerbindungZu("postgres");
  const auto bis = Uhr::now() + std::chrono::seconds(kPostgresWartezeitSekunden);
  for (;;) {
    if (PQping(verbindung.c_str()) == PQPING_OK) return;
    int status = 0;
    if (waitpid(postmaster_, &status, WNOHANG) == postmaster_) {
      postmaster_ = 0;
      throw PostgresServerFehler("the PostgreSQL server ended while starting (" + Beschreibung(status) +
                                 "):\n" + Ende(Serverprotokoll()));
    }
    if (Uhr::now() > bis) {
      Beenden(postmaster_, SIGKILL);
      postmaster_ = 0;
      throw PostgresServerFehler("the PostgreSQL server did not answer within " +
                                 std::to_string(kPostgresWartezeitSekunden) + " s:\n" +
                                 Ende(Serverprotokoll()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void PostgresServer::Anhalten(Halt wie) {
  if (postmaster_ <= 0) return;
  Beenden(postmaster_, wie == Halt::Sofort ? SIGQUIT : SIGINT);
  postmaster_ = 0;
}

// The postmaster and the processes it started (found by their parent in /proc).
static std::vector<pid_t> ProzesseDesServers(pid_t postmaster) {
  std::vector<pid_t> prozesse{postmaster};
  for (const auto& eintrag : std::filesystem::directory_iterator("/proc")) {
    const std::string name = eintrag.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = Lesen(eintrag.path().string() + "/stat");
    const std::size_t ende = stat.rfind(')');  // after the command's name, which may hold blanks
    if (ende == std::string::npos) continue;
    std::istringstream felder(stat.substr(ende + 1));
    std::string zustand;
    pid_t eltern = 0;
    if (felder >> zustand >> eltern && eltern == postmaster) prozesse.push_back(std::stoi(name));
  }
  return prozesse;
}

void PostgresServer::Einfrieren() {
  if (postmaster_ <= 0) return;
  for (const pid_t p : ProzesseDesServers(postmaster_)) kill(p, SIGSTOP);
}

void PostgresServer::Auftauen() {
  if (postmaster_ <= 0) return;
  for (const pid_t p : ProzesseDesServers(postmaster_)) kill(p, SIGCONT);
}

// The id of the shared memory segment named in the server's pid file (its seventh line: key, id);
// -1 when there is none.
static int SpeichersegmentDesServers(const std::string& daten) {
  std::istringstream datei(Lesen(daten + "/postmaster.pid"));
  std::string zeile;
  for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
    if (nummer != 7) continue;
    std::istringstream felder(zeile);
    long schluessel = 0;
    int id = -1;
    if (felder >> schluessel >> id) return id;
  }
  return -1;
}

void PostgresServer::WiederStarten() {
  // A server that ended by itself (killed from outside) is started again as well.
  int status = 0;
  if (postmaster_ > 0 && waitpid(postmaster_, &status, WNOHANG) == postmaster_) postmaster_ = 0;
  if (postmaster_ > 0) return;
  // The sessions of a killed server notice its death only a moment later; while one of them still
  // holds the shared memory, a new server refuses to start on the same folder.
  const int segment = SpeichersegmentDesServers(daten_);
  const auto bis = Uhr::now() + std::chrono::seconds(kPostgresWartezeitSekunden);
  shmid_ds zustand{};
  while (segment >= 0 && shmctl(segment, IPC_STAT, &zustand) == 0 && zustand.shm_nattch > 0 &&
         Uhr::now() < bis)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Starten();
}

std::string PostgresServer::VerbindungZu(const std::string& datenbank) const {
  return "host=" + Wert(ordner_) + " port=" + std::to_string(port_) + " dbname=" + Wert(datenbank) +
         " user=" + Wert(kPostgresBenutzer);
}

std::string PostgresServer::Verbindung() const { return VerbindungZu(kPostgresDatenbank); }

std::string PostgresServer::NeueDatenbank(const std::string& name) {
  std::unique_ptr<PGconn, decltype(&PQfinish)> verbindung(PQconnectdb(VerbindungZu("postgres").c_str()),
                                                          &PQfinish);
  if (PQstatus(verbindung.get()) != CONNECTION_OK)
    throw PostgresServerFehler("cannot connect to the PostgreSQL server: " +
                               std::string(PQerrorMessage(verbindung.get())));
  std::unique_ptr<char, decltype(&PQfreemem)> bezeichner(
      PQescapeIdentifier(verbindung.get(), name.c_str(), name.size()), &PQfreemem);
  if (!bezeichner) throw PostgresServerFehler(PQerrorMessage(verbindung.get()));
  std::unique_ptr<PGresult, decltype(&PQclear)> ergebnis(
      PQexec(verbindung.get(), ("CREATE DATABASE " + std::string(bezeichner.get())).c_str()), &PQclear);
  if (PQresultStatus(ergebnis.get()) != PGRES_COMMAND_OK)
    throw PostgresServerFehler("cannot create the database " + name + ": " +
                               PQresultErrorMessage(ergebnis.get()));
  return VerbindungZu(name);
}

std::string PostgresServer::Serverprotokoll() const { return Lesen(ordner_ + "/server.log"); }
