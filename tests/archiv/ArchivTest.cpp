// The same cases on both engines: what goes in comes out byte for byte, is found by what identifies
// it, never changes and is checked against its fingerprint.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Archivbeispiele.h"
#include "Archivorte.h"
#include "archiv/Archiv.h"
#include "../pruefung/Berichtsbeispiel.h"

namespace {

class ArchivTest : public testing::TestWithParam<Maschine> {
 protected:
  void SetUp() override {
    ort_ = NeuesArchiv(GetParam(), ordner_);
    archiv_ = Oeffnen();
  }

  std::unique_ptr<Archiv> Oeffnen() {
    auto geoeffnet = ArchivOeffnen(ort_);
    if (auto* f = std::get_if<Archivfehler>(&geoeffnet)) ADD_FAILURE() << f->grund;
    return std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
  }

  Ablage Ablegen(const std::string& text, const std::string& name = "reihe.messreihe") {
    auto satz = ArchivsatzAus(text, name, 1'700'000'000);
    EXPECT_TRUE(std::holds_alternative<Archivsatz>(satz)) << std::get<Archivfehler>(satz).grund;
    auto ablage = archiv_->Ablegen(std::get<Archivsatz>(satz));
    EXPECT_TRUE(std::holds_alternative<Ablage>(ablage)) << std::get<Archivfehler>(ablage).grund;
    return std::get<Ablage>(ablage);
  }

  std::vector<Archiveintrag> Gefunden(const Suche& suche, std::size_t hoechstens = 100) {
    auto treffer = archiv_->Suchen(suche, hoechstens);
    EXPECT_TRUE(std::holds_alternative<std::vector<Archiveintrag>>(treffer)) << std::get<Archivfehler>(treffer).grund;
    return std::get<std::vector<Archiveintrag>>(treffer);
  }

  std::vector<std::int64_t> Ids(const Suche& suche) {
    std::vector<std::int64_t> ids;
    for (const auto& e : Gefunden(suche)) ids.push_back(e.id);
    return ids;
  }

  Archiveintrag Geholt(std::int64_t id) {
    auto geholt = archiv_->Holen(id);
    EXPECT_TRUE(std::holds_alternative<std::optional<Archiveintrag>>(geholt));
    auto eintrag = std::get<std::optional<Archiveintrag>>(geholt);
    EXPECT_TRUE(eintrag.has_value());
    return eintrag.value_or(Archiveintrag{});
  }

  TempVerzeichnis ordner_;
  Archivort ort_;
  std::unique_ptr<Archiv> archiv_;
};

TEST_P(ArchivTest, EineReiheKommtByteFuerByteMitIhrenKennzahlenZurueck) {
  const std::string text = Reihentext({});
  const Ablage ablage = Ablegen(text, "TW-3 4711.messreihe");
  EXPECT_TRUE(ablage.neu);

  const Archiveintrag e = Geholt(ablage.id);
  EXPECT_EQ(e.satz.inhalt, text);
  EXPECT_EQ(e.satz.sha256.size(), 64u);
  EXPECT_EQ(e.satz.dateiname, "TW-3 4711.messreihe");
  EXPECT_EQ(e.satz.seriennummer, "4711");
  EXPECT_EQ(e.satz.geaendert, "2026-12-17T10:04:00+0100");
  EXPECT_EQ(e.satz.geaendertUtc, "2026-12-17T09:04:00Z");
  EXPECT_EQ(e.satz.klasse, "XIII(1)");
  EXPECT_EQ(e.satz.pruefart, "erst");
  EXPECT_EQ(e.satz.ergebnis, "bestanden");
  ASSERT_EQ(e.satz.punkte.size(), 1u);
  const Punktkennzahlen& p = e.satz.punkte[0];
  EXPECT_EQ(p.last, "1000");
  EXPECT_EQ(p.anzahl, "5");
  EXPECT_EQ(p.urteil, "bestanden");
  EXPECT_FALSE(p.kriterien.empty());
  // What the archive keeps is what the record said when it was made.
  EXPECT_EQ(e.satz, std::get<Archivsatz>(ArchivsatzAus(text, "TW-3 4711.messreihe", 0)));
}

TEST_P(ArchivTest, DieselbenBytesKommenEinmalHineinEineGeaenderteReiheAlsNeueFassung) {
  const Ablage erste = Ablegen(Reihentext({}));
  const Ablage wieder = Ablegen(Reihentext({}));
  EXPECT_FALSE(wieder.neu);
  EXPECT_EQ(wieder.id, erste.id);

  Beispielreihe geaendert;
  geaendert.werte.push_back("1000.4");
  geaendert.geaendert = "2026-12-18T08:00:00+0100";
  const Ablage zweite = Ablegen(Reihentext(geaendert));
  EXPECT_TRUE(zweite.neu);
  // Both versions stay; the newer change comes first.
  EXPECT_EQ(Ids({.seriennummer = "4711"}), (std::vector<std::int64_t>{zweite.id, erste.id}));
  EXPECT_EQ(Geholt(erste.id).satz.inhalt, Reihentext({}));
}

struct Suchfall {
  const char* name;
  Suche suche;
  std::vector<int> erwartet;  // indexes into the records put in, newest first
};

// Four records: 0 and 1 of one instrument, 2 failing, 3 without a class, each a day later.
std::vector<Beispielreihe> Vier() {
  std::vector<Beispielreihe> r(4);
  r[1].werte.push_back("1000.1");
  r[2].seriennummer = "4712";
  r[2].pruefling = "Kontrollwaage KW-1";
  r[2].werte = {"1000.0", "1003.0", "997.0", "1000.0"};
  r[3].seriennummer = "A-99";
  r[3].klasse = "";
  r[3].ort = "Halle 5";
  r[3].pruefer = "E. Beispiel";
  for (std::size_t i = 0; i < r.size(); ++i) r[i].geaendert = "2026-03-0" + std::to_string(i + 1) + "T12:00:00+0100";
  return r;
}

TEST_P(ArchivTest, SucheNachJedemFeldNeuesteZuerst) {
  std::vector<std::int64_t> id;
  for (const auto& r : Vier()) id.push_back(Ablegen(Reihentext(r)).id);
  const Suchfall faelle[] = {
      {"alle", {}, {3, 2, 1, 0}},
      {"Seriennummer genau", {.seriennummer = "4711"}, {1, 0}},
      {"Seriennummer Anfang", {.seriennummer = "471"}, {2, 1, 0}},
      {"Seriennummer unbekannt", {.seriennummer = "4713"}, {}},
      {"Prüfling Teil", {.pruefling = "waage KW"}, {2}},
      {"Prüfling Groß und klein", {.pruefling = "tischwaage"}, {}},
      {"Prüfer", {.pruefer = "Beispiel"}, {3}},
      {"Ort", {.ort = "Labor"}, {2, 1, 0}},
      {"von", {.von = "2026-03-02"}, {3, 2, 1}},
      {"bis", {.bis = "2026-03-02"}, {1, 0}},
      {"von bis", {.von = "2026-03-02", .bis = "2026-03-03"}, {2, 1}},
      {"bestanden", {.bestanden = true}, {1, 0}},
      {"nicht bestanden", {.bestanden = false}, {2}},
      {"zusammen", {.seriennummer = "47", .ort = "Labor", .bestanden = true}, {1, 0}},
      {"Prozent und Unterstrich sind Text", {.pruefling = "%"}, {}},
  };
  for (const Suchfall& fall : faelle) {
    std::vector<std::int64_t> erwartet;
    for (int i : fall.erwartet) erwartet.push_back(id[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Ids(fall.suche), erwartet) << fall.name;
  }
}

// Each page begins after the last record of the one before, also among records of the same time.
TEST_P(ArchivTest, SeitenweiseOhneLueckeUndOhneDoppelte) {
  std::vector<std::int64_t> alle;
  for (int i = 0; i < 25; ++i) {
    Beispielreihe r;
    r.werte.push_back("1000." + std::to_string(i % 10));
    r.bemerkung = std::to_string(i);
    const int tag = i / 3 + 1;  // three records a day, at the same time
    r.geaendert = "2026-05-" + std::string(tag < 10 ? "0" : "") + std::to_string(tag) + "T08:00:00+0200";
    alle.insert(alle.begin(), Ablegen(Reihentext(r)).id);
  }
  std::vector<std::int64_t> seiten;
  Suche suche;
  for (std::vector<Archiveintrag> seite; (seite = Gefunden(suche, 10)).size() > 0;) {
    for (const auto& e : seite) seiten.push_back(e.id);
    suche.nach = seite.back().Schluessel();
  }
  EXPECT_EQ(seiten, alle);
}

// The beginning of a Seriennummer is a range of bytes: whatever follows it is found, the last code
// point too, and nothing that begins otherwise.
TEST_P(ArchivTest, DerAnfangFindetJedesFolgendeZeichen) {
  std::vector<std::int64_t> id;
  for (const char* seriennummer : {"47\xF4\x8F\xBF\xBFx", "47", "48", "4", "47\x7F"}) {
    Beispielreihe r;
    r.seriennummer = seriennummer;
    id.push_back(Ablegen(Reihentext(r)).id);
  }
  EXPECT_EQ(Ids({.seriennummer = "47"}), (std::vector<std::int64_t>{id[4], id[1], id[0]}));
  EXPECT_EQ(Ids({.seriennummer = "47\xF4\x8F\xBF\xBF"}), std::vector<std::int64_t>{id[0]});
}

TEST_P(ArchivTest, FeindlicheTexteBleibenWortgetreu) {
  Beispielreihe r;
  r.pruefling = "'); DROP TABLE satz; --";
  r.seriennummer = "4711' OR '1'='1";
  r.ort = std::string("Halle\x01\x07\x1b[31m\t5");
  r.pruefer = "Ölmüller \"Σ\" 🙂";
  r.bemerkung = std::string(10'000, 'x') + "\nzweite Zeile\\";
  const std::string text = Reihentext(r);
  const Ablage ablage = Ablegen(text);

  const auto treffer = Gefunden({.seriennummer = r.seriennummer, .pruefling = r.pruefling, .pruefer = r.pruefer,
                                 .ort = r.ort});
  ASSERT_EQ(treffer.size(), 1u);
  EXPECT_EQ(treffer[0].satz.pruefling, r.pruefling);
  EXPECT_EQ(treffer[0].satz.ort, r.ort);
  EXPECT_EQ(treffer[0].satz.pruefer, r.pruefer);
  EXPECT_EQ(Geholt(ablage.id).satz.inhalt, text);
  EXPECT_EQ(Ids({.seriennummer = "4711"}), std::vector<std::int64_t>{ablage.id});  // the table is still there
}

TEST_P(ArchivTest, EinPruefberichtMitSeinenPunktenUndDerVerlaufEinesGeraets) {
  const Ablage bericht = Ablegen(kDreiLasten, "TW-3.pruefbericht");
  const Archiveintrag e = Geholt(bericht.id);
  EXPECT_EQ(e.satz.art, Satzart::bericht);
  EXPECT_EQ(e.satz.inhalt, kDreiLasten);
  ASSERT_EQ(e.satz.punkte.size(), 3u);
  EXPECT_EQ(e.satz.punkte[0].bezeichnung, "nahe Min");
  EXPECT_EQ(e.satz.punkte[2].last, "1000");

  Beispielreihe spaeter;
  spaeter.geaendert = "2027-06-01T09:00:00+0200";
  const Ablage reihe = Ablegen(Reihentext(spaeter));
  auto verlauf = archiv_->Verlauf("4711");
  ASSERT_TRUE(std::holds_alternative<std::vector<Verlaufspunkt>>(verlauf));
  const auto& punkte = std::get<std::vector<Verlaufspunkt>>(verlauf);
  ASSERT_EQ(punkte.size(), 4u);
  EXPECT_EQ(punkte[0].id, bericht.id);  // made earlier (its time is the one given when archived)
  EXPECT_EQ(punkte[3].id, reihe.id);
  EXPECT_EQ(punkte[3].punkt.last, "1000");
  EXPECT_EQ(punkte[3].klasse, "XIII(1)");
  EXPECT_FALSE(punkte[3].punkt.kriterien.empty());
  EXPECT_FALSE(punkte[3].punkt.abweichung.empty());
}

TEST_P(ArchivTest, DiePruefungFindetVeraenderteBytes) {
  const Ablage a = Ablegen(Reihentext({}));
  Beispielreihe b;
  b.seriennummer = "9";
  Ablegen(Reihentext(b));
  auto befund = archiv_->Pruefen();
  ASSERT_TRUE(std::holds_alternative<Pruefbefund>(befund));
  EXPECT_EQ(std::get<Pruefbefund>(befund).geprueft, 2u);
  EXPECT_TRUE(std::get<Pruefbefund>(befund).maengel.empty());

  BytesVeraendern(ort_, a.id);
  archiv_ = Oeffnen();
  befund = archiv_->Pruefen();
  ASSERT_TRUE(std::holds_alternative<Pruefbefund>(befund));
  const auto& maengel = std::get<Pruefbefund>(befund).maengel;
  ASSERT_FALSE(maengel.empty());
  for (const Mangel& m : maengel) EXPECT_EQ(m.nr, a.id) << m.was;
  EXPECT_TRUE(std::any_of(maengel.begin(), maengel.end(), [](const Mangel& m) {
    return m.was == "Nr. 1: beschädigt, die Bytes passen nicht mehr zu ihrer SHA-256";
  }));
  // Never given out: the damaged bytes stay in the archive.
  auto geholt = archiv_->Holen(a.id);
  ASSERT_TRUE(std::holds_alternative<Archivfehler>(geholt));
  EXPECT_TRUE(std::get<Archivfehler>(geholt).beschaedigterSatz);
  EXPECT_NE(std::get<Archivfehler>(geholt).grund.find("Nr. 1 ist beschädigt"), std::string::npos);
}

TEST_P(ArchivTest, EinArchivEinerNeuerenSchemaversionWirdAbgelehntUndNichtVeraendert) {
  Ablegen(Reihentext({}));
  archiv_.reset();
  SchemaversionSetzen(ort_, kSchemaVersion + 1);
  auto geoeffnet = ArchivOeffnen(ort_);
  ASSERT_TRUE(std::holds_alternative<Archivfehler>(geoeffnet));
  EXPECT_NE(std::get<Archivfehler>(geoeffnet).grund.find("neueren Programms"), std::string::npos);
  SchemaversionSetzen(ort_, kSchemaVersion);
  archiv_ = Oeffnen();
  EXPECT_EQ(Gefunden({}).size(), 1u);
}

TEST_P(ArchivTest, WasKeineReiheUndKeinBerichtIstWirdAbgelehnt) {
  for (const std::string& text : {std::string("Hallo"), std::string(), Reihentext({}).substr(0, 60)}) {
    auto satz = ArchivsatzAus(text, "x", 0);
    ASSERT_TRUE(std::holds_alternative<Archivfehler>(satz)) << text;
    EXPECT_FALSE(std::get<Archivfehler>(satz).grund.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Maschinen, ArchivTest, testing::Values(Maschine::sqlite, Maschine::postgresql),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
