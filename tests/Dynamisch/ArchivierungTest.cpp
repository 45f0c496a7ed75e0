// The archive from the window: a saved series or report goes in with its exact bytes, once; an
// archive that cannot be reached never stops the save, says so beside the menus and keeps the record
// waiting until the next archive action or start brings it in; the setting turns it off; the choice
// of the archive refuses a password.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Dateidialoge.h"
#include "FensterTest.h"
#include "ImDialog.h"
#include "PostgresUmgebung.h"
#include "archiv/Archivwahl.h"
#include "archiv/Warteschlange.h"

namespace {

std::string Inhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream text;
  text << datei.rdbuf();
  return text.str();
}

// Every record of the archive (an SQLite file, unless named otherwise), with its bytes.
std::vector<Archiveintrag> Archivinhalt(const std::string& datei) {
  auto geoeffnet = ArchivOeffnen(ArchivortAus(datei));
  if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) {
    ADD_FAILURE() << fehler->grund;
    return {};
  }
  Archiv& archiv = *std::get<std::unique_ptr<Archiv>>(geoeffnet);
  auto gefunden = archiv.Suchen({}, 100);
  if (auto* fehler = std::get_if<Archivfehler>(&gefunden)) {
    ADD_FAILURE() << fehler->grund;
    return {};
  }
  std::vector<Archiveintrag> eintraege;
  for (const Archiveintrag& e : std::get<std::vector<Archiveintrag>>(gefunden)) {
    auto geholt = archiv.Holen(e.id);
    if (auto* eintrag = std::get_if<std::optional<Archiveintrag>>(&geholt); eintrag && *eintrag)
      eintraege.push_back(**eintrag);
    else
      ADD_FAILURE() << "Datensatz " << e.id << " nicht zu holen";
  }
  return eintraege;
}

class Archivablage : public FensterTest {
 protected:
  void SetUp() override {
    // Each test begins with no record waiting, archiving on, and an archive of its own.
    std::filesystem::remove_all(Warteschlangenordner());
    TSettings().WriteString("Archiv/BeimSpeichern", "1");
    ArchivSetzen(archivdatei);
    FensterTest::SetUp();
  }
  void TearDown() override {
    FensterTest::TearDown();
    qunsetenv(kArchivVariable);
  }

  static void ArchivSetzen(const std::string& ziel) {
    qputenv(kArchivVariable, QByteArray::fromStdString(ziel));
  }
  std::string Pfad(const char* name) const { return ordner.filePath(name).toStdString(); }

  // Types a short series, as the operator does.
  void TippeReihe() {
    Ueberschreibe(*F().Edit_maxLast, "1000");
    for (const char* wert : {"500", "501"}) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
  }
  // Saves the series under a name given in the file dialog.
  void SpeichernUnter(const std::string& pfad) {
    BeantworteDateidialog(pfad);
    WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_SpeichernUnter);
    ASSERT_EQ(Z().dokument.Dateiname(), pfad);
  }
  static void Abwarten(const Archivanbindung& archiv) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return archiv.Offen() == 0; }, 30000));
  }
  std::string Hinweis() { return F().Menu()->Hinweis(); }
  std::string Erklaerung() { return F().Menu()->HinweisErklaerung(); }

  QTemporaryDir ordner;
  const std::string archivdatei = Pfad("archiv.sqlite");
};

TEST_F(Archivablage, GespeicherteReiheLiegtMitIhrenBytesImArchivUndEinmal) {
  EXPECT_EQ(Hinweis(), "") << "nothing waits: the window starts as ever";
  TippeReihe();
  const std::string pfad = Pfad("waage.messreihe");
  SpeichernUnter(pfad);
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archiv: alles abgelegt");
  EXPECT_EQ(Erklaerung(), "„waage.messreihe“ ist archiviert.");
  auto eintraege = Archivinhalt(archivdatei);
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_EQ(eintraege[0].satz.inhalt, Inhalt(pfad));
  EXPECT_EQ(eintraege[0].satz.art, Satzart::reihe);
  EXPECT_EQ(eintraege[0].satz.dateiname, "waage.messreihe");

  // The same bytes once more, on demand: the archive names the record it has.
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
  Abwarten(Z().archiv);
  EXPECT_EQ(Erklaerung(), "„waage.messreihe“ war schon im Archiv.");
  EXPECT_EQ(Archivinhalt(archivdatei).size(), 1u);
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

TEST_F(Archivablage, EineNieGespeicherteReiheMussErstGespeichertWerden) {
  TippeReihe();
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
  EXPECT_EQ(Z().archiv.Offen(), 0);
  EXPECT_EQ(Hinweis(), "Archivieren: erst die Messreihe speichern");
  EXPECT_EQ(Erklaerung(), "Speichern Sie die Messreihe zuerst: archiviert wird die gespeicherte Datei.");
  // Changed since it was saved: the file no longer holds what the window shows.
  SpeichernUnter(Pfad("waage.messreihe"));
  Abwarten(Z().archiv);
  Ueberschreibe(*F().Edit_Messw, "502");
  Klicke(*F().Button_uebern);
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
  EXPECT_EQ(Z().archiv.Offen(), 0);
  EXPECT_EQ(Hinweis(), "Archivieren: erst die Messreihe speichern");
  EXPECT_EQ(Archivinhalt(archivdatei).size(), 1u);
}

TEST_F(Archivablage, AusgeschaltetWirdNichtsArchiviertUndDasBleibt) {
  ASSERT_TRUE(Z().archiv.Menu_BeimSpeichern->Checked());
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_BeimSpeichern);
  EXPECT_FALSE(Z().archiv.BeimSpeichern());
  TippeReihe();
  const std::string pfad = Pfad("waage.messreihe");
  SpeichernUnter(pfad);
  EXPECT_EQ(Z().archiv.Offen(), 0);
  EXPECT_FALSE(Inhalt(pfad).empty());
  EXPECT_FALSE(std::filesystem::exists(archivdatei));
  EXPECT_EQ(Hinweis(), "");
  GanzesFenster neues;
  EXPECT_FALSE(neues.zusaetze.archiv.BeimSpeichern());
}

// The archive fails, the save does not: the file is written, the failure is said beside the menus
// without a box, and the record waits until the archive is repaired and the next archive action or
// the next start brings it in.
struct Stoerung {
  const char* name;
  // Breaks the archive named by `archiv`, and gives the archive the window is now told to use.
  std::function<std::string(const std::string& archiv)> stoeren;
  std::function<void(const std::string& ziel)> reparieren;
  bool neustart;  // repaired, the record comes in at the next start (else by "Archivieren")
};

class ArchivGestoert : public Archivablage, public ::testing::WithParamInterface<Stoerung> {};

std::string KeineDatenbank(const std::string& archiv) {
  std::ofstream(archiv, std::ios::binary) << "Dies ist kein Archiv, sondern ein Brief.\n";
  return archiv;
}
// The archive's folder is a file: nothing can be made inside it, not even by root.
std::string OrdnerIstDatei(const std::string& archiv) {
  const auto ordner = std::filesystem::path(archiv).parent_path() / "ablage";
  std::ofstream(ordner, std::ios::binary) << "kein Ordner\n";
  const std::string ziel = (ordner / "archiv.sqlite").string();
  qputenv(kArchivVariable, QByteArray::fromStdString(ziel));
  return ziel;
}
void DateiEntfernen(const std::string& ziel) { std::filesystem::remove(ziel); }
void OrdnerMachen(const std::string& ziel) {
  const auto ordner = std::filesystem::path(ziel).parent_path();
  std::filesystem::remove(ordner);
  std::filesystem::create_directory(ordner);
}

TEST_P(ArchivGestoert, SpeichernGelingtDerDatensatzWartetBisZurReparatur) {
  const std::string ziel = GetParam().stoeren(archivdatei);
  TippeReihe();
  const std::string pfad = Pfad("waage.messreihe");
  SpeichernUnter(pfad);
  Abwarten(Z().archiv);
  const std::string gespeichert = Inhalt(pfad);
  EXPECT_NE(gespeichert.find("Messwert"), std::string::npos) << gespeichert;
  EXPECT_TRUE(Z().dokument.WieGespeichert());
  EXPECT_EQ(Hinweis(), "Archivieren fehlgeschlagen – 1 Datensatz wartet");
  EXPECT_TRUE(Erklaerung().starts_with("„waage.messreihe“ ist gespeichert, aber nicht archiviert: "))
      << Erklaerung();
  EXPECT_TRUE(Erklaerung().ends_with(
      "Der Datensatz wartet und wird beim nächsten Archivieren oder Programmstart nachgeholt."));
  EXPECT_EQ(Z().archiv.Wartend(), 1u);
  EXPECT_TRUE(dialoge.Gesehen().empty()) << "no box stops the operator";

  GetParam().reparieren(ziel);
  if (GetParam().neustart) {
    GanzesFenster neues;
    EXPECT_EQ(neues->Menu()->Hinweis(), "Archiv: 1 Datensatz wartet");
    Abwarten(neues.zusaetze.archiv);
    EXPECT_EQ(neues->Menu()->Hinweis(), "Archiv: alles abgelegt");
    EXPECT_EQ(neues.zusaetze.archiv.Wartend(), 0u);
  } else {
    WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
    Abwarten(Z().archiv);
    EXPECT_EQ(Hinweis(), "Archiv: alles abgelegt");
    EXPECT_EQ(Z().archiv.Wartend(), 0u);
  }
  const auto eintraege = Archivinhalt(ziel);
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_EQ(eintraege[0].satz.inhalt, gespeichert);
  EXPECT_EQ(Warteschlange(Warteschlangenordner()).Anzahl(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ArchivGestoert,
    ::testing::Values(Stoerung{"KeineDatenbankArchivieren", KeineDatenbank, DateiEntfernen, false},
                      Stoerung{"KeineDatenbankNeustart", KeineDatenbank, DateiEntfernen, true},
                      Stoerung{"OrdnerIstDateiArchivieren", OrdnerIstDatei, OrdnerMachen, false},
                      Stoerung{"OrdnerIstDateiNeustart", OrdnerIstDatei, OrdnerMachen, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Archivablage, GespeicherterPruefberichtLiegtImArchiv) {
  Z().pruefung.Einstellungen = {
      .klasse = "XIII(1)", .eichwert = "0.5", .pruefart = Pruefart::erst, .mindestzahl = ""};
  Z().dokument.Zustand().Kennung.seriennummer = "4711";
  TippeReihe();
  WaehleMenue(F(), *Z().pruefung.Menu_Pruefung, *Z().berichte.Menu_Pruefbericht);
  TForm_Bericht& bericht = *Z().berichte.Fenster();
  ASSERT_TRUE(Z().berichte.ReiheHinzufuegen("nahe Max/2"));
  // Its menu offers the report on demand, after "Speichern unter…".
  TMenuItem& menue = *bericht.Menu_Bericht;
  TMenuItem* archivieren = nullptr;
  for (int i = 0; i + 1 < menue.Count(); ++i)
    if (menue.Items(i) == bericht.Menu_SpeichernUnter) archivieren = menue.Items(i + 1);
  ASSERT_NE(archivieren, nullptr);
  EXPECT_EQ(archivieren->Caption(), "&Archivieren");
  WaehleMenue(bericht, menue, *archivieren);
  EXPECT_EQ(bericht.Menu()->Hinweis(), "Archivieren: erst den Prüfbericht speichern");

  const std::string pfad = Pfad("waage.pruefbericht");
  BeantworteDateidialog(pfad);
  WaehleMenue(bericht, menue, *bericht.Menu_SpeichernUnter);
  ASSERT_EQ(Z().berichte.Dateiname(), pfad);
  Abwarten(Z().archiv);
  EXPECT_EQ(bericht.Menu()->Hinweis(), "Archiv: alles abgelegt");
  const auto eintraege = Archivinhalt(archivdatei);
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_EQ(eintraege[0].satz.art, Satzart::bericht);
  EXPECT_EQ(eintraege[0].satz.seriennummer, "4711");
  EXPECT_EQ(eintraege[0].satz.inhalt, Inhalt(pfad));
}

TEST_F(Archivablage, ArchivWaehlenLehntEinPasswortAbUndNenntDieUmgebungsvariable) {
  std::string hinweisAmAnfang, hinweisAbgelehnt, vorschlag;
  bool nochOffen = false;
  const std::string wahl = Pfad("labor.sqlite");
  ImDialog("Dialog_ArchivWaehlen", [&](QDialog& dialog) {
    auto* feld = dialog.findChild<QLineEdit*>("Edit_Archiv");
    auto* hinweis = dialog.findChild<QLabel*>("Hinweis");
    auto* ok = dialog.findChild<QPushButton*>("OK");
    ASSERT_TRUE(feld && hinweis && ok);
    vorschlag = feld->text().toStdString();
    hinweisAmAnfang = hinweis->text().toStdString();
    feld->selectAll();
    QTest::keyClicks(feld, "postgresql://pruefer:geheim@labor-server/waegen");
    QTest::mouseClick(ok, Qt::LeftButton);
    nochOffen = dialog.isVisible();
    hinweisAbgelehnt = hinweis->text().toStdString();
    feld->selectAll();
    QTest::keyClicks(feld, QString::fromStdString(wahl));
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_ArchivWaehlen);
  EXPECT_EQ(vorschlag, "");
  EXPECT_NE(hinweisAmAnfang.find("DYNAMISCH_ARCHIV"), std::string::npos) << hinweisAmAnfang;
  EXPECT_TRUE(nochOffen);
  EXPECT_NE(hinweisAbgelehnt.find("Passwort"), std::string::npos) << hinweisAbgelehnt;
  EXPECT_EQ(GespeicherteWahl(), wahl);
  ASSERT_FALSE(WahlSpeichern(""));  // the other tests use the default
}

// A password in the environment variable: the dialog names the variable with the password masked,
// one typed into the dialog is refused and not shown back, and a save archives nothing with it and
// never names it.
TEST_F(Archivablage, EinPasswortWirdNieGezeigtUndNieVerwendet) {
  ArchivSetzen("postgresql://pruefer:Geheimnis42@labor-server/waegen");
  std::string hinweisAmAnfang, hinweisAbgelehnt;
  ImDialog("Dialog_ArchivWaehlen", [&](QDialog& dialog) {
    auto* feld = dialog.findChild<QLineEdit*>("Edit_Archiv");
    auto* hinweis = dialog.findChild<QLabel*>("Hinweis");
    auto* ok = dialog.findChild<QPushButton*>("OK");
    auto* abbrechen = dialog.findChild<QPushButton*>("Abbrechen");
    ASSERT_TRUE(feld && hinweis && ok && abbrechen);
    hinweisAmAnfang = hinweis->text().toStdString();
    QTest::keyClicks(feld, "host=labor-server password='Geheimnis 43' dbname=waegen");
    QTest::mouseClick(ok, Qt::LeftButton);
    hinweisAbgelehnt = hinweis->text().toStdString();
    QTest::mouseClick(abbrechen, Qt::LeftButton);
  });
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_ArchivWaehlen);
  EXPECT_NE(hinweisAmAnfang.find("postgresql://pruefer:***@labor-server/waegen"), std::string::npos)
      << hinweisAmAnfang;
  EXPECT_NE(hinweisAbgelehnt.find("enthält ein Passwort"), std::string::npos) << hinweisAbgelehnt;
  for (const std::string& text : {hinweisAmAnfang, hinweisAbgelehnt})
    EXPECT_EQ(text.find("Geheimnis"), std::string::npos) << text;
  EXPECT_EQ(GespeicherteWahl(), "");

  TippeReihe();
  SpeichernUnter(Pfad("reihe.messreihe"));
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archivieren fehlgeschlagen – 1 Datensatz wartet");
  EXPECT_NE(Erklaerung().find("Die Umgebungsvariable DYNAMISCH_ARCHIV enthält ein Passwort"), std::string::npos)
      << Erklaerung();
  EXPECT_EQ(Erklaerung().find("Geheimnis"), std::string::npos) << Erklaerung();
}

// The lab's server: a series goes in; while the server is stopped the save still succeeds and the
// record waits; started again, the next "Archivieren" brings both in.
TEST_F(Archivablage, PostgresqlServerNimmtAufUndHoltNachWennErWiederLaeuft) {
  std::string verbindung;
  try {
    verbindung = PostgresUmgebung::FrischeDatenbank();
  } catch (const PostgresServerFehler& fehler) {
    FAIL() << fehler.what();
  }
  ArchivSetzen(verbindung);
  TippeReihe();
  const std::string erste = Pfad("erste.messreihe");
  SpeichernUnter(erste);
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archiv: alles abgelegt") << Erklaerung();

  PostgresUmgebung::Server().Anhalten();
  Ueberschreibe(*F().Edit_Messw, "502");
  Klicke(*F().Button_uebern);
  const std::string zweite = Pfad("zweite.messreihe");
  SpeichernUnter(zweite);
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archivieren fehlgeschlagen – 1 Datensatz wartet");
  EXPECT_NE(Erklaerung().find("Der Archivserver ist nicht erreichbar"), std::string::npos) << Erklaerung();
  EXPECT_NE(Inhalt(zweite).find("502"), std::string::npos);

  PostgresUmgebung::Server().WiederStarten();
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().archiv.Menu_Archivieren);
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archiv: alles abgelegt") << Erklaerung();
  const auto eintraege = Archivinhalt(verbindung);
  ASSERT_EQ(eintraege.size(), 2u);
  EXPECT_EQ(eintraege[0].satz.inhalt + eintraege[1].satz.inhalt,
            eintraege[0].satz.dateiname == "erste.messreihe" ? Inhalt(erste) + Inhalt(zweite)
                                                             : Inhalt(zweite) + Inhalt(erste));
}

// A port that takes connections and never answers, as a server that hangs does.
class StummerServer {
 public:
  StummerServer() {
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0)
      ADD_FAILURE() << "kein Port";
    port_ = ntohs(adresse.sin_port);
  }
  ~StummerServer() { Schliessen(); }
  int Port() const { return port_; }
  // The connections waiting in the queue are reset.
  void Schliessen() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

TEST_F(Archivablage, EinServerDerNichtAntwortetHaeltDasFensterNichtAuf) {
  StummerServer server;
  ArchivSetzen("host=127.0.0.1 port=" + std::to_string(server.Port()) +
               " dbname=archiv user=waegen connect_timeout=60");
  TippeReihe();
  const std::string pfad = Pfad("waage.messreihe");
  SpeichernUnter(pfad);
  EXPECT_EQ(Z().archiv.Offen(), 1);
  EXPECT_EQ(Hinweis(), "Archiv: „waage.messreihe“ wird archiviert …");
  // The operator goes on while the archive waits for the server.
  Ueberschreibe(*F().Edit_Messw, "502");
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Count(), 3);
  QTest::qWait(200);
  EXPECT_EQ(Z().archiv.Offen(), 1);

  server.Schliessen();
  Abwarten(Z().archiv);
  EXPECT_EQ(Hinweis(), "Archivieren fehlgeschlagen – 1 Datensatz wartet");
  EXPECT_EQ(Z().archiv.Wartend(), 1u);
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

}  // namespace
