// The server the archive's tests run against: it answers, keeps committed rows across a stop and a
// start, gives each test a database of its own, and leaves nothing behind, not even when the test
// program is killed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "PostgresServer.h"
#include "PostgresUmgebung.h"

// The way of stopping by its name in the test list.
void PrintTo(PostgresServer::Halt wie, std::ostream* aus) {
  *aus << (wie == PostgresServer::Halt::Sofort ? "Sofort" : "Geordnet");
}

namespace {

namespace fs = std::filesystem;

using Verbindung = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Verbindung Verbinden(const std::string& text) {
  Verbindung verbindung(PQconnectdb(text.c_str()), &PQfinish);
  EXPECT_EQ(PQstatus(verbindung.get()), CONNECTION_OK) << PQerrorMessage(verbindung.get());
  return verbindung;
}

// The first field of the first row, or the error as the test shows it.
std::string Abfrage(PGconn* verbindung, const std::string& sql) {
  std::unique_ptr<PGresult, decltype(&PQclear)> ergebnis(PQexec(verbindung, sql.c_str()), &PQclear);
  const ExecStatusType status = PQresultStatus(ergebnis.get());
  if (status == PGRES_COMMAND_OK) return "";
  if (status != PGRES_TUPLES_OK) return "Fehler: " + std::string(PQresultErrorMessage(ergebnis.get()));
  return PQntuples(ergebnis.get()) > 0 ? PQgetvalue(ergebnis.get(), 0, 0) : "";
}

// A process that is gone, or a zombie whose parent has not reaped it (it holds nothing any more).
bool Beendet(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, zustand;
  if (!(stat >> pidText >> name >> zustand)) return true;
  return zustand == "Z" || zustand == "X";
}

pid_t PostmasterVon(const PostgresServer& server) {
  std::ifstream datei(server.Ordner() + "/daten/postmaster.pid");
  pid_t pid = 0;
  datei >> pid;
  return pid;
}

TEST(PostgresServer, AntwortetAlsPostgres15UeberDenSocketImEigenenOrdner) {
  PostgresServer& server = PostgresUmgebung::Server();
  Verbindung verbindung = Verbinden(server.Verbindung());
  EXPECT_EQ(Abfrage(verbindung.get(), "SELECT version()").rfind("PostgreSQL 15.", 0), 0u);
  EXPECT_EQ(Abfrage(verbindung.get(), "SELECT current_database()"), "archiv");
  EXPECT_EQ(Abfrage(verbindung.get(), "SELECT current_user"), "waegen");
  EXPECT_EQ(Abfrage(verbindung.get(), "SHOW unix_socket_directories"), server.Ordner());
  EXPECT_EQ(Abfrage(verbindung.get(), "SHOW listen_addresses"), "");
  EXPECT_EQ(Abfrage(verbindung.get(), "SHOW server_encoding"), "UTF8");
  EXPECT_TRUE(fs::exists(server.Ordner() + "/.s.PGSQL." + std::to_string(server.Port())));
}

TEST(PostgresServer, JederTestHatEineLeereDatenbankFuerSich) {
  const std::string erste = PostgresUmgebung::FrischeDatenbank();
  const std::string zweite = PostgresUmgebung::FrischeDatenbank();
  ASSERT_NE(erste, zweite);
  Verbindung a = Verbinden(erste);
  Verbindung b = Verbinden(zweite);
  EXPECT_EQ(Abfrage(a.get(), "SELECT current_database()").rfind("t", 0), 0u);
  EXPECT_EQ(Abfrage(a.get(), "CREATE TABLE satz (id integer)"), "");
  EXPECT_EQ(Abfrage(a.get(), "INSERT INTO satz VALUES (1)"), "");
  EXPECT_EQ(Abfrage(b.get(), "SELECT count(*) FROM pg_class WHERE relname = 'satz'"), "0");
  EXPECT_THROW(PostgresUmgebung::Server().NeueDatenbank("archiv"), PostgresServerFehler);
}

// A stop in the middle of a session, in both ways: the open session breaks, the next start takes
// the same socket, and what was committed before is there.
class AnhaltenUndWiederStarten : public testing::TestWithParam<PostgresServer::Halt> {};

TEST_P(AnhaltenUndWiederStarten, OffeneSitzungBrichtAbUndDasGeschriebeneBleibt) {
  PostgresServer& server = PostgresUmgebung::Server();
  const std::string datenbank = PostgresUmgebung::FrischeDatenbank();
  Verbindung vorher = Verbinden(datenbank);
  ASSERT_EQ(Abfrage(vorher.get(), "CREATE TABLE satz (text varchar)"), "");
  ASSERT_EQ(Abfrage(vorher.get(), "INSERT INTO satz VALUES ('vor dem Halt')"), "");

  server.Anhalten(GetParam());
  EXPECT_FALSE(server.Laeuft());
  EXPECT_EQ(Abfrage(vorher.get(), "SELECT 1").rfind("Fehler: ", 0), 0u);
  PGconn* waehrendDesHalts = PQconnectdb(datenbank.c_str());
  EXPECT_EQ(PQstatus(waehrendDesHalts), CONNECTION_BAD);
  PQfinish(waehrendDesHalts);

  server.WiederStarten();
  EXPECT_TRUE(server.Laeuft());
  Verbindung nachher = Verbinden(datenbank);
  EXPECT_EQ(Abfrage(nachher.get(), "SELECT text FROM satz"), "vor dem Halt");
  EXPECT_EQ(Abfrage(nachher.get(), "SELECT version()").rfind("PostgreSQL 15.", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(PostgresServer, AnhaltenUndWiederStarten,
                         testing::Values(PostgresServer::Halt::Sofort, PostgresServer::Halt::Geordnet),
                         [](const auto& fall) {
                           return fall.param == PostgresServer::Halt::Sofort ? "Sofort" : "Geordnet";
                         });

// A server killed from outside (as by the kernel's out-of-memory killer) comes back on the next start.
TEST(PostgresServer, NachEinemAbsturzStartetErWieder) {
  PostgresServer& server = PostgresUmgebung::Server();
  const std::string datenbank = PostgresUmgebung::FrischeDatenbank();
  Verbindung vorher = Verbinden(datenbank);
  ASSERT_EQ(Abfrage(vorher.get(), "CREATE TABLE satz AS SELECT 'vor dem Absturz'::text AS text"), "");
  const pid_t postmaster = PostmasterVon(server);
  ASSERT_EQ(kill(postmaster, SIGKILL), 0);
  while (!Beendet(postmaster)) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  server.WiederStarten();
  Verbindung nachher = Verbinden(datenbank);
  EXPECT_EQ(Abfrage(nachher.get(), "SELECT text FROM satz"), "vor dem Absturz");
  EXPECT_NE(PostmasterVon(server), postmaster);
}

TEST(PostgresServer, NachDemEndeLaeuftNichtsUndDerOrdnerIstFort) {
  std::string ordner;
  pid_t postmaster = 0;
  {
    PostgresServer server;
    ordner = server.Ordner();
    postmaster = PostmasterVon(server);
    ASSERT_GT(postmaster, 0);
    ASSERT_FALSE(Beendet(postmaster));
  }
  EXPECT_TRUE(Beendet(postmaster));
  EXPECT_FALSE(fs::exists(ordner));
}

// A test program that dies without its destructors (a crash, a kill by a timeout) leaves no
// server and no folder: its watchman cleans up.
TEST(PostgresServer, NachDemTodDesTestprogrammsRaeumtDerWaechterAuf) {
  int rohr[2];
  ASSERT_EQ(pipe2(rohr, O_CLOEXEC), 0);
  pid_t testprogramm = fork();
  ASSERT_GE(testprogramm, 0);
  if (testprogramm == 0) {
    close(rohr[0]);
    PostgresServer* server = new PostgresServer;  // never deleted: this process is killed
    const std::string meldung = server->Ordner() + "\n" + std::to_string(PostmasterVon(*server)) + "\n";
    (void)!write(rohr[1], meldung.data(), meldung.size());
    pause();
    _exit(0);
  }
  close(rohr[1]);
  std::string meldung;
  char puffer[512];
  // Two lines, or the end when the child failed; not the end alone, which the server's processes
  // would delay if they held the pipe.
  for (ssize_t n; std::count(meldung.begin(), meldung.end(), '\n') < 2 &&
                  (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
    meldung.append(puffer, n);
  close(rohr[0]);
  kill(testprogramm, SIGKILL);
  int status = 0;
  waitpid(testprogramm, &status, 0);

  const auto zeilenende = meldung.find('\n');
  ASSERT_NE(zeilenende, std::string::npos) << "the child made no server";
  const std::string ordner = meldung.substr(0, zeilenende);
  const pid_t postmaster = std::stoi(meldung.substr(zeilenende + 1));
  ASSERT_GT(postmaster, 0);
  const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(kPostgresWartezeitSekunden);
  while ((fs::exists(ordner) || !Beendet(postmaster)) && std::chrono::steady_clock::now() < bis)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(Beendet(postmaster));
  EXPECT_FALSE(fs::exists(ordner));
}

TEST(PostgresServer, OhneDieProgrammeScheitertDerStartMitDemNamenDesPakets) {
  try {
    PostgresServer server("/nicht/da/postgresql/15/bin");
    FAIL() << "started without programs";
  } catch (const PostgresServerFehler& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("/nicht/da/postgresql/15/bin/initdb"), std::string::npos)
        << fehler.what();
    EXPECT_NE(std::string(fehler.what()).find("postgresql-15"), std::string::npos) << fehler.what();
  }
}

}  // namespace
