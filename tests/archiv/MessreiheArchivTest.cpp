// The batch program as a user's shell runs it, on both engines: records in and out byte for byte,
// two programs archiving at once, a server that goes away in the middle, and damaged files.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "Archivbeispiele.h"
#include "Archivorte.h"
#include "PostgresUmgebung.h"
#include "messreihe-auswerten/Prozess.h"

namespace {

// Runs the real program as a child process against an archive on the engine given by the
// parameter. gtest builds a new fixture for each case, so folder, queue and archive are not shared
// between cases.
class MessreiheArchiv : public testing::TestWithParam<Maschine> {
 protected:
  void SetUp() override { ort_ = NeuesArchiv(GetParam(), ordner_); }

  // The program with this test's archive and a home of its own (the queue lives there).
  Lauf Archiv(const std::vector<std::string>& argumente) const {
    // Wartend() looks for the queue below this HOME, so the two must keep naming the same folder.
    return Ausfuehren(MESSREIHE_ARCHIV, argumente, "",
                      {"DYNAMISCH_ARCHIV=" + ort_.ziel, "HOME=" + ordner_.pfad(), "XDG_DATA_HOME=",
                       "XDG_CONFIG_HOME="});
  }

  // Files of distinct series, numbered from `ab`.
  std::vector<std::string> Dateien(int ab, int anzahl) const {
    std::vector<std::string> dateien;
    for (int i = ab; i < ab + anzahl; ++i) {
      Beispielreihe r;
      // The serial numbers repeat after seven series (900 gives SN-4); the remark with the full
      // number is what makes each content distinct. The same number gives the same bytes and path
      // again, which overlapping ranges rely on.
      r.seriennummer = "SN-" + std::to_string(i % 7);
      r.bemerkung = "Reihe " + std::to_string(i);
      const std::string pfad = ordner_.pfad() + "/reihe-" + std::to_string(i) + ".messreihe";
      std::ofstream(pfad, std::ios::binary) << Reihentext(r);
      dateien.push_back(pfad);
    }
    return dateien;
  }

  // Takes one line as one record, which holds while no listed field contains a line break. A
  // failed listing is reported but does not end the test.
  std::vector<std::string> ListeCsv() const {
    const Lauf l = Archiv({"liste", "--format", "csv"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    std::vector<std::string> zeilen;
    std::istringstream text(l.aus);
    for (std::string zeile; std::getline(text, zeile);) zeilen.push_back(zeile);
    if (!zeilen.empty()) zeilen.erase(zeilen.begin());  // the header
    return zeilen;
  }

  // The directory iterator throws when the folder is missing, so this may be called only after a
  // run has created the queue.
  std::size_t Wartend() const { return static_cast<std::size_t>(std::count_if(
      std::filesystem::directory_iterator(ordner_.pfad() + "/.local/share/dynamisches-waegen/warteschlange"),
      std::filesystem::directory_iterator(), [](const auto& e) { return e.path().extension() == ".warten"; })); }

  TempVerzeichnis ordner_;
  Archivort ort_;
};

TEST_P(MessreiheArchiv, AblegenListeHoleVerlaufPruefen) {
  Beispielreihe r;
  r.bemerkung = std::string("Steuerzeichen \x01\x1b[2J und '); DROP TABLE satz; --");
  const std::string text = Reihentext(r);
  const std::string pfad = ordner_.pfad() + "/TW-3.messreihe";
  std::ofstream(pfad, std::ios::binary) << text;

  Lauf l = Archiv({"ablegen", pfad});
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("abgelegt als Nr. 1"), std::string::npos) << l.aus;
  EXPECT_NE(Archiv({"ablegen", pfad}).aus.find("schon im Archiv als Nr. 1"), std::string::npos);

  l = Archiv({"liste", "--seriennummer", "4711", "--format", "json"});
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_TRUE(l.aus.starts_with("[\n  {\"id\": 1, \"art\": \"reihe\", \"dateiname\": \"TW-3.messreihe\"")) << l.aus;
  EXPECT_NE(l.aus.find("\"ergebnis\": \"bestanden\""), std::string::npos);
  EXPECT_NE(l.aus.find("\"last\": \"1000\""), std::string::npos);
  EXPECT_EQ(Archiv({"liste", "--seriennummer", "9", "--format", "json"}).aus, "[]\n");
  EXPECT_NE(Archiv({"liste", "--ergebnis", "bestanden", "--von", "17.12.2026", "--bis", "2026-12-17"}).aus.find("Nr. 1  17.12.2026 10:04"),
            std::string::npos);

  l = Archiv({"hole", "1"});
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(l.aus, text);
  EXPECT_EQ(Archiv({"hole", "2"}).status, 1);

  l = Archiv({"verlauf", "--seriennummer", "4711"});
  EXPECT_EQ(l.status, 0);
  EXPECT_NE(l.aus.find("\n1,2026-12-17T10:04:00+0100,,g,1000,5,0.08,"), std::string::npos) << l.aus;

  l = Archiv({"pruefen"});
  EXPECT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("1 Datensätze geprüft, 0 Befunde\nKopf der Kette: Nr. 1, "), std::string::npos) << l.aus;
  BytesVeraendern(ort_, 1);
  l = Archiv({"pruefen"});
  EXPECT_EQ(l.status, 1);
  EXPECT_TRUE(l.aus.starts_with("Nr. 1: beschädigt, die Bytes passen nicht mehr zu ihrer SHA-256\nSQLite-") ||
              l.aus.starts_with("Nr. 1: beschädigt, die Bytes passen nicht mehr zu ihrer SHA-256\nPostgreSQL-"))
      << l.aus;
  // Damaged bytes are never given out.
  l = Archiv({"hole", "1"});
  EXPECT_EQ(l.status, 1);
  EXPECT_EQ(l.aus, "");
  EXPECT_NE(l.fehler.find("Nr. 1 ist beschädigt"), std::string::npos) << l.fehler;
}

// The conventions of the other programs: a wrong call is named on standard error with where to read
// more, status 1, nothing on standard output; --help and --version answer anywhere, after a command
// with its own help. Nothing here reaches an archive.
struct Aufruffall {
  std::vector<std::string> argumente;
  int status;
  std::string aus;     // standard output starts with it
  std::string fehler;  // standard error, whole
};

TEST(MessreiheArchivAufruf, WieDieAnderenProgramme) {
  const std::string mehr = "Mehr mit: messreihe-archiv --help\n";
  const std::string mehrListe = "Mehr mit: messreihe-archiv liste --help\n";
  const Aufruffall faelle[] = {
      {{"--help"}, 0, "Aufruf: messreihe-archiv ablegen [--aus LISTE [--trenner zeile|nul]] DATEI|ORDNER …\n", ""},
      {{"-h"}, 0, "Aufruf: messreihe-archiv ablegen [--aus LISTE [--trenner zeile|nul]] DATEI|ORDNER …\n", ""},
      {{"--version"}, 0, "messreihe-archiv " MESSREIHE_ARCHIV_VERSION "\n", ""},
      {{"liste", "--help"}, 0, "Aufruf: messreihe-archiv liste [--seriennummer S]", ""},
      {{"liste", "--seriennummer", "SN-1", "--help"}, 0, "Aufruf: messreihe-archiv liste [", ""},
      {{"hole", "--help"}, 0, "Aufruf: messreihe-archiv hole ID > DATEI\n\nSchreibt die Bytes", ""},
      {{"pruefen", "--version"}, 0, "messreihe-archiv " MESSREIHE_ARCHIV_VERSION "\n", ""},
      {{"--hilfe"}, 1, "", "messreihe-archiv: unbekannte Option „--hilfe“\n" + mehr},
      {{"--format=json"}, 1, "", "messreihe-archiv: unbekannte Option „--format“\n" + mehr},
      {{"loeschen"}, 1, "", "messreihe-archiv: unbekannter Befehl „loeschen“\n" + mehr},
      {{},
       1,
       "",
       "messreihe-archiv: Es fehlt der Befehl (ablegen, liste, hole, verlauf, pruefen, warteschlange).\n" +
           mehr},
      {{"liste", "--foo"}, 1, "", "messreihe-archiv: liste: unbekannte Option „--foo“\n" + mehrListe},
      {{"liste", "--foo", "x"}, 1, "", "messreihe-archiv: liste: unbekannte Option „--foo“\n" + mehrListe},
      {{"liste", "extra"}, 1, "", "messreihe-archiv: liste: überzähliges Argument „extra“\n" + mehrListe},
      {{"liste", "--format"}, 1, "", "messreihe-archiv: liste: --format braucht einen Wert\n" + mehrListe},
      {{"liste", "--format=csv", "--format", "json"},
       1,
       "",
       "messreihe-archiv: liste: --format ist mehrfach angegeben\n" + mehrListe},
      {{"liste", "--format=xml"},
       1,
       "",
       "messreihe-archiv: --format: „xml“; erlaubt sind text, json und csv.\n" + mehrListe},
      {{"liste", "--", "--help"},
       1,
       "",
       "messreihe-archiv: liste: überzähliges Argument „--help“\n" + mehrListe},
      {{"verlauf", "--ort", "Halle"},
       1,
       "",
       "messreihe-archiv: verlauf: unbekannte Option „--ort“\nMehr mit: messreihe-archiv verlauf --help\n"},
      {{"hole", "1", "2"},
       1,
       "",
       "messreihe-archiv: hole: überzähliges Argument „2“\nMehr mit: messreihe-archiv hole --help\n"},
      {{"pruefen", "x"},
       1,
       "",
       "messreihe-archiv: pruefen: überzähliges Argument „x“\nMehr mit: messreihe-archiv pruefen --help\n"},
      {{"ablegen", "--alle"},
       1,
       "",
       "messreihe-archiv: ablegen: unbekannte Option „--alle“\nMehr mit: messreihe-archiv ablegen --help\n"},
  };
  TempVerzeichnis heim;
  for (const Aufruffall& fall : faelle) {
    SCOPED_TRACE(testing::PrintToString(fall.argumente));
    const Lauf l =
        Ausfuehren(MESSREIHE_ARCHIV, fall.argumente, "",
                   {"HOME=" + heim.pfad(), "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "DYNAMISCH_ARCHIV="});
    EXPECT_EQ(l.status, fall.status) << l.fehler;
    EXPECT_EQ(l.aus.substr(0, fall.aus.size()), fall.aus);
    EXPECT_EQ(l.fehler, fall.fehler);
  }
}

TEST_P(MessreiheArchiv, FalscheAufrufeWerdenAufDeutschAbgelehnt) {
  for (const std::vector<std::string>& aufruf :
       {std::vector<std::string>{}, {"ablegen"}, {"hole", "x"}, {"hole"}, {"liste", "--von", "31.02.2026"},
        {"liste", "--ergebnis", "gut"}, {"liste", "--format", "xml"}, {"verlauf"}, {"pruefen", "x"}, {"loeschen"}}) {
    const Lauf l = Archiv(aufruf);
    EXPECT_EQ(l.status, 1) << testing::PrintToString(aufruf);
    EXPECT_TRUE(l.fehler.starts_with("messreihe-archiv: ")) << l.fehler;
    EXPECT_TRUE(l.aus.empty());
  }
}

// Each program archives 1,100 files, 200 of them the same as the other's: 2,000 records, none twice.
TEST_P(MessreiheArchiv, ZweiProgrammeLegenGleichzeitigAb) {
  // Numbers 0 to 1099 and 900 to 1999 share 900 to 1099. Both sets are written before either
  // thread starts, so no program meets a half-written file.
  const auto a = Dateien(0, 1100), b = Dateien(900, 1100);
  Lauf la, lb;
  // Each thread puts the command in front of its own copy of the list and writes only its own
  // result, which is read after the join.
  std::thread erstes([&] { la = Archiv([&] { auto v = a; v.insert(v.begin(), "ablegen"); return v; }()); });
  std::thread zweites([&] { lb = Archiv([&] { auto v = b; v.insert(v.begin(), "ablegen"); return v; }()); });
  erstes.join();
  zweites.join();
  EXPECT_EQ(la.status, 0) << la.fehler.substr(0, 2000);
  EXPECT_EQ(lb.status, 0) << lb.fehler.substr(0, 2000);
  const auto zeilen = ListeCsv();
  EXPECT_EQ(zeilen.size(), 2000u);
  std::set<std::string> bemerkungen;
  // The set holds the end of each row from the file name on, such as ",reihe-900.messreihe", not
  // the remark. A row without such a name would make substr throw.
  for (const std::string& z : zeilen) bemerkungen.insert(z.substr(z.rfind(",reihe-")));
  EXPECT_EQ(bemerkungen.size(), 2000u);
  EXPECT_EQ(Archiv({"pruefen"}).status, 0);
}

// More paths than a command line holds: from standard input, a line or a zero byte each, and from a
// folder, every record file below it.
TEST_P(MessreiheArchiv, AblegenAusEinerListeUndAusEinemOrdner) {
  const auto dateien = Dateien(0, 6);
  std::string zeilen, nullen;
  for (int i = 0; i < 3; ++i) zeilen += dateien[static_cast<std::size_t>(i)] + "\n";
  for (int i = 3; i < 5; ++i) nullen += dateien[static_cast<std::size_t>(i)] + std::string(1, '\0');
  const std::vector<std::string> umgebung{"DYNAMISCH_ARCHIV=" + ort_.ziel, "HOME=" + ordner_.pfad(), "XDG_DATA_HOME=",
                                          "XDG_CONFIG_HOME="};
  Lauf l = Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", "--aus", "-"}, zeilen, umgebung);
  EXPECT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("abgelegt als Nr. 3"), std::string::npos) << l.aus;
  l = Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", "--aus=-", "--trenner", "nul"}, nullen, umgebung);
  EXPECT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("abgelegt als Nr. 5"), std::string::npos) << l.aus;

  const std::string unten = ordner_.pfad() + "/tief/unten";
  std::filesystem::create_directories(unten);
  std::filesystem::copy_file(dateien[5], unten + "/sechs.messreihe");
  std::ofstream(unten + "/notiz.txt") << "keine Messreihe";
  l = Archiv({"ablegen", ordner_.pfad() + "/tief", dateien[0]});
  EXPECT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("sechs.messreihe“: abgelegt als Nr. 6"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("schon im Archiv als Nr. 1"), std::string::npos) << l.aus;
  EXPECT_EQ(l.aus.find("notiz"), std::string::npos) << l.aus;
  EXPECT_EQ(ListeCsv().size(), 6u);

  l = Archiv({"ablegen", "--trenner", "nul", dateien[0]});
  EXPECT_EQ(l.status, 1);
  EXPECT_EQ(l.fehler, "messreihe-archiv: --trenner gilt nur mit --aus.\nMehr mit: messreihe-archiv ablegen --help\n");
}

// The engine's name becomes part of the test name, where gtest accepts no blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Maschinen, MessreiheArchiv, testing::Values(Maschine::sqlite, Maschine::postgresql),
                         [](const auto& info) { return MaschinenName(info.param); });

// The server stops while a run archives: what could not go in waits, and the next run after the
// restart brings the archive to exactly the full set.
class ServerWeg : public MessreiheArchiv {};

TEST_P(ServerWeg, WasNichtHineinkamWartetUndKommtNachDemNeustartGenauEinmal) {
  const auto dateien = Dateien(0, 600);
  std::vector<std::string> aufruf{"ablegen"};
  aufruf.insert(aufruf.end(), dateien.begin(), dateien.end());
  Lauf lauf;
  std::thread ablegen([&] { lauf = Archiv(aufruf); });
  // Stopped once the first records are in.
  const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ListeCsv().size() < 50 && std::chrono::steady_clock::now() < bis)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  PostgresUmgebung::Server().Anhalten();
  ablegen.join();
  PostgresUmgebung::Server().WiederStarten();

  const std::size_t drin = ListeCsv().size();
  EXPECT_EQ(lauf.status, drin < 600 ? 2 : 0) << lauf.fehler.substr(0, 500);
  EXPECT_GE(drin + Wartend(), 600u);  // nothing lost
  EXPECT_LT(drin, 600u) << "the server was stopped after the run";
  // What the server says as it goes is said in German, never passed on in its English.
  EXPECT_EQ(lauf.fehler.find("WARNING"), std::string::npos) << lauf.fehler.substr(0, 1000);

  const auto weitere = Dateien(600, 1);
  const Lauf naechster = Archiv({"ablegen", weitere[0]});
  EXPECT_EQ(naechster.status, 0) << naechster.fehler;
  EXPECT_EQ(ListeCsv().size(), 601u);
  EXPECT_EQ(Wartend(), 0u);
  EXPECT_NE(Archiv({"warteschlange"}).aus.find("0 Datensätze warten"), std::string::npos);
}

// PostgreSQL only, since SQLite has no server that could stop.
INSTANTIATE_TEST_SUITE_P(Maschinen, ServerWeg, testing::Values(Maschine::postgresql),
                         [](const auto& info) { return MaschinenName(info.param); });

// What a file of the archive can be on a user's disk.
struct Dateischaden {
  const char* name;
  void (*anrichten)(const std::string& pfad);
  // Part of the message expected on standard error from each command tried.
  const char* meldung;
  bool lesbar;  // liste still works
};

void MitteUeberschreiben(const std::string& pfad) {
  const auto groesse = std::filesystem::file_size(pfad);
  std::fstream datei(pfad, std::ios::in | std::ios::out | std::ios::binary);
  datei.seekp(static_cast<std::streamoff>(groesse / 2 / 4096 * 4096));
  const std::string muell(4096, '\xA5');
  datei.write(muell.data(), static_cast<std::streamsize>(muell.size()));
}
void Abschneiden(const std::string& pfad) {
  std::filesystem::resize_file(pfad, std::filesystem::file_size(pfad) / 2 + 100);
}
void KeineDatenbank(const std::string& pfad) { std::ofstream(pfad, std::ios::binary) << std::string(50'000, 'x'); }
void Leer(const std::string& pfad) { std::filesystem::resize_file(pfad, 0); }
void FremdeDatenbank(const std::string& pfad) {
  std::filesystem::remove(pfad);
  sqlite3* db = nullptr;
  sqlite3_open(pfad.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE kunden (name TEXT); INSERT INTO kunden VALUES ('Muster')", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
TEST(SqliteArchivdatei, JederSchadenWirdAufDeutschGemeldetUndNieBeschrieben) {
  const Dateischaden faelle[] = {
      {"Mitte überschrieben", MitteUeberschreiben, "ist beschädigt", false},
      {"abgeschnitten", Abschneiden, "ist beschädigt", false},
      {"keine Datenbank", KeineDatenbank, "keine Archivdatenbank", false},
      // Never started anew: the records that were in it may be found again on a backup.
      {"0 Bytes", Leer, "ist leer (0 Bytes) und kein Archiv; sie wird nicht beschrieben", false},
      {"eine Datenbank von etwas anderem", FremdeDatenbank, "aber kein Archiv dieses Programms", false},
  };
  for (const Dateischaden& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TempVerzeichnis ordner;
    const std::string archiv = ordner.pfad() + "/archiv/archiv.sqlite";
    const std::vector<std::string> umgebung{"DYNAMISCH_ARCHIV=" + archiv, "HOME=" + ordner.pfad(), "XDG_DATA_HOME="};
    std::vector<std::string> aufruf{"ablegen"};
    for (int i = 0; i < 300; ++i) {
      Beispielreihe r;
      r.bemerkung = std::string(3000, 'a' + i % 26) + std::to_string(i);
      aufruf.push_back(ordner.pfad() + "/" + std::to_string(i) + ".messreihe");
      std::ofstream(aufruf.back(), std::ios::binary) << Reihentext(r);
    }
    ASSERT_EQ(Ausfuehren(MESSREIHE_ARCHIV, aufruf, "", umgebung).status, 0);
    fall.anrichten(archiv);
    const std::string vorher = DateiInhalt(archiv);

    const Lauf ablegen = Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", aufruf[1]}, "", umgebung);
    EXPECT_EQ(ablegen.status, 2);
    EXPECT_NE(ablegen.fehler.find(fall.meldung), std::string::npos) << ablegen.fehler;
    EXPECT_NE(ablegen.fehler.find("wartet in der Warteschlange"), std::string::npos);
    // Reading pays for the pages it reads; the check reads them all.
    for (const char* befehl : {"liste", "pruefen"}) {
      const Lauf l = Ausfuehren(MESSREIHE_ARCHIV, {befehl}, "", umgebung);
      if (fall.lesbar && befehl == std::string("liste")) {
        EXPECT_EQ(l.status, 0) << l.fehler;
        continue;
      }
      EXPECT_EQ(l.status, 2) << befehl;
      EXPECT_NE(l.fehler.find(fall.meldung), std::string::npos) << l.fehler;
    }
    EXPECT_TRUE(DateiInhalt(archiv) == vorher);
    EXPECT_FALSE(std::filesystem::exists(archiv + "-wal"));
  }
}

// A read-only file in a read-only folder, read by a user who may not write it (root may write
// anything, so as root the program runs as nobody).
TEST(SqliteArchivdatei, EinSchreibgeschuetztesArchivWirdGelesenUndNichtBeschrieben) {
  namespace fs = std::filesystem;
  TempVerzeichnis ordner;
  const std::string archivordner = ordner.pfad() + "/archiv", archiv = archivordner + "/archiv.sqlite";
  // The home lies outside the archive's folder, so the queue stays writable when that folder is
  // closed.
  const std::string home = ordner.pfad() + "/home";
  fs::create_directories(home);
  const std::vector<std::string> umgebung{"DYNAMISCH_ARCHIV=" + archiv, "HOME=" + home, "XDG_DATA_HOME="};
  const std::string reihe = ordner.pfad() + "/reihe.messreihe";
  std::ofstream(reihe, std::ios::binary) << Reihentext({});
  ASSERT_EQ(Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", reihe}, "", umgebung).status, 0);

  const auto alle = fs::perms::all;
  // The other user has to pass through this folder to reach both the archive and the home.
  fs::permissions(ordner.pfad(), alle);
  fs::permissions(home, alle);
  fs::permissions(reihe, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(archiv, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Without write permission on the folder, SQLite cannot create a journal or WAL file beside the
  // database either. The execute bits stay, as files inside could not be opened without them. This
  // comes after the first run, which needed to write here.
  fs::permissions(archivordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  auto alsBenutzer = [&](std::vector<std::string> argumente) {
    if (geteuid() != 0) return Ausfuehren(MESSREIHE_ARCHIV, argumente, "", umgebung);
    // setpriv takes its own options first, then the program and its arguments. Clearing the groups
    // keeps root's supplementary groups from granting access.
    argumente.insert(argumente.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups", MESSREIHE_ARCHIV});
    return Ausfuehren("/usr/bin/setpriv", argumente, "", umgebung);
  };
  const std::string vorher = DateiInhalt(archiv);

  const Lauf liste = alsBenutzer({"liste", "--seriennummer", "4711"});
  EXPECT_EQ(liste.status, 0) << liste.fehler << liste.aus;
  EXPECT_NE(liste.aus.find("1 Datensatz"), std::string::npos) << liste.aus;
  EXPECT_EQ(alsBenutzer({"hole", "1"}).aus, Reihentext({}));

  // Another serial number gives other bytes than the stored series, so there is something new to
  // write.
  Beispielreihe andere;
  andere.seriennummer = "4712";
  const std::string zweite = home + "/zweite.messreihe";
  std::ofstream(zweite, std::ios::binary) << Reihentext(andere);
  // The file was created by the test's user, so the other user is given access explicitly.
  fs::permissions(zweite, alle);
  const Lauf ablegen = alsBenutzer({"ablegen", zweite});
  // The refused record is not lost: status 2 and the message come with an entry in the queue,
  // while the archive keeps its bytes.
  EXPECT_EQ(ablegen.status, 2);
  EXPECT_NE(ablegen.fehler.find("schreibgeschützt"), std::string::npos) << ablegen.fehler;
  EXPECT_NE(alsBenutzer({"warteschlange"}).aus.find("1 Datensatz wartet"), std::string::npos);
  EXPECT_EQ(DateiInhalt(archiv), vorher);
  fs::permissions(archivordner, fs::perms::owner_all, fs::perm_options::add);  // so that it can be removed
}

// A read-only file in a folder that may be written: read as a file that cannot change, with nothing
// made beside it.
TEST(SqliteArchivdatei, BeimLesenEntstehtNichtsNebenEinemSchreibgeschuetztenArchiv) {
  namespace fs = std::filesystem;
  TempVerzeichnis ordner;
  const std::string archiv = ordner.pfad() + "/archiv.sqlite";
  const std::vector<std::string> umgebung{"DYNAMISCH_ARCHIV=" + archiv, "HOME=" + ordner.pfad(), "XDG_DATA_HOME="};
  const std::string reihe = ordner.pfad() + "/reihe.messreihe";
  std::ofstream(reihe, std::ios::binary) << Reihentext({});
  ASSERT_EQ(Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", reihe}, "", umgebung).status, 0);
  fs::permissions(ordner.pfad(), fs::perms::all);
  fs::permissions(archiv, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const char* befehl : {"liste", "pruefen"}) {
    std::vector<std::string> aufruf{befehl};
    if (geteuid() == 0) aufruf.insert(aufruf.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups", MESSREIHE_ARCHIV});
    const Lauf l = Ausfuehren(geteuid() == 0 ? "/usr/bin/setpriv" : MESSREIHE_ARCHIV, aufruf, "", umgebung);
    EXPECT_EQ(l.status, 0) << befehl << ": " << l.fehler;
    EXPECT_FALSE(fs::exists(archiv + "-wal")) << befehl;
    EXPECT_FALSE(fs::exists(archiv + "-shm")) << befehl;
  }
}

// A real full disk: a small tmpfs of its own (only root may make one). Reading goes on; a record that
// finds no room says so and waits, and comes in once there is room again.
TEST(SqliteArchivdatei, AufEinemVollenDatentraegerWirdGelesenUndDasAblegenWartet) {
  if (geteuid() != 0) GTEST_SKIP() << "a tmpfs of its own needs root";
  TempVerzeichnis ordner;
  const std::string platte = ordner.pfad() + "/platte";
  std::filesystem::create_directories(platte);
  ASSERT_EQ(Ausfuehren("/bin/mount", {"-t", "tmpfs", "-o", "size=2m", "tmpfs", platte}).status, 0);
  struct Aushaengen {
    std::string pfad;
    ~Aushaengen() { Ausfuehren("/bin/umount", {"-l", pfad}); }
  } aushaengen{platte};
  const std::string archiv = platte + "/archiv.sqlite";
  const std::vector<std::string> umgebung{"DYNAMISCH_ARCHIV=" + archiv, "HOME=" + ordner.pfad(), "XDG_DATA_HOME="};
  auto datei = [&](const std::string& seriennummer) {
    Beispielreihe r;
    r.seriennummer = seriennummer;
    const std::string pfad = ordner.pfad() + "/" + seriennummer + ".messreihe";
    std::ofstream(pfad, std::ios::binary) << Reihentext(r);
    return pfad;
  };
  ASSERT_EQ(Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", datei("1"), datei("2")}, "", umgebung).status, 0);
  {
    std::ofstream fuellung(platte + "/fuellung", std::ios::binary);
    const std::string block(4096, 'f');
    while (fuellung.write(block.data(), static_cast<std::streamsize>(block.size())) && fuellung.flush()) {
    }
  }
  const Lauf liste = Ausfuehren(MESSREIHE_ARCHIV, {"liste"}, "", umgebung);
  EXPECT_EQ(liste.status, 0) << liste.fehler;
  EXPECT_NE(liste.aus.find("2 Datensätze"), std::string::npos) << liste.aus;
  EXPECT_EQ(Ausfuehren(MESSREIHE_ARCHIV, {"hole", "1"}, "", umgebung).aus, DateiInhalt(ordner.pfad() + "/1.messreihe"));
  const Lauf pruefen = Ausfuehren(MESSREIHE_ARCHIV, {"pruefen"}, "", umgebung);
  EXPECT_EQ(pruefen.status, 0) << pruefen.fehler;

  const Lauf voll = Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", datei("3")}, "", umgebung);
  EXPECT_EQ(voll.status, 2);
  EXPECT_NE(voll.fehler.find("Auf dem Datenträger ist kein Platz mehr"), std::string::npos) << voll.fehler;
  EXPECT_NE(voll.fehler.find("wartet in der Warteschlange"), std::string::npos) << voll.fehler;

  std::filesystem::remove(platte + "/fuellung");
  const Lauf wieder = Ausfuehren(MESSREIHE_ARCHIV, {"ablegen", datei("4")}, "", umgebung);
  EXPECT_EQ(wieder.status, 0) << wieder.fehler;
  EXPECT_NE(wieder.aus.find("Aus der Warteschlange abgelegt: 1"), std::string::npos) << wieder.aus;
  EXPECT_EQ(Ausfuehren(MESSREIHE_ARCHIV, {"pruefen"}, "", umgebung).status, 0);
}

}  // namespace
