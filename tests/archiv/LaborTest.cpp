// The lab's set-up from the package's SQL, on a real server: the owner makes the tables with the
// program's first call, a tester puts records in and reads them, and can neither change nor remove one.

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <fstream>

#include "Archivbeispiele.h"
#include "Archivorte.h"
#include "PostgresUmgebung.h"
#include "messreihe-auswerten/Prozess.h"

namespace {

// Runs one statement as the given connection; the error message, or empty.
std::string Als(const std::string& verbindung, const std::string& sql) {
  PGconn* db = PQconnectdb(verbindung.c_str());
  PGresult* r = PQexec(db, sql.c_str());
  const ExecStatusType status = PQresultStatus(r);
  std::string fehler = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQerrorMessage(db);
  PQclear(r);
  PQfinish(db);
  return fehler;
}

TEST(Laborarchiv, PrueferLegenAbUndLesenAberAendernUndLoeschenNichts) {
  PostgresServer& server = PostgresUmgebung::Server();
  const Lauf einrichten = Ausfuehren(std::string(kPostgresProgramme) + "/psql",
                                     {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-f", LABOR_SQL, server.Verbindung()});
  ASSERT_EQ(einrichten.status, 0) << einrichten.fehler;
  const std::string eigner = server.VerbindungZu("waegen") + " user=archiv_eigner";
  const std::string pruefer = server.VerbindungZu("waegen") + " user=m_muster";
  TempVerzeichnis ordner;
  auto programm = [&](const std::string& verbindung, const std::vector<std::string>& argumente) {
    return Ausfuehren(MESSREIHE_ARCHIV, argumente, "",
                      {"DYNAMISCH_ARCHIV=" + verbindung, "HOME=" + ordner.pfad(), "XDG_DATA_HOME="});
  };

  // Before the owner made the tables, a tester cannot.
  ASSERT_EQ(Als(server.Verbindung(), "CREATE ROLE m_muster LOGIN IN ROLE archiv_pruefer"), "");
  EXPECT_EQ(programm(pruefer, {"liste"}).status, 2);
  const Lauf erster = programm(eigner, {"pruefen"});
  ASSERT_EQ(erster.status, 0) << erster.fehler;

  const std::string reihe = ordner.pfad() + "/reihe.messreihe";
  std::ofstream(reihe, std::ios::binary) << Reihentext({});
  const Lauf ablegen = programm(pruefer, {"ablegen", reihe});
  EXPECT_EQ(ablegen.status, 0) << ablegen.fehler;
  EXPECT_EQ(programm(pruefer, {"hole", "1"}).aus, Reihentext({}));

  for (const char* sql : {"UPDATE satz SET pruefer = 'jemand'", "DELETE FROM kriterium", "DELETE FROM punkt",
                          "DELETE FROM satz", "UPDATE archiv_schema SET version = 9", "DROP TABLE satz",
                          "TRUNCATE satz CASCADE", "CREATE TABLE fremd (x int)"}) {
    const std::string fehler = Als(pruefer, sql);
    EXPECT_TRUE(fehler.find("permission denied") != std::string::npos ||
                fehler.find("must be owner") != std::string::npos)
        << sql << ": " << fehler;
  }
  EXPECT_EQ(programm(pruefer, {"hole", "1"}).aus, Reihentext({}));
  EXPECT_EQ(programm(pruefer, {"pruefen"}).status, 0);
}

}  // namespace
