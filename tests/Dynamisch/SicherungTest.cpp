// The journal of the series: values survive a kill and are offered back once at the next start; two
// windows keep apart; closing keeps what was saved nowhere; autosave costs a take-over next to nothing.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "FensterTest.h"
#include "messreihe-auswerten/Prozess.h"
#include "messreihe/Reihenjournal.h"
#include "plattform/Signalende.h"

extern char** environ;

namespace {

std::string Inhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

void TippeReihe(TForm_Haupt& f, std::initializer_list<const char*> werte) {
  Ueberschreibe(*f.Edit_maxLast, "2000");
  for (const char* wert : werte) {
    Ueberschreibe(*f.Edit_Messw, wert);
    Klicke(*f.Button_uebern);
  }
}

// The real program, started as a session starts it, with `heim` as its home and data folders.
void ProgrammStarten(const std::string& heim, std::vector<std::string> argumente, pid_t& pid) {
  argumente.insert(argumente.begin(), DYNAMISCH);
  std::vector<std::string> umgebung = {"HOME=" + heim, "XDG_DATA_HOME=" + heim + "/daten",
                                       "XDG_CONFIG_HOME=" + heim + "/konfig", "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("HOME=") && !std::string_view(*e).starts_with("XDG_"))
      umgebung.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (std::string& a : argumente) argv.push_back(a.data());
  for (std::string& e : umgebung) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
}

// The processor time the process has used so far, in clock ticks.
long Rechenzeit(pid_t pid) {
  const std::string stat = Inhalt("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream felder(stat.substr(stat.rfind(')') + 2));
  std::string feld;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && felder >> feld; ++i) {
    if (i == 14) utime = std::stol(feld);
    if (i == 15) stime = std::stol(feld);
  }
  return utime + stime;
}

// Waits until the process waits for input: its processor time stands still for half a second.
bool WartetAufEingabe(pid_t pid) {
  long vorher = Rechenzeit(pid);
  for (int i = 0; i < 100; ++i) {
    QTest::qWait(500);
    const long jetzt = Rechenzeit(pid);
    if (jetzt == vorher) return true;
    vorher = jetzt;
  }
  return false;
}

// Waits up to `frist` for the process to end; its status as waitpid gives it, or nothing.
std::optional<int> Ende(pid_t pid, std::chrono::milliseconds frist) {
  const auto bis = std::chrono::steady_clock::now() + frist;
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10'000);
  } while (std::chrono::steady_clock::now() < bis);
  return std::nullopt;
}

// The child of the kill test: a window takes three values over, says so, and waits to be killed.
TEST(SicherungKind, TipptDreiWerteUndWartet) {
  if (qEnvironmentVariableIsEmpty("SICHERUNG_KIND")) GTEST_SKIP() << "runs only as the child of a kill test";
  GanzesFenster fenster;
  fenster->Show();
  TippeReihe(*fenster, {"999", "1000", "1001"});
  std::printf("bereit\n");
  std::fflush(stdout);
  for (;;) QTest::qWait(100);
}

// The child of the signal test: a window takes three values over, says so, and waits for SIGTERM,
// which ends it as the program's end does.
TEST(SicherungKind, TipptDreiWerteUndEndetBeiSignal) {
  if (qEnvironmentVariableIsEmpty("SICHERUNG_KIND"))
    GTEST_SKIP() << "runs only as the child of a signal test";
  bool ende = false;
  const Signalende signalende([&ende] { ende = true; });
  GanzesFenster fenster;
  fenster->Show();
  TippeReihe(*fenster, {"999", "1000", "1001"});
  std::printf("bereit\n");
  std::fflush(stdout);
  while (!ende) QTest::qWait(20);
}

// The child of the report's kill test: a window puts its series into a report twice, says so, and waits.
TEST(SicherungKind, BerichtMitZweiPruefpunktenUndWartet) {
  if (qEnvironmentVariableIsEmpty("SICHERUNG_KIND")) GTEST_SKIP() << "runs only as the child of a kill test";
  GanzesFenster fenster;
  fenster->Show();
  TippeReihe(*fenster, {"999", "1000", "1001"});
  fenster.zusaetze.berichte.ReiheHinzufuegen("nahe Max/2");
  fenster.zusaetze.berichte.ReiheHinzufuegen("nahe Max");
  std::printf("bereit\n");
  std::fflush(stdout);
  for (;;) QTest::qWait(100);
}

class Sicherung : public FensterTest {
 protected:
  // Each test gets a data folder of its own, so that no other window's journal is offered.
  void SetUp() override {
    qputenv("XDG_DATA_HOME", daten_.path().toUtf8());
    FensterTest::SetUp();
  }
  std::string Ordner() const { return daten_.path().toStdString() + "/dynamisches-waegen/Sicherung"; }

  // Runs the child test in a process of its own and kills it with SIGKILL once it has taken the values over.
  void KindTippenUndToeten() {
    int status = 0;
    ASSERT_NO_FATAL_FAILURE(KindTippenUndSignal("TipptDreiWerteUndWartet", SIGKILL, status));
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  // The same with the child `test` and the signal `signal`; `status` as waitpid gives it.
  void KindTippenUndSignal(const std::string& test, int signal, int& status) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SicherungKind." + test;
    char* argv[] = {programm.data(), filter.data(), nullptr};
    setenv("SICHERUNG_KIND", "1", 1);
    pid_t kind = 0;
    ASSERT_EQ(posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argv, environ), 0);
    unsetenv("SICHERUNG_KIND");
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    std::string gelesen;
    char puffer[256];
    for (ssize_t n;
         gelesen.find("bereit\n") == std::string::npos && (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
      gelesen.append(puffer, static_cast<std::size_t>(n));
    kill(kind, signal);
    while (read(rohr[0], puffer, sizeof puffer) > 0) {
    }
    close(rohr[0]);
    waitpid(kind, &status, 0);
    ASSERT_NE(gelesen.find("bereit\n"), std::string::npos) << gelesen;
  }

 private:
  QTemporaryDir daten_;
};

TEST_F(Sicherung, NachKillNeunWirdDerPruefberichtZurueckgegeben) {
  int status = 0;
  ASSERT_NO_FATAL_FAILURE(KindTippenUndSignal("BerichtMitZweiPruefpunktenUndWartet", SIGKILL, status));
  ASSERT_TRUE(WIFSIGNALED(status));
  dialoge.Antworte("&Ja");
  Z().berichte.VerwaistenBerichtAnbieten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Ein nicht gespeicherter Prüfbericht mit 2 Prüfpunkten wurde gefunden. Soll er wiederhergestellt werden?");
  ASSERT_EQ(Z().berichte.Bericht().punkte.size(), 2u);
  EXPECT_EQ(Z().berichte.Bericht().punkte[1].bezeichnung, "nahe Max");
  EXPECT_EQ(Z().berichte.Bericht().punkte[0].reihe.eintraege.size(), 3u);
  EXPECT_TRUE(Z().berichte.Geaendert());
  ASSERT_NE(Z().berichte.Fenster(), nullptr);
  EXPECT_TRUE(Z().berichte.Fenster()->Visible());
  // Taken: offered no more, and this window's journal holds it now.
  Z().berichte.VerwaistenBerichtAnbieten();
  EXPECT_EQ(dialoge.Gesehen().size(), 1u);
  Z().berichte.Fenster()->Close();
}

TEST_F(Sicherung, NachKillNeunWirdDieReiheZurueckgegeben) {
  ASSERT_NO_FATAL_FAILURE(KindTippenUndToeten());
  // What the killed window left is a series the batch program evaluates.
  QStringList journale = QDir(QString::fromStdString(Ordner())).entryList({"*.journal"});
  journale.removeAll(
      QString::fromStdString(std::filesystem::path(Z().dokument.Sicherungsdatei()).filename().string()));
  ASSERT_EQ(journale.size(), 1);
  const Lauf batch =
      Ausfuehren(MESSREIHE_AUSWERTEN, {"--format", "json", Ordner() + "/" + journale[0].toStdString()});
  EXPECT_NE(batch.aus.find("\"textZahlWaeg\": \"3\""), std::string::npos) << batch.aus << batch.fehler;
  dialoge.Antworte("&Ja");
  Z().dokument.VerwaisteReiheAnbieten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  const std::string& frage = dialoge.Gesehen()[0].text;
  EXPECT_EQ(frage.rfind(
                "Eine nicht gespeicherte Messreihe mit 3 Messwerten wurde gefunden (letzte Änderung am ", 0),
            0u)
      << frage;
  EXPECT_TRUE(frage.ends_with(" Uhr). Soll sie wiederhergestellt werden?")) << frage;
  EXPECT_EQ(F().ListBox_Messr->Items(),
            (std::vector<std::string>{"       999 g             -1 g", "      1000 g              0 g",
                                      "      1001 g              1 g"}));
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "3");
  EXPECT_TRUE(F().Button_Protokoll->Visible());
  // Taken over: the series now lives in this window's journal, and nothing is offered twice.
  EXPECT_EQ(JournalLesen(Inhalt(Z().dokument.Sicherungsdatei()))->reihe.eintraege.size(), 3u);
  Z().dokument.VerwaisteReiheAnbieten();
  EXPECT_EQ(dialoge.Gesehen().size(), 1u);
}

// The question names the time of the last change to the second: two windows that died within one
// minute are told apart.
TEST_F(Sicherung, FrageNenntDieZeitAufDieSekunde) {
  const std::string pfad = Ordner() + "/reihe-1-0.journal";
  std::filesystem::create_directories(Ordner());
  std::ofstream(pfad, std::ios::binary)
      << "Dynamisches Wägen: Journal, Formatversion 1\n+       999 g             -1 g\n";
  std::tm teile{};
  teile.tm_year = 2026 - 1900;
  teile.tm_mon = 11;
  teile.tm_mday = 15;
  teile.tm_hour = 9;
  teile.tm_min = 5;
  teile.tm_sec = 7;
  teile.tm_isdst = -1;
  const timespec zeiten[2] = {{std::mktime(&teile), 250'000'000}, {std::mktime(&teile), 250'000'000}};
  ASSERT_EQ(utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
  dialoge.Antworte("&Ja");
  Z().dokument.VerwaisteReiheAnbieten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(
      dialoge.Gesehen()[0].text,
      "Eine nicht gespeicherte Messreihe mit 1 Messwert wurde gefunden (letzte Änderung am 15.12.2026 um "
      "09:05:07 Uhr). Soll sie wiederhergestellt werden?");
}

// A power loss during the write of a change leaves the journal ending in that change cut short: the
// series before it is offered, and the question says that the last change may be missing.
TEST_F(Sicherung, AbgerisseneLetzteAenderungWirdGenannt) {
  const std::string pfad = Ordner() + "/reihe-1-0.journal";
  std::filesystem::create_directories(Ordner());
  std::ofstream(pfad, std::ios::binary) << "Dynamisches Wägen: Journal, Formatversion 1\n= Höhstlast: 2000\n.\n"
                                           "+       999 g             -1 g\n.\n"
                                           "+      1000 g              0 g\n= Einh";
  dialoge.Antworte("&Ja");
  Z().dokument.VerwaisteReiheAnbieten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  const std::string& frage = dialoge.Gesehen()[0].text;
  EXPECT_TRUE(frage.starts_with("Eine nicht gespeicherte Messreihe mit 1 Messwert wurde gefunden (letzte Änderung am "))
      << frage;
  EXPECT_TRUE(frage.ends_with(" Uhr). Die letzte Änderung fehlt möglicherweise: sie wurde nicht mehr ganz "
                              "gesichert. Soll sie wiederhergestellt werden?"))
      << frage;
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "1");
}

TEST_F(Sicherung, NeinLegtDieReiheBeiseiteOhneZuLoeschen) {
  ASSERT_NO_FATAL_FAILURE(KindTippenUndToeten());
  const auto start = F().ListBox_Messr->Count();
  dialoge.Antworte("&Nein");
  Z().dokument.VerwaisteReiheAnbieten();
  EXPECT_EQ(F().ListBox_Messr->Count(), start);
  const QStringList verworfen = QDir(QString::fromStdString(Ordner() + "/verworfen")).entryList(QDir::Files);
  ASSERT_EQ(verworfen.size(), 1);
  const auto stand = JournalLesen(Inhalt(Ordner() + "/verworfen/" + verworfen[0].toStdString()));
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->reihe.eintraege.size(), 3u);
  Z().dokument.VerwaisteReiheAnbieten();  // asked once: nothing more to offer
  EXPECT_EQ(dialoge.Gesehen().size(), 1u);
}

TEST_F(Sicherung, ZweiFensterHabenGetrennteJournale) {
  GanzesFenster zweites;
  zweites->Show();
  ASSERT_NE(Z().dokument.Sicherungsdatei(), zweites.zusaetze.dokument.Sicherungsdatei());
  TippeReihe(F(), {"999"});
  TippeReihe(*zweites, {"1001", "1002"});
  EXPECT_EQ(JournalLesen(Inhalt(Z().dokument.Sicherungsdatei()))->reihe.eintraege,
            F().ListBox_Messr->Items());
  EXPECT_EQ(JournalLesen(Inhalt(zweites.zusaetze.dokument.Sicherungsdatei()))->reihe.eintraege,
            zweites->ListBox_Messr->Items());
  // A running window's journal is no orphan.
  Z().dokument.VerwaisteReiheAnbieten();
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

TEST_F(Sicherung, SchliessenBehaeltNurWasNirgendsGespeichertIst) {
  QTemporaryDir dateien;
  for (const bool speichern : {false, true}) {
    SCOPED_TRACE(speichern ? "gespeichert" : "ungespeichert");
    auto fenster = std::make_unique<GanzesFenster>();
    (*fenster)->Show();
    TippeReihe(**fenster, {"999", "1000"});
    if (speichern) {
      ASSERT_TRUE(fenster->zusaetze.dokument.Speichern(dateien.filePath("reihe.messreihe").toStdString()));
    }
    const std::string journal = fenster->zusaetze.dokument.Sicherungsdatei();
    fenster.reset();  // closing asks nothing
    EXPECT_EQ(std::filesystem::exists(journal), !speichern);
  }
}

TEST_F(Sicherung, LeereReiheHinterlaesstNichts) {
  const std::string journal = Z().dokument.Sicherungsdatei();
  ASSERT_TRUE(std::filesystem::exists(journal));
  Ueberschreibe(*F().Edit_maxLast, "2000");
  auto zweites = std::make_unique<GanzesFenster>();
  const std::string zweitesJournal = zweites->zusaetze.dokument.Sicherungsdatei();
  zweites.reset();
  EXPECT_FALSE(std::filesystem::exists(zweitesJournal));
}

// A logout or shutdown sends SIGTERM, a closed terminal SIGHUP: the window ends as by "Beenden". A
// series saved nowhere stays in its journal, whose lock is released; an empty or saved one leaves
// nothing behind.
TEST_F(Sicherung, SignalBeendetWieBeenden) {
  int status = 0;
  ASSERT_NO_FATAL_FAILURE(KindTippenUndSignal("TipptDreiWerteUndEndetBeiSignal", SIGTERM, status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  {
    VerwaisteJournale verwaist(Ordner());  // only journals whose lock is free
    ASSERT_EQ(verwaist.Liste().size(), 1u);
    EXPECT_EQ(verwaist.Liste()[0].stand.reihe.eintraege.size(), 3u);
  }

  // The real program, started as a session starts it, with a home of its own.
  const std::string reihe =
      "Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nNachkommastellen: 0\nHöhstlast: 2000\n"
      "Last: 1000\nstatische Anzeige: 1000\nMesswerte: 1\n      1000 g              0 g\n";
  const struct {
    const char* name;
    int signal;
    bool gespeicherteReihe;  // opened from a file, so saved
  } faelle[] = {{"SIGTERM, leer", SIGTERM, false},
                {"SIGHUP, leer", SIGHUP, false},
                {"SIGTERM, gespeicherte Reihe", SIGTERM, true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QTemporaryDir heim;
    const std::string h = heim.path().toStdString();
    const std::string ordner = h + "/daten/dynamisches-waegen/Sicherung";
    std::vector<std::string> argumente;
    if (fall.gespeicherteReihe) {
      argumente.push_back(h + "/reihe.messreihe");
      std::ofstream(argumente.back(), std::ios::binary) << reihe;
    }
    pid_t pid = 0;
    ASSERT_NO_FATAL_FAILURE(ProgrammStarten(h, argumente, pid));
    // Up once its journal holds the state it started with (the saved file marked "G").
    const auto bereit = [&] {
      for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().extension() == ".journal")
          return !fall.gespeicherteReihe || Inhalt(e.path().string()).find("\nG ") != std::string::npos;
      return false;
    };
    for (int i = 0; i < 600 && !(std::filesystem::exists(ordner) && bereit()); ++i) QTest::qWait(50);
    kill(pid, fall.signal);
    int programmstatus = 0;
    waitpid(pid, &programmstatus, 0);
    EXPECT_TRUE(WIFEXITED(programmstatus) && WEXITSTATUS(programmstatus) == 0) << programmstatus;
    QStringList reste = QDir(QString::fromStdString(ordner)).entryList({"*.journal", "*.sperre"});
    EXPECT_TRUE(reste.isEmpty()) << reste.join(' ').toStdString();
  }
}

// A signal while a question of the start waits for its answer ends the program as "Beenden" does,
// within a second: the question goes unanswered, the journal it asks about stays as it was (neither
// taken nor set aside), and the program leaves nothing of its own behind.
TEST_F(Sicherung, SignalBeiEinerStartfrage) {
  const std::string journal =
      "Dynamisches Wägen: Journal, Formatversion 1\n= Höhstlast: 2000\n.\n"
      "+       999 g             -1 g\n.\n";
  const struct {
    const char* name;
    int signal;
    bool verwaistesJournal;              // "Soll sie wiederhergestellt werden?"
    std::vector<std::string> argumente;  // "%" stands for the home folder
  } faelle[] = {{"Wiederherstellen, SIGTERM", SIGTERM, true, {}},
                {"Wiederherstellen, SIGHUP", SIGHUP, true, {}},
                {"abgelehnte Datei", SIGTERM, false, {"%/werte.txt"}},
                {"fehlendes Gerät", SIGHUP, false, {"--waage", "%/kein-geraet"}}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QTemporaryDir heim;
    const std::string h = heim.path().toStdString();
    const std::string ordner = h + "/daten/dynamisches-waegen/Sicherung";
    const std::string verwaist = ordner + "/reihe-1-0.journal";
    std::filesystem::create_directories(ordner);
    if (fall.verwaistesJournal) std::ofstream(verwaist, std::ios::binary) << journal;
    std::ofstream(h + "/werte.txt", std::ios::binary) << "1000\nabc\n";
    std::vector<std::string> argumente;
    for (std::string a : fall.argumente) argumente.push_back(a[0] == '%' ? h + a.substr(1) : a);
    pid_t pid = 0;
    ASSERT_NO_FATAL_FAILURE(ProgrammStarten(h, argumente, pid));
    // The question stands once the program's own journal is there and it waits for input.
    const auto journale = [&] {
      return QDir(QString::fromStdString(ordner)).entryList({"*.journal"}).size();
    };
    for (int i = 0; i < 600 && journale() < (fall.verwaistesJournal ? 2 : 1); ++i) QTest::qWait(50);
    ASSERT_TRUE(WartetAufEingabe(pid));
    ASSERT_EQ(kill(pid, fall.signal), 0);
    const std::optional<int> status = Ende(pid, std::chrono::seconds(1));
    if (!status) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      ADD_FAILURE() << "still running a second after the signal";
      continue;
    }
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    // Beside the found journal (and its lock, which it was held by) nothing: none of this run, and
    // no folder of journals set aside.
    QStringList reste =
        QDir(QString::fromStdString(ordner)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    reste.removeAll("reihe-1-0.sperre");
    EXPECT_EQ(reste.join(' ').toStdString(), fall.verwaistesJournal ? "reihe-1-0.journal" : "");
    if (!fall.verwaistesJournal) continue;
    EXPECT_EQ(Inhalt(verwaist), journal);
    VerwaisteJournale wieder(ordner);  // offered again at the next start
    ASSERT_EQ(wieder.Liste().size(), 1u);
    EXPECT_EQ(wieder.Liste()[0].stand.reihe.eintraege.size(), 1u);
  }
}

// 100,000 values opened at once, then take-overs as the operator makes them, autosave included.
TEST_F(Sicherung, UebernahmeBeiHunderttausendWerten) {
  QTemporaryDir dateien;
  const std::string pfad = dateien.filePath("werte.txt").toStdString();
  {
    std::ofstream werte(pfad);
    for (int i = 0; i < 100'000; ++i) werte << 900 + i % 200 << "\n";
  }
  Ueberschreibe(*F().Edit_maxLast, "2000");
  const auto anfang = std::chrono::steady_clock::now();
  ASSERT_TRUE(Z().dokument.Oeffnen(pfad));
  const auto oeffnen = std::chrono::steady_clock::now() - anfang;
  ASSERT_EQ(F().ListBox_Messr->Count(), 100'000);
  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    const auto vorher = std::chrono::steady_clock::now();
    Taste(*F().Edit_Messw, Qt::Key_Return);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - vorher).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("Öffnen von 100000 Werten: %.0f ms; Übernahme bei 100000 Werten (Median): %.2f ms\n",
              std::chrono::duration<double, std::milli>(oeffnen).count(), ms[ms.size() / 2]);
  EXPECT_EQ(JournalLesen(Inhalt(Z().dokument.Sicherungsdatei()))->reihe.eintraege.size(), 100'020u);
}

}  // namespace
