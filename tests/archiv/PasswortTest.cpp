// A password in a connection text is found in every form libpq reads, and masked where it stands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Archivorte.h"
#include "PostgresUmgebung.h"
#include "archiv/Passwort.h"
#include "messreihe-auswerten/Prozess.h"

namespace {

TEST(Passwort, WirdInJederFormGefundenUndVerdeckt) {
  const struct {
    const char* text;
    const char* verdeckt;  // nullptr: no password in it, unchanged
  } faelle[] = {
      {"postgresql://pruefer:geheim@labor-server/waegen", "postgresql://pruefer:***@labor-server/waegen"},
      {"postgres://pruefer:g%40heim@labor-server:5433", "postgres://pruefer:***@labor-server:5433"},
      {"postgresql://labor-server/waegen?sslmode=require&password=geheim",
       "postgresql://labor-server/waegen?sslmode=require&password=***"},
      {"postgresql://labor-server/waegen?pass%77ord=geheim", "postgresql://labor-server/waegen?pass%77ord=***"},
      {"host=labor-server password=geheim dbname=waegen", "host=labor-server password=*** dbname=waegen"},
      {"host=labor-server password = 'ge heim \\' x' dbname=waegen", "host=labor-server password = *** dbname=waegen"},
      {"password=geheim", "password=***"},
      {"postgresql://pruefer@labor-server/waegen", nullptr},
      {"postgresql://labor-server/waegen?sslmode=verify-full", nullptr},
      {"host=labor-server dbname=waegen user=password", nullptr},
      {"host=labor-server password='' dbname=waegen", nullptr},  // an empty one asks libpq's means
      {"host=labor-server password= dbname=waegen", "host=labor-server password= ***"},  // libpq reads on
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.text);
    EXPECT_EQ(HaeltPasswort(fall.text), fall.verdeckt != nullptr);
    EXPECT_EQ(PasswortVerdeckt(fall.text), fall.verdeckt ? fall.verdeckt : fall.text);
  }
}

// From the environment and from the settings alike: refused before anything connects, and the
// password nowhere in what the program says, though the server would take the connection.
TEST(Passwort, DieBatchprogrammeLehnenEsAbUndZeigenEsNie) {
  const std::string verbindung = PostgresUmgebung::FrischeDatenbank();
  const std::string mitPasswort = verbindung + " password=Geheimnis42";
  TempVerzeichnis heim;
  const std::string einstellungen = heim.pfad() + "/.config/dynamisches-waegen";
  std::filesystem::create_directories(einstellungen);
  const struct {
    const char* name;
    std::string variable;  // DYNAMISCH_ARCHIV
    std::string gespeichert;
    const char* herkunft;
  } faelle[] = {
      {"Umgebung", mitPasswort, "", "Die Umgebungsvariable DYNAMISCH_ARCHIV enthält ein Passwort"},
      {"Einstellungen", "", mitPasswort, "Die gespeicherte Wahl des Archivs ("},
      {"URI", "postgresql://waegen:Geheimnis42@/archiv?host=" + PostgresUmgebung::Server().Ordner(), "",
       "Die Umgebungsvariable DYNAMISCH_ARCHIV enthält ein Passwort"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::ofstream(einstellungen + "/archiv") << fall.gespeichert << "\n";
    for (const char* befehl : {"liste", "pruefen"}) {
      const Lauf l = Ausfuehren(MESSREIHE_ARCHIV, {befehl}, "",
                                {"DYNAMISCH_ARCHIV=" + fall.variable, "HOME=" + heim.pfad(), "XDG_DATA_HOME=",
                                 "XDG_CONFIG_HOME="});
      EXPECT_EQ(l.status, 2) << befehl;
      EXPECT_NE(l.fehler.find(fall.herkunft), std::string::npos) << l.fehler;
      EXPECT_NE(l.fehler.find("~/.pgpass"), std::string::npos) << l.fehler;
      EXPECT_EQ((l.aus + l.fehler).find("Geheimnis42"), std::string::npos) << l.fehler;
    }
  }
}

}  // namespace
