// messreihe-archiv: the archive of test records on the command line. See Hilfetext() for the call and
// the exit status.

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "archiv/Archivwahl.h"
#include "archiv/Warteschlange.h"
#include "dateien/DateiLesen.h"
#include "dateien/Zitat.h"
#include "messreihe-archiv/Befehl.h"
#include "messreihe-archiv/Listenausgabe.h"

namespace {

constexpr int kErledigt = 0;
constexpr int kFehler = 1;            // usage, a file, an id, or damaged records found
constexpr int kArchivFehlt = 2;       // the archive cannot be reached or takes nothing

bool Schreiben(std::FILE* ziel, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), ziel) == text.size() && std::fflush(ziel) == 0;
}

void Melden(std::string_view meldung) { Schreiben(stderr, "messreihe-archiv: " + std::string(meldung) + "\n"); }

int Ausgeben(std::string_view text) {
  if (Schreiben(stdout, text)) return kErledigt;
  Melden("Die Ausgabe kann nicht geschrieben werden.");
  return kFehler;
}

// For the commands that only read; what opening brought forward is said once, on standard error.
std::unique_ptr<Archiv> Oeffnen() {
  auto geoeffnet = ArchivOeffnen(GewaehlterArchivort(), Zugriff::lesen);
  if (auto* f = std::get_if<Archivfehler>(&geoeffnet)) {
    Melden(f->grund);
    return nullptr;
  }
  auto archiv = std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
  if (!archiv->Umstellung().empty()) Melden(archiv->Umstellung());
  return archiv;
}

std::time_t Aenderungszeit(const std::string& pfad) {
  struct stat info {};
  return ::stat(pfad.c_str(), &info) == 0 ? info.st_mtime : std::time(nullptr);
}

// The files named: a folder by every record file below it (in the order of their names), the list's
// paths after the arguments. Nothing else is taken from a folder, and a link in it is not followed.
std::optional<std::vector<std::string>> Pfade(const Ablegen& befehl) {
  namespace fs = std::filesystem;
  std::vector<std::string> pfade;
  for (const std::string& pfad : befehl.dateien) {
    std::error_code fehler;
    if (!fs::is_directory(pfad, fehler)) {
      pfade.push_back(pfad);
      continue;
    }
    std::vector<std::string> darin;
    for (auto it = fs::recursive_directory_iterator(pfad, fehler); !fehler && it != fs::recursive_directory_iterator();
         it.increment(fehler))
      if (it->is_regular_file(fehler) && !it->is_symlink(fehler) &&
          (it->path().extension() == ".messreihe" || it->path().extension() == ".pruefbericht"))
        darin.push_back(it->path().string());
    if (fehler) {
      Melden("„" + Zitat(pfad, 200) + "“: der Ordner kann nicht ganz gelesen werden (" + fehler.message() + ").");
      return std::nullopt;
    }
    std::sort(darin.begin(), darin.end());
    pfade.insert(pfade.end(), darin.begin(), darin.end());
  }
  if (befehl.aus.empty()) return pfade;
  std::string liste;
  if (befehl.aus == "-") {
    liste.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    auto gelesen = DateiLesen(befehl.aus);
    if (auto* f = std::get_if<Lesefehlschlag>(&gelesen)) {
      Melden("„" + Zitat(befehl.aus, 200) + "“: " + f->grund);
      return std::nullopt;
    }
    liste = std::move(std::get<std::string>(gelesen));
  }
  for (std::size_t anfang = 0; anfang < liste.size();) {
    const std::size_t ende = std::min(liste.find(befehl.trenner, anfang), liste.size());
    if (ende > anfang) pfade.push_back(liste.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return pfade;
}

int AblegenAusfuehren(const Ablegen& befehl) {
  const auto pfade = Pfade(befehl);
  if (!pfade) return kFehler;
  Warteschlange schlange(Warteschlangenordner());
  Archivablage ablage(GewaehlterArchivort(), schlange);
  int status = kErledigt;
  bool nachgeholtGesagt = false;
  for (const std::string& pfad : *pfade) {
    const std::string name = "„" + Zitat(pfad, 200) + "“";
    auto gelesen = DateiLesen(pfad);
    if (auto* f = std::get_if<Lesefehlschlag>(&gelesen)) {
      Melden(name + ": " + f->grund);
      status = std::max(status, kFehler);
      continue;
    }
    const auto a = ablage.Ablegen(std::filesystem::path(pfad).filename().string(), std::get<std::string>(gelesen),
                                  Aenderungszeit(pfad));
    if (a.nachgeholt.abgelegt && !nachgeholtGesagt) {
      Schreiben(stdout, "Aus der Warteschlange abgelegt: " + std::to_string(a.nachgeholt.abgelegt) + "\n");
      nachgeholtGesagt = true;
    }
    if (a.ablage) {
      Schreiben(stdout, name + (a.ablage->neu ? ": abgelegt als Nr. " : ": schon im Archiv als Nr. ") +
                            std::to_string(a.ablage->id) + "\n");
    } else if (a.wartet) {
      Melden(name + ": wartet in der Warteschlange. " + a.fehler->grund);
      status = kArchivFehlt;
    } else {
      Melden(name + ": " + a.fehler->grund);
      status = std::max(status, kFehler);
    }
  }
  return status;
}

int ListeAusfuehren(const Liste& befehl) {
  auto archiv = Oeffnen();
  if (!archiv) return kArchivFehlt;
  constexpr std::size_t kSeite = 1000;
  if (!Schreiben(stdout, ListenAnfang(befehl.format))) return Ausgeben("");
  std::size_t anzahl = 0;
  Suche suche = befehl.suche;
  for (;;) {
    auto seite = archiv->Suchen(suche, kSeite);
    if (auto* f = std::get_if<Archivfehler>(&seite)) {
      Melden(f->grund);
      return kArchivFehlt;
    }
    const auto& eintraege = std::get<std::vector<Archiveintrag>>(seite);
    std::string text;
    for (const auto& eintrag : eintraege) text += ListenEintrag(befehl.format, eintrag, anzahl++ == 0);
    if (!Schreiben(stdout, text)) return Ausgeben("");
    if (eintraege.size() < kSeite) break;
    suche.nach = eintraege.back().Schluessel();
  }
  return Ausgeben(ListenEnde(befehl.format, anzahl));
}

int HoleAusfuehren(const Hole& befehl) {
  auto archiv = Oeffnen();
  if (!archiv) return kArchivFehlt;
  auto geholt = archiv->Holen(befehl.id);
  if (auto* f = std::get_if<Archivfehler>(&geholt)) {
    Melden(f->grund);
    return f->beschaedigterSatz ? kFehler : kArchivFehlt;
  }
  const auto& eintrag = std::get<std::optional<Archiveintrag>>(geholt);
  if (!eintrag) {
    Melden("Im Archiv gibt es keinen Datensatz Nr. " + std::to_string(befehl.id) + ".");
    return kFehler;
  }
  return Ausgeben(eintrag->satz.inhalt);
}

int VerlaufAusfuehren(const VerlaufZeigen& befehl) {
  auto archiv = Oeffnen();
  if (!archiv) return kArchivFehlt;
  auto verlauf = archiv->Verlauf(befehl.seriennummer);
  if (auto* f = std::get_if<Archivfehler>(&verlauf)) {
    Melden(f->grund);
    return kArchivFehlt;
  }
  return Ausgeben(VerlaufAusgabe(befehl.format, std::get<std::vector<Verlaufspunkt>>(verlauf)));
}

// The head as a lab writes it into its log: the last number and its whole chain hash.
std::string KopfText(const Kettenkopf& kopf) {
  if (kopf.nr == 0) return "Kopf der Kette: das Archiv ist leer";
  return "Kopf der Kette: Nr. " + std::to_string(kopf.nr) + ", " + kopf.kette;
}

int PruefenAusfuehren() {
  auto archiv = Oeffnen();
  if (!archiv) return kArchivFehlt;
  auto befund = archiv->Pruefen();
  if (auto* f = std::get_if<Archivfehler>(&befund)) {
    Melden(f->grund);
    return kArchivFehlt;
  }
  const auto& b = std::get<Pruefbefund>(befund);
  std::string text;
  for (const Mangel& m : b.maengel) text += Zitat(m.was, 500) + "\n";
  text += archiv->Beschreibung() + ": " + std::to_string(b.geprueft) + " Datensätze geprüft, " +
          std::to_string(b.maengel.size()) + (b.maengel.size() == 1 ? " Befund\n" : " Befunde\n");
  text += KopfText(b.kopf) + "\n";
  const int status = Ausgeben(text);
  return b.maengel.empty() ? status : kFehler;
}

int WarteschlangeAusfuehren() {
  const Warteschlange schlange(Warteschlangenordner());
  std::string text;
  const auto eintraege = schlange.Eintraege();
  for (const Wartender& w : eintraege)
    text += "„" + Zitat(w.dateiname, 200) + "“  gespeichert " + Ortszeit(w.zeit).substr(0, 19) + "  SHA-256 " +
            w.sha256.substr(0, 16) + "…\n";
  text += eintraege.size() == 1 ? std::string("1 Datensatz wartet") : std::to_string(eintraege.size()) + " Datensätze warten";
  return Ausgeben(text + " auf das Ablegen.\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is a write error, said once
  const Befehl befehl = BefehlLesen(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* f = std::get_if<Aufruffehler>(&befehl)) {
    Melden(f->meldung);
    Schreiben(stderr,
              "Mehr mit: messreihe-archiv " + (f->befehl.empty() ? "" : f->befehl + " ") + "--help\n");
    return kFehler;
  }
  if (auto* h = std::get_if<HilfeGewuenscht>(&befehl)) return Ausgeben(Hilfetext(h->befehl));
  if (std::holds_alternative<VersionGewuenscht>(befehl))
    return Ausgeben("messreihe-archiv " MESSREIHE_ARCHIV_VERSION "\n");
  if (auto* b = std::get_if<Ablegen>(&befehl)) return AblegenAusfuehren(*b);
  if (auto* b = std::get_if<Liste>(&befehl)) return ListeAusfuehren(*b);
  if (auto* b = std::get_if<Hole>(&befehl)) return HoleAusfuehren(*b);
  if (auto* b = std::get_if<VerlaufZeigen>(&befehl)) return VerlaufAusfuehren(*b);
  if (std::holds_alternative<Pruefen>(befehl)) return PruefenAusfuehren();
  return WarteschlangeAusfuehren();
}
