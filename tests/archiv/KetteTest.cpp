// The archive as a ledger, on both engines: numbers without gaps in the order records are put in, a
// chain hash that vouches for every record before it, and every kind of falsification an auditor
// meets (SQL behind the programs' back) named by the check with the record's number.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include "Archivbeispiele.h"
#include "Archivorte.h"
#include "archiv/Archiv.h"
#include "archiv/Kette.h"
#include "archiv/Schema.h"
#include "dateien/Pruefsumme.h"

namespace {

class Kette : public testing::TestWithParam<Maschine> {
 protected:
  void SetUp() override { ort_ = NeuesArchiv(GetParam(), ordner_); }

  std::unique_ptr<Archiv> Oeffnen() {
    auto geoeffnet = ArchivOeffnen(ort_);
    if (auto* f = std::get_if<Archivfehler>(&geoeffnet)) {
      ADD_FAILURE() << f->grund;
      return nullptr;
    }
    return std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
  }

  static Archivsatz Satz(const Beispielreihe& r) { return std::get<Archivsatz>(ArchivsatzAus(Reihentext(r), "r.messreihe", 0)); }

  // Four records: 1 and 2 of 4711, 3 failing, 4 of another instrument.
  static std::vector<Beispielreihe> Vier() {
    std::vector<Beispielreihe> r(4);
    r[1].werte.push_back("1000.1");
    r[2].werte = {"1000.0", "1003.0", "997.0", "1000.0"};
    r[3].seriennummer = "0815";
    for (std::size_t i = 0; i < r.size(); ++i) r[i].geaendert = "2026-03-0" + std::to_string(i + 1) + "T12:00:00+0100";
    return r;
  }

  Pruefbefund Geprueft() {
    auto befund = Oeffnen()->Pruefen();
    if (auto* f = std::get_if<Archivfehler>(&befund)) ADD_FAILURE() << f->grund;
    return std::get<Pruefbefund>(befund);
  }

  TempVerzeichnis ordner_;
  Archivort ort_;
};

TEST_P(Kette, NummernOhneLueckeUndEinKopfDerFuerAllesBuergt) {
  auto archiv = Oeffnen();
  EXPECT_EQ(std::get<Kettenkopf>(archiv->Kopf()).nr, 0);
  EXPECT_EQ(archiv->Umstellung(), "");  // a new archive brings nothing forward
  std::string vorher;
  std::int64_t erwartet = 1;
  for (const Beispielreihe& r : Vier()) {
    const Archivsatz satz = Satz(r);
    const Ablage ablage = std::get<Ablage>(archiv->Ablegen(satz));
    EXPECT_EQ(ablage.id, erwartet);
    // The same bytes again use up no number.
    EXPECT_EQ(std::get<Ablage>(archiv->Ablegen(satz)).id, erwartet);
    const Kettenkopf kopf = std::get<Kettenkopf>(archiv->Kopf());
    EXPECT_EQ(kopf.nr, erwartet);
    const auto eintrag = std::get<std::optional<Archiveintrag>>(archiv->Holen(erwartet));
    EXPECT_EQ(kopf.kette, Kettenglied(vorher, erwartet, satz, eintrag->archiviert));
    vorher = kopf.kette;
    ++erwartet;
  }
  const Pruefbefund befund = Geprueft();
  EXPECT_EQ(befund.geprueft, 4u);
  EXPECT_TRUE(befund.maengel.empty()) << befund.maengel[0].was;
  EXPECT_EQ(befund.kopf.nr, 4);
  EXPECT_EQ(befund.kopf.kette, vorher);
}

// Writers that put records in at the same time never fork the chain: one order, no number twice,
// none left out.
TEST_P(Kette, GleichzeitigeSchreiberTeilenEineKette) {
  Oeffnen();  // made once, so that both find the tables
  std::vector<std::thread> schreiber;
  for (int s = 0; s < 3; ++s)
    schreiber.emplace_back([this, s] {
      auto archiv = Oeffnen();
      for (int i = 0; i < 40; ++i) {
        Beispielreihe r;
        r.bemerkung = std::to_string(s) + "-" + std::to_string(i);
        auto ablage = archiv->Ablegen(Satz(r));
        if (auto* f = std::get_if<Archivfehler>(&ablage)) ADD_FAILURE() << f->grund;
      }
    });
  for (auto& t : schreiber) t.join();
  const Pruefbefund befund = Geprueft();
  EXPECT_EQ(befund.geprueft, 120u);
  EXPECT_TRUE(befund.maengel.empty()) << befund.maengel[0].was;
  EXPECT_EQ(befund.kopf.nr, 120);
}

struct Faelschung {
  const char* name;
  // The SQL, given the archive (for its literals) and the bytes of a series never archived.
  std::function<std::string(const Archivort&, const std::string& fremd)> sql;
  std::vector<std::string> befunde;  // what the check says, whole, in its order
};

// A series that fails, with the bytes of a file no program archived.
std::string FremdeReihe() {
  Beispielreihe r;
  r.werte = {"1000.0", "1004.0", "996.0", "1000.0"};
  r.bemerkung = "nie abgelegt";
  return Reihentext(r);
}

std::string Spalten() {
  return "art, sha256, inhalt, dateiname, pruefling, seriennummer, ort, pruefer, geaendert, geaendert_utc,"
         " geaendert_tag, klasse, eichwert, pruefart, ergebnis, archiviert";
}
std::string Werte(const Archivort& ort, const std::string& bytes, const char* ergebnis) {
  return "'reihe', '" + Sha256(bytes) + "', " + BytesLiteral(ort, bytes) +
         ", 'r.messreihe', 'Tischwaage TW-3', '4711', 'Labor 2', 'M. Muster', '2026-12-17T10:04:00+0100',"
         " '2026-12-17T09:04:00Z', '2026-12-17', 'XIII(1)', '1', 'erst', '" + ergebnis + "', '2026-12-17T09:05:00Z'";
}
const char* const kBruch2 =
    "Nr. 2: die Kette bricht hier: der Datensatz wurde nach dem Ablegen verändert oder an den Programmen vorbei "
    "eingefügt";

TEST_P(Kette, JedeFaelschungWirdMitDerNummerGenannt) {
  const Faelschung faelle[] = {
      {"Bytes und SHA-256 zusammen",
       [](const Archivort& o, const std::string& fremd) {
         return "UPDATE satz SET inhalt = " + BytesLiteral(o, fremd) + ", sha256 = '" + Sha256(fremd) +
                "' WHERE nr = 2";
       },
       {kBruch2, "Nr. 2: passt nicht zu seinen eigenen Bytes: geändert, geändert (UTC, Tag), Ergebnis, Kennzahlen"}},
      {"ein Suchfeld",
       [](const Archivort&, const std::string&) { return "UPDATE satz SET pruefling = 'Andere Waage' WHERE nr = 2"; },
       {kBruch2, "Nr. 2: passt nicht zu seinen eigenen Bytes: Prüfling"}},
      {"die Seriennummer",
       [](const Archivort&, const std::string&) { return "UPDATE satz SET seriennummer = '9999' WHERE nr = 2"; },
       {kBruch2, "Nr. 2: passt nicht zu seinen eigenen Bytes: Seriennummer"}},
      {"das Urteil",
       [](const Archivort&, const std::string&) { return "UPDATE satz SET ergebnis = 'bestanden' WHERE nr = 3"; },
       {"Nr. 3: die Kette bricht hier: der Datensatz wurde nach dem Ablegen verändert oder an den Programmen "
        "vorbei eingefügt",
        "Nr. 3: passt nicht zu seinen eigenen Bytes: Ergebnis"}},
      {"eine Kennzahl",
       [](const Archivort&, const std::string&) {
         return "UPDATE punkt SET standardabweichung = '0.01' WHERE satz_id = (SELECT id FROM satz WHERE nr = 2)";
       },
       {kBruch2, "Nr. 2: passt nicht zu seinen eigenen Bytes: Kennzahlen"}},
      {"ein Datensatz entfernt",
       [](const Archivort&, const std::string&) {
         const std::string zeile = "(SELECT id FROM satz WHERE nr = 2)";
         return "DELETE FROM kriterium WHERE satz_id = " + zeile + "; DELETE FROM punkt WHERE satz_id = " + zeile +
                "; DELETE FROM satz WHERE nr = 2";
       },
       {"Nr. 2 fehlt: aus dem Archiv entfernt (die Kette hat eine Lücke)"}},
      {"per SQL eingefügt, mit richtiger SHA-256 und falschem Urteil",
       [](const Archivort& o, const std::string& fremd) {
         return "INSERT INTO satz (" + Spalten() + ") VALUES (" + Werte(o, fremd, "bestanden") + ")";
       },
       {"Ein Datensatz ohne Nummer (Zeile 5, SHA-256 " + Sha256(FremdeReihe()).substr(0, 16) +
        "…): an den Programmen vorbei eingefügt"}},
      {"per SQL eingefügt, mit der nächsten Nummer",
       [](const Archivort& o, const std::string& fremd) {
         return "INSERT INTO satz (" + Spalten() + ", nr, kette) VALUES (" + Werte(o, fremd, "nicht bestanden") +
                ", 5, '" + std::string(64, 'a') + "')";
       },
       {"Nr. 5: die Kette bricht hier: der Datensatz wurde nach dem Ablegen verändert oder an den Programmen "
        "vorbei eingefügt",
        "Nr. 5: passt nicht zu seinen eigenen Bytes: Kennzahlen"}},
      {"der Datensatz entfernt, seine Kennzahlen verwaist",
       [](const Archivort& o, const std::string&) {
         // PostgreSQL keeps its references even for its owner, unless told to replicate.
         return std::string(o.art == Archivort::Art::postgresql ? "SET session_replication_role = replica; " : "") +
                "DELETE FROM satz WHERE nr = 2";
       },
       {"Nr. 2 fehlt: aus dem Archiv entfernt (die Kette hat eine Lücke)",
        "Kennzahlen ohne ihren Datensatz (Zeile 2): der Datensatz wurde entfernt"}},
  };
  for (const Faelschung& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const TempVerzeichnis ordner;
    ort_ = NeuesArchiv(GetParam(), ordner);
    {
      auto archiv = Oeffnen();
      for (const Beispielreihe& r : Vier()) ASSERT_TRUE(std::holds_alternative<Ablage>(archiv->Ablegen(Satz(r))));
    }
    SqlHinterRuecken(ort_, fall.sql(ort_, FremdeReihe()));
    std::vector<std::string> befunde;
    for (const Mangel& m : Geprueft().maengel) befunde.push_back(m.was);
    EXPECT_EQ(befunde, fall.befunde);
  }
}

// An archive of the schema before the ledger, as the earlier programs left it (the tables of
// version 1, records put in by them): brought forward once, and said so; every record found with its
// bytes, numbered in the order it was put in, the chain built and sound.
TEST_P(Kette, EinArchivOhneKetteWirdEinmalUmgestellt) {
  std::vector<std::string> texte;
  {
    auto archiv = Oeffnen();
    for (const Beispielreihe& r : Vier()) {
      texte.push_back(Reihentext(r));
      ASSERT_TRUE(std::holds_alternative<Ablage>(archiv->Ablegen(Satz(r))));
    }
  }
  // Back to version 1: the ledger's columns gone; PostgreSQL's keys with the gaps duplicates left.
  SqlHinterRuecken(ort_, "DROP INDEX satz_nr; DROP INDEX satz_neueste; DROP INDEX satz_seriennummer;"
                         " DROP INDEX satz_tag; ALTER TABLE satz DROP COLUMN kette; ALTER TABLE satz DROP COLUMN nr;"
                         " CREATE INDEX satz_neueste ON satz (geaendert_utc DESC, id DESC);"
                         " CREATE INDEX satz_seriennummer ON satz (seriennummer, geaendert_utc DESC, id DESC);"
                         " UPDATE archiv_schema SET version = 1");
  const bool luecken = GetParam() == Maschine::postgresql;
  if (luecken)
    SqlHinterRuecken(ort_, "ALTER TABLE kriterium DROP CONSTRAINT kriterium_satz_id_punkt_nr_fkey;"
                           " ALTER TABLE punkt DROP CONSTRAINT punkt_satz_id_fkey;"
                           " ALTER TABLE satz ALTER COLUMN id SET GENERATED BY DEFAULT;"
                           " UPDATE satz SET id = id * 10 + 7; UPDATE punkt SET satz_id = satz_id * 10 + 7;"
                           " UPDATE kriterium SET satz_id = satz_id * 10 + 7");
  auto archiv = Oeffnen();
  const std::string umstellung = archiv->Umstellung();
  EXPECT_NE(umstellung.find("auf Schemaversion 2 umgestellt"), std::string::npos) << umstellung;
  EXPECT_NE(umstellung.find("über 4 vorhandene Datensätze gebildet"), std::string::npos) << umstellung;
  EXPECT_NE(umstellung.find("Kopf der Kette: Nr. 4, " + std::get<Kettenkopf>(archiv->Kopf()).kette), std::string::npos);
  EXPECT_EQ(umstellung.find("neu gezählt") != std::string::npos, luecken) << umstellung;
  for (std::int64_t nr = 1; nr <= 4; ++nr) {
    const auto eintrag = std::get<std::optional<Archiveintrag>>(archiv->Holen(nr));
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->satz.inhalt, texte[static_cast<std::size_t>(nr - 1)]);
    EXPECT_FALSE(eintrag->satz.punkte.empty());
  }
  EXPECT_EQ(std::get<std::vector<Archiveintrag>>(archiv->Suchen({}, 10)).size(), 4u);
  const Pruefbefund befund = Geprueft();
  EXPECT_TRUE(befund.maengel.empty()) << befund.maengel[0].was;
  EXPECT_EQ(befund.kopf.nr, 4);
  EXPECT_EQ(Oeffnen()->Umstellung(), "");  // once
  EXPECT_EQ(std::get<Ablage>(archiv->Ablegen(Satz(Beispielreihe{.seriennummer = "neu"}))).id, 5);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, Kette, testing::Values(Maschine::sqlite, Maschine::postgresql),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
