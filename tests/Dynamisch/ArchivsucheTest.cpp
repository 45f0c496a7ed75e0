// "Datei > Archiv…": the archive window searching an SQLite archive of the test's own as the tester
// types, the verdict filter, pages of a large archive, a series and a report opened from it as copies
// with their identity, an archive that cannot be opened, and the course of an instrument drawn.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "archiv/Archivdatum.h"
#include "Dynamisch/Archiv/Verlaufsdiagramme.h"
#include "FensterTest.h"
#include "PostgresUmgebung.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "archiv/Archivsatz.h"
#include "archiv/Archivwahl.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

// A record as the archive keeps it, with what the test knows of it.
struct Abgelegt {
  std::int64_t id = 0;
  Archivsatz satz;
  Reihendatei reihe;  // the series (of a report: its only one)
};

class ImArchiv : public FensterTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.isValid());
    qputenv("HOME", ordner_.path().toLocal8Bit());
    qputenv(kArchivVariable, ordner_.filePath("archiv.sqlite").toLocal8Bit());
    FensterTest::SetUp();
    // The two series every record is made of, typed into the main window and written by it.
    Z().pruefung.Einstellungen = {
        .klasse = "XIII(1)", .eichwert = "0.5", .pruefart = Pruefart::erst, .mindestzahl = ""};
    Ueberschreibe(*F().Edit_maxLast, "1000");
    KlickePfeil(*F().UpDown_NkStellen, +1);
    bestanden_ = Getippt("500", {"500", "500", "500.5", "499.5"});
    nichtBestanden_ = Getippt("500", {"503", "504.5", "502", "506"});
    ASSERT_TRUE(F().ListBox_Messr->Items().empty());
    beimAufbau_ = dialoge.Gesehen().size();
  }
  // The boxes shown since the set-up.
  std::size_t NeueDialoge() { return dialoge.Gesehen().size() - beimAufbau_; }
  void TearDown() override {
    FensterTest::TearDown();
    qunsetenv(kArchivVariable);
  }

  Archivsuche& A() { return Z().archivsuche; }
  TForm_Archiv& W() { return *A().Fenster(); }

  Reihendatei Getippt(const char* last, std::initializer_list<const char*> werte) {
    Ueberschreibe(*F().Edit_Last, last);
    for (const char* wert : werte) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    Reihendatei reihe = Z().dokument.Zustand().Reihe();
    dialoge.Antworte("&Ja");
    Klicke(*F().Button_alleMesswLoe);
    return reihe;
  }

  // A series file of this instrument, last changed then, filed in the archive.
  Abgelegt Ablegen(const Pruefkennung& kennung, bool bestanden, const std::string& geaendert) {
    Reihendatei reihe = bestanden ? bestanden_ : nichtBestanden_;
    PruefkennungInKopf(kennung, reihe);
    reihe.Setzen("Erstellt", geaendert);
    reihe.Setzen("Geändert", geaendert);
    return Hinein(ReihendateiText(reihe), kennung.seriennummer + ".messreihe", reihe, 0);
  }

  // A report with the passing series of this instrument, saved then.
  Abgelegt BerichtAblegen(const Pruefkennung& kennung, std::time_t gespeichert) {
    Pruefbericht bericht;
    bericht.kennung = kennung;
    bericht.pruefung = Z().pruefung.Einstellungen;
    Reihendatei reihe = bestanden_;
    PruefkennungInKopf(kennung, reihe);
    bericht.punkte.push_back({"nahe Max/2", reihe});
    return Hinein(PruefberichtText(bericht), kennung.seriennummer + ".pruefbericht", reihe, gespeichert);
  }

  Abgelegt Hinein(std::string inhalt, std::string name, const Reihendatei& reihe, std::time_t zeit) {
    auto satz = ArchivsatzAus(std::move(inhalt), std::move(name), zeit);
    if (auto* fehler = std::get_if<Archivfehler>(&satz)) {
      ADD_FAILURE() << fehler->grund;
      return {};
    }
    auto ablage = Archiv_().Ablegen(std::get<Archivsatz>(satz));
    if (auto* fehler = std::get_if<Archivfehler>(&ablage)) {
      ADD_FAILURE() << fehler->grund;
      return {};
    }
    return {std::get<Ablage>(ablage).id, std::get<Archivsatz>(satz), reihe};
  }

  Archiv& Archiv_() {
    if (!archiv_) {
      auto geoeffnet = ArchivOeffnen(GewaehlterArchivort());
      if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) ADD_FAILURE() << fehler->grund;
      archiv_ = std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
    }
    return *archiv_;
  }

  void Oeffne() {
    WaehleMenue(F(), *Z().dokument.Menu_Datei, *A().Menu_Archiv);
    ASSERT_NE(A().Fenster(), nullptr);
    ASSERT_TRUE(W().Visible());
    Abwarten();
  }
  // The search runs beside the window: until its page is shown.
  void Abwarten() { ASSERT_TRUE(QTest::qWaitFor([&] { return !A().Arbeitet(); }, 10000)); }

  // The column of the list, top to bottom.
  std::vector<std::string> Spalte(int spalte) {
    std::vector<std::string> texte;
    for (int r = 0; r < W().Grid_Treffer->RowCount(); ++r) texte.push_back(W().Grid_Treffer->Cell(spalte, r));
    return texte;
  }
  // Waits until the list, searched anew after the last key, shows that many rows.
  bool ZeigtNach(int zeilen) {
    return QTest::qWaitFor([&] { return W().Grid_Treffer->RowCount() == zeilen; }, 3000);
  }
  int ZeileVon(std::int64_t id) {
    const auto nummern = Spalte(0);
    const auto it = std::find(nummern.begin(), nummern.end(), std::to_string(id));
    return it == nummern.end() ? -1 : static_cast<int>(it - nummern.begin());
  }
  void Doppelklicke(int zeile) {
    auto* tabelle = qobject_cast<QTableWidget*>(W().Grid_Treffer->Widget());
    const QRect feld = tabelle->visualRect(tabelle->model()->index(zeile, 2));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, feld.center());
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, feld.center());
    Abwarten();
  }
  void Waehle(int zeile) {
    auto* tabelle = qobject_cast<QTableWidget*>(W().Grid_Treffer->Widget());
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                      tabelle->visualRect(tabelle->model()->index(zeile, 2)).center());
  }

  // Four records of two instruments: 4711 passed, failed, passed again, and a report; 0815 failed.
  void VierInstrumente() {
    kw3_ = {.pruefling = "Kontrollwaage KW-3",
            .seriennummer = "4711",
            .ort = "Halle 2",
            .pruefer = "Meier",
            .pruefgewichte = "",
            .umgebung = "",
            .bemerkung = ""};
    bw1_ = {.pruefling = "Bandwaage BW-1",
            .seriennummer = "0815",
            .ort = "Lager",
            .pruefer = "Schulz",
            .pruefgewichte = "",
            .umgebung = "",
            .bemerkung = ""};
    ersteReihe_ = Ablegen(kw3_, true, "2026-03-02T10:15:00+0100");
    Ablegen(kw3_, false, "2026-06-10T08:30:00+0200");
    fremde_ = Ablegen(bw1_, false, "2026-07-01T14:00:00+0200");
    Ablegen(kw3_, true, "2026-09-20T16:45:00+0200");
    bericht_ = BerichtAblegen(kw3_, 1796000000);  // 2026-11-30
  }

  QTemporaryDir ordner_;
  std::size_t beimAufbau_ = 0;
  std::unique_ptr<Archiv> archiv_;
  Reihendatei bestanden_, nichtBestanden_;
  Pruefkennung kw3_, bw1_;
  Abgelegt ersteReihe_, fremde_, bericht_;
};

TEST_F(ImArchiv, TippenEngtDieListeEinUndDasErgebnisFiltert) {
  VierInstrumente();
  Oeffne();
  ASSERT_EQ(W().Grid_Treffer->RowCount(), 5);
  // Newest change first; the report, without a time of change, stands at the time it was saved.
  EXPECT_EQ(Spalte(0).front(), std::to_string(bericht_.id));
  EXPECT_EQ(W().Grid_Treffer->ColumnCaption(1), "geändert");
  EXPECT_EQ(W().Grid_Treffer->Cell(6, 0), "Prüfbericht");
  EXPECT_EQ(Spalte(1).back(), "02.03.2026 10:15");
  EXPECT_EQ(W().Grid_Treffer->Cell(6, 4), "Messreihe");
  EXPECT_NE(W().Label_Archiv->Caption().find("SQLite"), std::string::npos) << W().Label_Archiv->Caption();

  Tippe(*W().Edit_Seriennummer, "08");
  ASSERT_TRUE(ZeigtNach(1));
  EXPECT_EQ(W().Grid_Treffer->Cell(3, 0), "0815");
  EXPECT_EQ(W().Grid_Treffer->Cell(2, 0), "Bandwaage BW-1");
  EXPECT_EQ(W().Grid_Treffer->Cell(4, 0), "Lager");
  EXPECT_EQ(W().Grid_Treffer->Cell(5, 0), "Schulz");
  EXPECT_EQ(W().Grid_Treffer->Cell(7, 0), "nicht bestanden");

  Ueberschreibe(*W().Edit_Seriennummer, "");
  ASSERT_TRUE(ZeigtNach(5));
  WaehleAus(*W().ComboBox_Ergebnis, 2);  // nicht bestanden
  ASSERT_TRUE(ZeigtNach(2));
  EXPECT_EQ(Spalte(7), (std::vector<std::string>{"nicht bestanden", "nicht bestanden"}));
  Tippe(*W().Edit_Pruefer, "Mei");
  ASSERT_TRUE(ZeigtNach(1));
  EXPECT_EQ(W().Grid_Treffer->Cell(1, 0), "10.06.2026 08:30");
  WaehleAus(*W().ComboBox_Ergebnis, 1);  // bestanden: the two passing series of Meier, and the report
  ASSERT_TRUE(ZeigtNach(3));
  EXPECT_EQ(Spalte(7), (std::vector<std::string>{"bestanden", "bestanden", "bestanden"}));
}

// A day typed either way narrows the list; a day that is none is said in the window, and the list
// stays as it was until it is mended.
TEST_F(ImArchiv, DatumsbereichUndEinFalschesDatum) {
  VierInstrumente();
  Oeffne();
  ASSERT_EQ(W().Grid_Treffer->RowCount(), 5);
  Tippe(*W().Edit_Von, "01.06.2026");
  ASSERT_TRUE(ZeigtNach(4));
  Tippe(*W().Edit_Bis, "2026-07-01");
  ASSERT_TRUE(ZeigtNach(2));
  EXPECT_EQ(Spalte(3), (std::vector<std::string>{"0815", "4711"}));

  Ueberschreibe(*W().Edit_Bis, "31.04.2026");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return W().Label_Hinweis->Caption().find("kein Datum") != std::string::npos; }, 3000));
  EXPECT_EQ(W().Label_Hinweis->Caption(),
            "„31.04.2026“ ist kein Datum: bitte TT.MM.JJJJ oder JJJJ-MM-TT eingeben.");
  EXPECT_NE(W().Edit_Bis->Color(), clWindow);
  EXPECT_EQ(W().Grid_Treffer->RowCount(), 2);
  Ueberschreibe(*W().Edit_Bis, "");
  ASSERT_TRUE(ZeigtNach(4));
  EXPECT_EQ(W().Edit_Bis->Color(), clWindow);
  EXPECT_EQ(W().Label_Hinweis->Caption(), "Datum als TT.MM.JJJJ oder JJJJ-MM-TT");
}

TEST(Archivdatum, TageWieGetipptUndZeitenWieGezeigt) {
  const struct {
    const char* eingabe;
    std::optional<std::string> tag;
  } faelle[] = {
      {"17.12.2026", "2026-12-17"}, {" 2026-12-17 ", "2026-12-17"}, {"29.02.2028", "2028-02-29"},
      {"29.02.2026", std::nullopt},  // no leap year
      {"31.04.2026", std::nullopt}, {"2026-13-01", std::nullopt},   {"17.12.26", std::nullopt},
      {"17/12/2026", std::nullopt}, {"1.12.2026", std::nullopt},    {"heute", std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(TagAusEingabe(f.eingabe), f.tag) << f.eingabe;
  EXPECT_EQ(ZeitAnzeige("2026-12-17T10:04:00+0100"), "17.12.2026 10:04");
  EXPECT_EQ(TagAnzeige("2026-12-17T10:04:00+0100"), "17.12.2026");
  EXPECT_EQ(ZeitAnzeige("gestern"), "gestern");
  EXPECT_EQ(SekundenSeit1970("2026-12-17T10:04:00+0100"), SekundenSeit1970("2026-12-17T09:04:00Z"));
  EXPECT_EQ(SekundenSeit1970("1970-01-02T00:00:00Z"), 86400);
  EXPECT_EQ(SekundenSeit1970("1970-01-01T01:00:00-0130"), 9000);
  EXPECT_EQ(SekundenSeit1970("2026-12-17"), std::nullopt);
}

TEST_F(ImArchiv, SeitenEinesGrossenArchivs) {
  // 205 series of as many instruments, one a day.
  for (int i = 0; i < 205; ++i) {
    const std::string nr = std::to_string(1000 + i);
    const std::time_t tag = 1767225600 + static_cast<std::time_t>(i) * 86400;  // from 2026-01-01
    std::tm t{};
    gmtime_r(&tag, &t);
    char zeit[32];
    std::strftime(zeit, sizeof zeit, "%Y-%m-%dT12:00:00+0000", &t);
    Ablegen({.pruefling = "Waage",
             .seriennummer = "S-" + nr,
             .ort = "",
             .pruefer = "",
             .pruefgewichte = "",
             .umgebung = "",
             .bemerkung = ""},
            i % 3 != 0, zeit);
  }
  Oeffne();
  ASSERT_EQ(W().Grid_Treffer->RowCount(), 100);
  EXPECT_EQ(W().Grid_Treffer->Cell(3, 0), "S-1204");
  EXPECT_EQ(W().Label_Seite->Caption(), "Treffer 1–100 …");
  EXPECT_FALSE(W().Button_Zurueck->Enabled());
  ASSERT_TRUE(W().Button_Weiter->Enabled());
  Klicke(*W().Button_Weiter);
  Abwarten();
  EXPECT_EQ(W().Grid_Treffer->Cell(3, 0), "S-1104");
  Klicke(*W().Button_Weiter);
  Abwarten();
  ASSERT_EQ(W().Grid_Treffer->RowCount(), 5);
  EXPECT_EQ(W().Grid_Treffer->Cell(3, 4), "S-1000");
  EXPECT_EQ(W().Label_Seite->Caption(), "Treffer 201–205");
  EXPECT_FALSE(W().Button_Weiter->Enabled());
  Klicke(*W().Button_Zurueck);
  Abwarten();
  EXPECT_EQ(W().Grid_Treffer->Cell(3, 0), "S-1104");
  // A new search begins on the first page.
  Tippe(*W().Edit_Seriennummer, "S-10");
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().Grid_Treffer->Cell(3, 0) == "S-1099"; }, 3000));
  EXPECT_EQ(W().Grid_Treffer->RowCount(), 100);
  EXPECT_EQ(W().Label_Seite->Caption(), "Treffer 1–100");
}

TEST_F(ImArchiv, EineReiheKommtAlsKopieInsHauptfenster) {
  VierInstrumente();
  Oeffne();
  const int zeile = ZeileVon(fremde_.id);
  ASSERT_GE(zeile, 0);
  Doppelklicke(zeile);
  EXPECT_EQ(F().ListBox_Messr->Items(), fremde_.reihe.eintraege);
  EXPECT_EQ(Z().dokument.Zustand().Kennung, bw1_);
  EXPECT_EQ(Z().dokument.Dateiname(), "");  // saving it asks where
  EXPECT_EQ(W().Label_Geoeffnet->Caption(),
            "Im Hauptfenster: Aus dem Archiv: Nr. " + std::to_string(fremde_.id) +
                " vom 01.07.2026 14:00, SHA-256 " + fremde_.satz.sha256.substr(0, 12) + "…");
  EXPECT_EQ(NeueDialoge(), 0u);

  // The main window's series now is a copy, saved nowhere, of the same values: another one asks first.
  Ueberschreibe(*F().Edit_Messw, "500");
  Klicke(*F().Button_uebern);
  dialoge.Antworte("&Nein");
  Waehle(ZeileVon(ersteReihe_.id));
  Klicke(*W().Button_Oeffnen);
  Abwarten();
  ASSERT_EQ(NeueDialoge(), 1u);
  EXPECT_EQ(F().ListBox_Messr->Items().size(), fremde_.reihe.eintraege.size() + 1);
  dialoge.Antworte("&Ja");
  Klicke(*W().Button_Oeffnen);
  Abwarten();
  EXPECT_EQ(F().ListBox_Messr->Items(), ersteReihe_.reihe.eintraege);
}

TEST_F(ImArchiv, EinBerichtKommtAlsKopieInsBerichtsfenster) {
  VierInstrumente();
  Oeffne();
  const int zeile = ZeileVon(bericht_.id);
  ASSERT_GE(zeile, 0);
  Waehle(zeile);
  Klicke(*W().Button_Oeffnen);
  Abwarten();
  ASSERT_NE(Z().berichte.Fenster(), nullptr);
  EXPECT_TRUE(Z().berichte.Fenster()->Visible());
  ASSERT_EQ(Z().berichte.Bericht().punkte.size(), 1u);
  EXPECT_EQ(Z().berichte.Bericht().punkte[0].reihe.eintraege, bericht_.reihe.eintraege);
  EXPECT_EQ(Z().berichte.Bericht().kennung, kw3_);
  EXPECT_EQ(Z().berichte.Dateiname(), "");
  const std::string herkunft = "Aus dem Archiv: Nr. " + std::to_string(bericht_.id);
  EXPECT_NE(Z().berichte.Fenster()->Caption().find(herkunft), std::string::npos)
      << Z().berichte.Fenster()->Caption();
  EXPECT_NE(W().Label_Geoeffnet->Caption().find("Im Prüfbericht: " + herkunft), std::string::npos);
  EXPECT_TRUE(F().ListBox_Messr->Items().empty());  // the main window keeps its series
}

TEST_F(ImArchiv, EinArchivDasNichtAufgehtWirdImFensterGenannt) {
  const QString kaputt = ordner_.filePath("kaputt.sqlite");
  QFile datei(kaputt);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write(QByteArray(8192, 'x'));
  datei.close();
  qputenv(kArchivVariable, kaputt.toLocal8Bit());
  Oeffne();
  const std::string text = W().Label_Archiv->Caption();
  EXPECT_EQ(text.rfind("Das Archiv kann nicht geöffnet werden: ", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("Das Archiv kann nicht geöffnet werden: ").size() + 10) << text;
  EXPECT_EQ(W().Grid_Treffer->RowCount(), 0);
  EXPECT_FALSE(W().Button_Oeffnen->Enabled());
  EXPECT_FALSE(W().Button_Verlauf->Enabled());
  Tippe(*W().Edit_Seriennummer, "4");  // searching again says it again, and nothing breaks
  QTest::qWait(2 * kSuchverzoegerungMs);
  EXPECT_EQ(W().Label_Archiv->Caption(), text);
  EXPECT_EQ(NeueDialoge(), 0u);
}

// The window names the head of the archive's chain, for the lab's log; a record whose bytes no longer
// give their SHA-256 is not opened, and the operator is told why.
TEST_F(ImArchiv, DerKopfDerKetteUndEinBeschaedigterDatensatz) {
  VierInstrumente();
  Oeffne();
  const Kettenkopf kopf = std::get<Kettenkopf>(Archiv_().Kopf());
  EXPECT_EQ(kopf.nr, 5);
  EXPECT_EQ(W().Label_Kette->Caption(), "Kopf der Kette: Nr. 5, " + kopf.kette);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(ordner_.filePath("archiv.sqlite").toLocal8Bit().constData(), &db), SQLITE_OK);
  const std::string sql = "UPDATE satz SET inhalt = X'58' WHERE nr = " + std::to_string(fremde_.id);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const auto vorher = F().ListBox_Messr->Items();
  dialoge.Antworte("OK");
  Doppelklicke(ZeileVon(fremde_.id));
  ASSERT_EQ(NeueDialoge(), 1u);
  EXPECT_NE(dialoge.Gesehen().back().text.find("Nr. " + std::to_string(fremde_.id) + " ist beschädigt"),
            std::string::npos)
      << dialoge.Gesehen().back().text;
  EXPECT_EQ(F().ListBox_Messr->Items(), vorher);
  EXPECT_EQ(W().Label_Geoeffnet->Caption(), "");
}

// The lab's server hangs (every process of it stopped) while the tester searches: the main window
// still takes a value at once, the archive window says that it is searching, typing on sets the hung
// search aside, and once the server goes on the list shows what was typed last.
TEST_F(ImArchiv, EinHaengenderServerHaeltDieFensterNichtAuf) {
  std::string verbindung;
  try {
    verbindung = PostgresUmgebung::FrischeDatenbank();
  } catch (const PostgresServerFehler& fehler) {
    GTEST_FAIL() << fehler.what();
  }
  qputenv(kArchivVariable, QByteArray::fromStdString(verbindung));
  VierInstrumente();
  Oeffne();
  ASSERT_EQ(W().Grid_Treffer->RowCount(), 5);
  PostgresServer& server = PostgresUmgebung::Server();
  server.Einfrieren();
  struct Auftauen {
    PostgresServer& server;
    ~Auftauen() { server.Auftauen(); }
  } auftauen{server};

  Tippe(*W().Edit_Seriennummer, "4");
  QTest::qWait(kSuchverzoegerungMs + kSuchanzeigeMs + 200);
  EXPECT_TRUE(A().Sucht());
  EXPECT_EQ(W().Label_Seite->Caption(), "sucht …");
  QElapsedTimer uhr;
  uhr.start();
  Ueberschreibe(*F().Edit_Messw, "500");
  Klicke(*F().Button_uebern);
  EXPECT_LT(uhr.elapsed(), 100);
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);

  Tippe(*W().Edit_Seriennummer, "7");  // "47": the hung search for "4" is set aside
  QTest::qWait(kSuchverzoegerungMs + 100);
  server.Auftauen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !A().Sucht(); }, 30000));
  EXPECT_EQ(W().Grid_Treffer->RowCount(), 4);  // the four of 4711
  EXPECT_NE(W().Label_Archiv->Caption().find("PostgreSQL"), std::string::npos) << W().Label_Archiv->Caption();
}

// The course of one instrument: per load, the deviation and s of each series over time with their
// limits as bands, drawn; and a picture of both windows under build/ to look at.
TEST_F(ImArchiv, VerlaufZeichnetDieReihenEinesInstruments) {
  VierInstrumente();
  Oeffne();
  Doppelklicke(ZeileVon(ersteReihe_.id));  // opened, so that the picture shows what was opened
  ASSERT_EQ(F().ListBox_Messr->Items(), ersteReihe_.reihe.eintraege);
  const QString bilder = QStringLiteral(BILDORDNER);
  QDir().mkpath(bilder);
  ASSERT_TRUE(W().Widget()->grab().save(bilder + "/archivfenster.png"));
  ASSERT_TRUE(W().Button_Verlauf->Enabled());
  Klicke(*W().Button_Verlauf);
  Abwarten();
  ASSERT_NE(A().Verlaufsfenster(), nullptr);
  TForm_Verlauf& v = *A().Verlaufsfenster();
  EXPECT_EQ(v.Caption(), "Verlauf – Seriennummer 4711");
  EXPECT_EQ(v.Label_Instrument->Caption(), "Kontrollwaage KW-3, Seriennummer 4711");

  // What the archive gives for 4711, and what the chart was given of it.
  auto verlauf = Archiv_().Verlauf("4711");
  ASSERT_TRUE(std::holds_alternative<std::vector<Verlaufspunkt>>(verlauf));
  const auto& punkte = std::get<std::vector<Verlaufspunkt>>(verlauf);
  ASSERT_EQ(punkte.size(), 4u);  // three series files and the report's one series
  const std::vector<TDiagramm>& diagramme = v.Bild_Verlauf->Diagramme();
  ASSERT_EQ(diagramme.size(), 2u);  // one load: deviation and s
  EXPECT_EQ(diagramme[0].titel, "Abweichung des Mittelwerts – Last 500 g");
  EXPECT_EQ(diagramme[0].yAchse, "Abweichung in g");
  EXPECT_EQ(diagramme[1].yAchse, "s in g");
  const TKurve& abw = diagramme[0].kurven.at(0);
  const TKurve& s = diagramme[1].kurven.at(0);
  ASSERT_EQ(abw.punkte.size(), 4u);
  ASSERT_EQ(s.punkte.size(), 4u);
  // The passing series has its mean on the load; the failing one lies 3.88 g above, as reported.
  EXPECT_EQ(abw.punkte[0].wert, 0.0);
  EXPECT_EQ(abw.punkte[1].wert, 3.88);
  EXPECT_EQ(s.punkte[1].wert, 1.75);
  EXPECT_EQ(abw.punkte[0].zeit, *SekundenSeit1970("2026-03-02T09:15:00Z"));
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    EXPECT_EQ(abw.punkte[i].zeit, *SekundenSeit1970(punkte[i].geaendert));
    const auto grenze = [&](const char* name) {
      for (const Kriteriumsurteil& k : punkte[i].punkt.kriterien)
        if (k.name == name) return ZahlAusTextGetrimmt(k.grenze).wert;
      ADD_FAILURE() << "kein Kriterium " << name;
      return 0.0;
    };
    ASSERT_EQ(diagramme[0].baender.at(0).punkte.size(), 4u);
    EXPECT_EQ(diagramme[0].baender[0].punkte[i].oben, grenze(kKriteriumAbweichung));
    EXPECT_EQ(diagramme[0].baender[0].punkte[i].unten, -grenze(kKriteriumAbweichung));
    EXPECT_EQ(diagramme[1].baender.at(0).punkte[i].oben, grenze(kKriteriumS));
    EXPECT_EQ(diagramme[1].baender[0].punkte[i].unten, 0.0);
  }

  // Drawn: the curve's blue and the red of a point outside its band are there, on more than a blank.
  const QImage bild = v.Widget()->grab().toImage();
  ASSERT_TRUE(bild.save(bilder + "/verlauf.png"));
  std::set<QRgb> farben;
  bool blau = false, rot = false;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      farben.insert(p);
      blau = blau || p == qRgb(0x1f, 0x4e, 0x9a);
      rot = rot || p == qRgb(0xb0, 0x10, 0x20);
    }
  EXPECT_GT(farben.size(), 20u);
  EXPECT_TRUE(blau);
  EXPECT_TRUE(rot);
}

}  // namespace
