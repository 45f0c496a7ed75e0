// A power loss at every point of scripted sessions of the window's journal and of saving: each session
// runs for real in a folder while every file call is recorded; then every disk state a power loss
// could leave at each point (sampled where they are many) is written into a folder of its own and
// recovered as the next start recovers it (the window's search for journals left behind, the batch
// program's reading of a journal). Checked for each state:
//  - the series offered is one the operator saw after a completed change, and no older than the last
//    change a completed sync followed;
//  - nothing is offered only where the operator's series was at that point safe in a file or empty;
//  - no journal a power loss can leave is refused, and one that ends in a change cut short says so;
//  - a journal that says "saved" names a file that holds a series the operator saw, no older than the
//    last change a completed sync followed;
//  - a saved file is one of the versions saved there, whole, and none older than the last save made
//    durable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "Aufzeichnung.h"
#include "dateien/AtomareDatei.h"
#include "messreihe/Reihenjournal.h"

namespace fs = std::filesystem;

namespace {

using Art = Dateischritt::Art;

// Power-loss states checked per point of a session at most; more are drawn at random.
constexpr std::size_t kStaendeJePunkt = 128;

std::string Lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

std::string Eintrag(int gramm) {
  char text[64];
  std::snprintf(text, sizeof text, "%10d g %14d g", 1000 + gramm, gramm);
  return text;
}

Journalstand Startstand() {
  Journalstand stand;
  stand.reihe.Setzen("Einheit", "g");
  stand.reihe.Setzen("Nachkommastellen", "0");
  stand.reihe.Setzen("Höhstlast", "2000");
  stand.reihe.Setzen("Last", "1000");
  stand.reihe.Setzen("statische Anzeige", "1000");
  stand.ungesichert = true;
  return stand;
}

// The sessions sync for real, which on a busy disk takes long; in memory a sync costs nothing and the
// recording is the same.
fs::path Arbeitsordner() {
  std::error_code f;
  if (fs::is_directory("/dev/shm", f) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

struct Speicherung {
  std::string name;  // relative
  std::string inhalt;
  std::size_t von, bis;  // its steps in the recording
};

class Sitzung;

// One window's series and journal, changed as the window changes them: one write of each change's
// records, a sync on the timer's tick, a snapshot now and then.
class Fenster {
 public:
  Fenster(Sitzung& sitzung, int nummer);
  void Uebernehmen(int gramm) { Aendern([&] { j_->Anhaengen(Eintrag(gramm)); s_.reihe.eintraege.push_back(Eintrag(gramm)); }); }
  void Einfuegen(std::size_t i, int gramm) {
    Aendern([&] {
      j_->Einfuegen(i, Eintrag(gramm));
      s_.reihe.eintraege.insert(s_.reihe.eintraege.begin() + static_cast<std::ptrdiff_t>(i), Eintrag(gramm));
    });
  }
  void Loeschen(std::size_t i) {
    Aendern([&] {
      j_->Loeschen(i);
      s_.reihe.eintraege.erase(s_.reihe.eintraege.begin() + static_cast<std::ptrdiff_t>(i));
    });
  }
  // The window's undo of the last take-over deletes its line.
  void Rueckgaengig() { Loeschen(s_.reihe.eintraege.size() - 1); }
  void Leeren() { Aendern([&] { j_->Leeren(); s_.reihe.eintraege.clear(); }); }
  // Several fields in one change, as the settings dialog sets them.
  void Einstellen(const std::vector<std::pair<std::string, std::string>>& felder) {
    Aendern([&] {
      for (const auto& [schluessel, wert] : felder) {
        j_->Setzen(schluessel, wert);
        s_.reihe.Setzen(schluessel, wert);
      }
    });
  }
  void Takt() { EXPECT_FALSE(j_->Synchronisieren()); }
  void Verdichten() { EXPECT_FALSE(j_->Verdichten(s_)); }
  void Speichern(const std::string& name);
  // A new series: the old journal is set aside and the journal begins anew.
  void Neu() {
    EXPECT_FALSE(j_->Beiseitelegen());
    s_ = Startstand();
    EXPECT_FALSE(j_->Verdichten(s_));
    Gesehen();
  }
  void Beenden() { j_->Beenden(); }
  std::size_t JournalGroesse() const { return fs::file_size(j_->Pfad()); }

  std::string journal;                // relative
  std::vector<Journalstand> staende;  // as the operator saw them, one per completed change

 private:
  void Aendern(const std::function<void()>& aenderung) {
    aenderung();
    s_.ungesichert = true;
    EXPECT_FALSE(j_->Schreiben());
    Gesehen();
  }
  void Gesehen();

  Sitzung& sitzung_;
  int nummer_;
  std::unique_ptr<Reihenjournal> j_;
  Journalstand s_;
};

class Sitzung {
 public:
  Sitzung()
      : wurzel_(fs::canonical(Arbeitsordner()) /
                ("stromausfall-" + std::to_string(getpid()) + "-" + std::to_string(zaehler_++))) {
    fs::create_directories(wurzel_ / "Sicherung");
    fs::create_directories(wurzel_ / "Dokumente");
    aufzeichnung_ = std::make_unique<Aufzeichnung>(wurzel_.string());
  }
  ~Sitzung() {
    Ende();
    fenster.clear();
    std::error_code f;
    fs::remove_all(wurzel_, f);
  }

  Fenster& NeuesFenster() {
    fenster.push_back(std::make_unique<Fenster>(*this, static_cast<int>(fenster.size())));
    return *fenster.back();
  }
  // A file saved all or nothing (a report, a protocol, an export go the same way).
  void Speichern(const std::string& name, const std::string& inhalt) {
    const std::size_t von = Schritte().size();
    EXPECT_FALSE(AtomarSpeichern((wurzel_ / name).string(), inhalt));
    speicherungen.push_back({name, inhalt, von, Schritte().size()});
  }

  // The recording ends; the real calls are back.
  void Ende() {
    if (!aufzeichnung_) return;
    schritte_ = aufzeichnung_->Schritte();
    aufzeichnung_.reset();
  }
  const std::vector<Dateischritt>& Schritte() const {
    return aufzeichnung_ ? aufzeichnung_->Schritte() : schritte_;
  }
  Aufzeichnung& Aufnahme() { return *aufzeichnung_; }
  const fs::path& Wurzel() const { return wurzel_; }

  std::vector<std::unique_ptr<Fenster>> fenster;
  std::vector<Speicherung> speicherungen;

 private:
  static inline int zaehler_ = 0;
  fs::path wurzel_;
  std::unique_ptr<Aufzeichnung> aufzeichnung_;
  std::vector<Dateischritt> schritte_;
};

Fenster::Fenster(Sitzung& sitzung, int nummer) : sitzung_(sitzung), nummer_(nummer) {
  auto angelegt = Reihenjournal::Anlegen((sitzung.Wurzel() / "Sicherung").string());
  j_ = std::move(std::get<std::unique_ptr<Reihenjournal>>(angelegt));
  journal = sitzung.Aufnahme().Relativ(j_->Pfad().c_str());
  s_ = Startstand();
  EXPECT_FALSE(j_->Verdichten(s_));
  Gesehen();
}

void Fenster::Gesehen() {
  staende.push_back(s_);
  sitzung_.Aufnahme().Ereignis(nummer_, static_cast<int>(staende.size()) - 1);
}

void Fenster::Speichern(const std::string& name) {
  Reihendatei datei = s_.reihe;
  sitzung_.Speichern(name, ReihendateiText(datei));
  s_.gespeichertIn = (sitzung_.Wurzel() / name).string();
  s_.ungesichert = false;
  j_->Gespeichert(s_.gespeichertIn);
  EXPECT_FALSE(j_->Schreiben());
  Gesehen();
}

bool Gleich(const Journalstand& a, const Journalstand& b) {
  return a.reihe.kopf == b.reihe.kopf && a.reihe.eintraege == b.reihe.eintraege && a.ungesichert == b.ungesichert;
}

// For window `w` at the point `bis`: the number of changes the operator had seen, and the last one a
// completed sync followed (-1: none). A sync counts when it is one of the journal's file or, after a
// snapshot was renamed onto the journal's name, one of its folder.
std::pair<int, int> GesehenUndVersprochen(const Sitzung& sitzung, int w, std::size_t bis) {
  const std::string journal = sitzung.fenster[static_cast<std::size_t>(w)]->journal;
  std::map<std::string, int> namen;
  int gesehen = 0, versprochen = -1, letztes = -1;
  bool umbenannt = false;
  for (std::size_t i = 0; i < bis; ++i) {
    const Dateischritt& s = sitzung.Schritte()[i];
    bool sync = false;
    switch (s.art) {
      case Art::anlegen: namen[s.pfad] = s.knoten; break;
      case Art::umbenennen:
        if (namen.count(s.pfad)) namen[s.neu] = namen[s.pfad];
        namen.erase(s.pfad);
        if (s.neu == journal) umbenannt = true;
        break;
      case Art::entfernen: namen.erase(s.pfad); break;
      case Art::synchronisieren: sync = namen.count(journal) && namen[journal] == s.knoten; break;
      case Art::ordnerSynchronisieren:
        if (s.pfad == OrdnerTeil(journal) && umbenannt) sync = true, umbenannt = false;
        break;
      case Art::ereignis:
        if (s.fenster == w) gesehen = s.nummer + 1, letztes = s.nummer;
        break;
      default: break;
    }
    if (sync) versprochen = letztes;
  }
  return {gesehen, versprochen};
}

struct Ergebnis {
  std::size_t staende = 0, fehler = 0;
};

// Recovers the state written under `ordner` and checks it; the faults found, in words.
std::vector<std::string> Pruefen(const Sitzung& sitzung, std::size_t bis, const fs::path& ordner) {
  std::vector<std::string> fehler;
  const std::string wurzel = sitzung.Wurzel().string();
  const auto umgelegt = [&](const std::string& pfad) {
    return pfad.starts_with(wurzel) ? ordner.string() + pfad.substr(wurzel.size()) : pfad;
  };
  VerwaisteJournale verwaist((ordner / "Sicherung").string());
  for (int w = 0; w < static_cast<int>(sitzung.fenster.size()); ++w) {
    const Fenster& f = *sitzung.fenster[static_cast<std::size_t>(w)];
    const auto [gesehen, versprochen] = GesehenUndVersprochen(sitzung, w, bis);
    const std::string pfad = (ordner / f.journal).string();
    const VerwaistesJournal* gefunden = nullptr;
    for (const auto& j : verwaist.Liste())
      if (j.pfad == pfad) gefunden = &j;
    const std::string name = "Fenster " + std::to_string(w) + ": ";
    if (fs::exists(pfad) && !gefunden) {
      fehler.push_back(name + "das Journal wird abgelehnt");
      continue;
    }
    const int ab = std::max(versprochen, 0);
    if (gefunden) {
      const std::string inhalt = Lesen(pfad);
      const bool ganz = inhalt.ends_with("\n.\n");
      if (gefunden->stand.abgerissen == ganz)
        fehler.push_back(name + (ganz ? "ein ganzes Journal gilt als abgerissen"
                                      : "ein abgerissenes Journal wird nicht als solches erkannt"));
      const auto datei = JournalAlsReihendatei(inhalt);
      if (const auto* f = std::get_if<Reihendateifehler>(&datei))
        fehler.push_back(name + "das Auswertungsprogramm lehnt das Journal ab: " + f->grund);
      else if (std::get<Reihendatei>(datei).eintraege != gefunden->stand.reihe.eintraege)
        fehler.push_back(name + "das Auswertungsprogramm liest andere Messwerte");
    }
    // The change under way counts as seen once its write is complete: the window shows it right after.
    const int moeglich = std::min(gesehen + 1, static_cast<int>(f.staende.size()));
    if (gefunden && gefunden->stand.HatUngesicherteWerte()) {
      bool bekannt = false;
      for (int i = ab; i < moeglich; ++i) bekannt = bekannt || Gleich(f.staende[static_cast<std::size_t>(i)], gefunden->stand);
      if (!bekannt)
        fehler.push_back(name + "angeboten wird ein Stand, den der Bediener nach Änderung " + std::to_string(ab) +
                         " nie sah (" + std::to_string(gefunden->stand.reihe.eintraege.size()) + " Messwerte)");
    } else {
      bool sicher = versprochen < 0;
      for (int i = ab; i < moeglich; ++i) sicher = sicher || !f.staende[static_cast<std::size_t>(i)].HatUngesicherteWerte();
      if (!sicher) fehler.push_back(name + "nichts angeboten, obwohl Änderung " + std::to_string(versprochen) + " gesichert war");
      if (gefunden && !gefunden->stand.ungesichert && !gefunden->stand.reihe.eintraege.empty()) {
        const auto gespeichert = ReihendateiLesen(Lesen(umgelegt(gefunden->stand.gespeichertIn)));
        // The file holds the series, or a later one saved while the journal's record of it was lost.
        const auto* d = std::get_if<Reihendatei>(&gespeichert);
        bool gehalten = false;
        for (int i = ab; d && i < moeglich; ++i)
          gehalten = gehalten || d->eintraege == f.staende[static_cast<std::size_t>(i)].reihe.eintraege;
        if (!gehalten) fehler.push_back(name + "das Journal nennt die Reihe gespeichert, die Datei hält sie nicht");
      }
    }
  }
  // Saved files: one of the versions saved there, whole, none older than the last made durable.
  std::map<std::string, std::vector<const Speicherung*>> je;
  for (const Speicherung& s : sitzung.speicherungen)
    if (s.von < bis) je[s.name].push_back(&s);
  for (const auto& [name, versionen] : je) {
    int dauerhaft = -1;
    for (std::size_t i = 0; i < versionen.size(); ++i)
      if (versionen[i]->bis <= bis) dauerhaft = static_cast<int>(i);
    if (!fs::exists(ordner / name)) {
      if (dauerhaft >= 0) fehler.push_back(name + ": die gespeicherte Datei fehlt");
      continue;
    }
    const std::string inhalt = Lesen(ordner / name);
    int version = -1;
    for (std::size_t i = 0; i < versionen.size(); ++i)
      if (versionen[i]->inhalt == inhalt) version = static_cast<int>(i);
    if (version < 0) fehler.push_back(name + ": weder die alte noch die neue Datei, ganz");
    else if (version < dauerhaft) fehler.push_back(name + ": eine ältere Fassung als die gesicherte");
  }
  return fehler;
}

// Every power-loss state at every point of the session, each recovered and checked.
Ergebnis AlleStaendePruefen(const Sitzung& sitzung, const std::string& titel) {
  Ergebnis ergebnis;
  std::mt19937_64 zufall(20261218);
  const fs::path ordner = sitzung.Wurzel().string() + "-stand";
  std::set<std::string> geprueft;
  const auto& schritte = sitzung.Schritte();
  for (std::size_t bis = 0; bis <= schritte.size(); ++bis) {
    std::string punkt;
    for (int w = 0; w < static_cast<int>(sitzung.fenster.size()); ++w) {
      const auto [g, v] = GesehenUndVersprochen(sitzung, w, bis);
      punkt += std::to_string(g) + "/" + std::to_string(v) + ";";
    }
    for (const Speicherung& s : sitzung.speicherungen)
      punkt += s.von < bis ? (s.bis <= bis ? "D" : "S") : "-";
    for (const Plattenstand& platte : Stromausfallstaende(schritte, bis, kStaendeJePunkt, zufall)) {
      std::string schluessel = punkt;
      for (const auto& [name, inhalt] : platte) schluessel += "|" + name + "=" + inhalt;
      if (!geprueft.insert(std::move(schluessel)).second) continue;
      std::error_code f;
      fs::remove_all(ordner, f);
      fs::create_directories(ordner / "Sicherung" / "verworfen");
      fs::create_directories(ordner / "Dokumente");
      for (const auto& [name, inhalt] : platte) std::ofstream(ordner / name, std::ios::binary) << inhalt;
      ++ergebnis.staende;
      for (const std::string& fehler : Pruefen(sitzung, bis, ordner)) {
        if (++ergebnis.fehler <= 5) ADD_FAILURE() << titel << ", Ausfall vor Schritt " << bis << ": " << fehler;
      }
    }
  }
  std::error_code f;
  fs::remove_all(ordner, f);
  return ergebnis;
}

struct Sitzungsfall {
  const char* name;
  std::function<void(Sitzung&)> ablauf;
};

const Sitzungsfall kSitzungen[] = {
    // Take-overs faster and slower than the timer's tick: 1 to 7 changes between two syncs.
    {"Übernahmen",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       int seitTakt = 0, bisTakt = 1;
       for (int i = 0; i < 40; ++i) {
         f.Uebernehmen(i - 20);
         if (++seitTakt == bisTakt) {
           f.Takt();
           seitTakt = 0;
           bisTakt = bisTakt % 7 + 1;
         }
       }
       f.Takt();
     }},
    // A burst of take-overs before the first tick: many writes open at once, across sector boundaries.
    {"Viele Übernahmen vor dem Takt",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       for (int i = 0; i < 30; ++i) f.Uebernehmen(i);
       f.Takt();
     }},
    {"Löschen, Einfügen, Leeren",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       for (int i = 0; i < 6; ++i) f.Uebernehmen(i);
       f.Takt();
       f.Loeschen(2);
       f.Einfuegen(1, 40);
       f.Takt();
       f.Loeschen(0);
       f.Leeren();
       f.Uebernehmen(7);
       f.Takt();
     }},
    {"Rückgängig",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       f.Uebernehmen(1);
       f.Uebernehmen(2);
       f.Takt();
       f.Rueckgaengig();
       f.Uebernehmen(3);
       f.Rueckgaengig();
       f.Takt();
       f.Rueckgaengig();
       f.Takt();
     }},
    {"Einstellungen",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       f.Uebernehmen(1);
       f.Einstellen({{"Einheit", "kg"}, {"Nachkommastellen", "3"}, {"Höhstlast", "2.000"}});
       f.Takt();
       f.Uebernehmen(2);
       f.Einstellen({{"Last", "500"}, {"statische Anzeige", "501"}});
       f.Takt();
     }},
    // A change of several records whose write crosses a sector boundary just after a whole record:
    // a power loss can keep the first records without the rest.
    {"Einstellungen über eine Sektorgrenze",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       while (f.JournalGroesse() + 200 < 512) f.Uebernehmen(static_cast<int>(f.JournalGroesse()));
       f.Takt();
       // Fill with a field up to 512 bytes less the first record of the next change.
       const std::string erster = "= Einheit: kg\n";
       const std::size_t fuellen = 512 - f.JournalGroesse() - erster.size() - std::string("= Prüfer: \n.\n").size();
       f.Einstellen({{"Prüfer", std::string(fuellen, 'x')}});
       f.Takt();
       f.Einstellen({{"Einheit", "kg"}, {"Nachkommastellen", "2"}});
       f.Takt();
     }},
    {"Verdichtung mitten in der Reihe",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       for (int i = 0; i < 5; ++i) f.Uebernehmen(i);
       f.Verdichten();
       f.Uebernehmen(5);
       f.Loeschen(0);
       f.Takt();
       f.Uebernehmen(6);
       f.Verdichten();
       f.Uebernehmen(7);
       f.Takt();
     }},
    {"Speichern und weiter",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       f.Uebernehmen(1);
       f.Uebernehmen(2);
       f.Speichern("Dokumente/a.messreihe");
       f.Takt();
       f.Uebernehmen(3);
       f.Speichern("Dokumente/a.messreihe");
       f.Uebernehmen(4);
       f.Takt();
       f.Speichern("Dokumente/a.messreihe");
       f.Takt();
       f.Beenden();
     }},
    {"Neue Reihe",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       f.Uebernehmen(1);
       f.Uebernehmen(2);
       f.Takt();
       f.Neu();
       f.Uebernehmen(3);
       f.Takt();
     }},
    {"Zweites Fenster",
     [](Sitzung& s) {
       Fenster& a = s.NeuesFenster();
       a.Uebernehmen(1);
       Fenster& b = s.NeuesFenster();
       b.Uebernehmen(10);
       a.Takt();
       a.Uebernehmen(2);
       b.Uebernehmen(11);
       b.Takt();
       a.Speichern("Dokumente/a.messreihe");
       b.Einstellen({{"Einheit", "kg"}, {"Last", "2"}});
       a.Takt();
       b.Takt();
       a.Beenden();
     }},
    // Two windows changing in turn before their ticks: the open writes of both combine.
    {"Zwei Fenster im Wechsel",
     [](Sitzung& s) {
       Fenster& a = s.NeuesFenster();
       Fenster& b = s.NeuesFenster();
       for (int i = 0; i < 10; ++i) {
         a.Uebernehmen(i);
         b.Uebernehmen(-i);
         if (i == 4) b.Rueckgaengig();
       }
       a.Takt();
       b.Einstellen({{"Höhstlast", "3000"}, {"Last", "1500"}});
       b.Takt();
     }},
    {"Bericht, Protokoll und Export",
     [](Sitzung& s) {
       Fenster& f = s.NeuesFenster();
       f.Uebernehmen(1);
       f.Takt();
       s.Speichern("Dokumente/kw3.pruefbericht", "Dynamisches Wägen: Prüfbericht, Formatversion 1\nerste\n");
       s.Speichern("Dokumente/reihe.pdf", std::string(1500, 'p'));
       s.Speichern("Dokumente/kw3.pruefbericht",
                   "Dynamisches Wägen: Prüfbericht, Formatversion 1\n" + std::string(900, 'z') + "\n");
       s.Speichern("Dokumente/reihe.csv", "1000;0\n");
       s.Speichern("Dokumente/reihe.pdf", std::string(700, 'q'));
       f.Uebernehmen(2);
       f.Takt();
     }},
};

TEST(Stromausfall, JederZustandWirdWiederhergestellt) {
  Ergebnis summe;
  for (const Sitzungsfall& fall : kSitzungen) {
    Ergebnis ergebnis;
    {
      Sitzung sitzung;
      fall.ablauf(sitzung);
      sitzung.Ende();
      ergebnis = AlleStaendePruefen(sitzung, fall.name);
    }
    std::printf("%s: Zustände geprüft: %zu, Fehler: %zu\n", fall.name, ergebnis.staende, ergebnis.fehler);
    summe.staende += ergebnis.staende;
    summe.fehler += ergebnis.fehler;
  }
  std::printf("Zustände geprüft: %zu, Fehler: %zu\n", summe.staende, summe.fehler);
  EXPECT_EQ(summe.fehler, 0u);
}

}  // namespace
