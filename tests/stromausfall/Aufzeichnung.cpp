/*
 * Swaps the file layer's call table for wrappers that run the real call first and then note what
 * it did as a step, and from those steps computes what a disk could hold after a cut. Contents are
 * tied to a node number, not to a name or descriptor, so they survive renames. The maps in the
 * recording tie names and descriptors to nodes; opening or creating a file fills them, and the
 * later calls look it up there. Stromausfallstaende works on the finished list alone: it first
 * works out the possible contents per node, then the possible sets of names, and combines the two.
 */
#include "Aufzeichnung.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cassert>
#include <set>

#include "dateien/Dateisystem.h"

namespace {

// The wrappers are plain function pointers without a context argument, so they reach the current
// recording through this pointer. They use it unchecked, so it must be set while they are
// installed.
Aufzeichnung* aktiv = nullptr;

Dateischritt Schritt(Dateischritt::Art art, std::string pfad, std::string neu = {}, int knoten = -1) {
  Dateischritt s;
  s.art = art;
  s.pfad = std::move(pfad);
  s.neu = std::move(neu);
  s.knoten = knoten;
  return s;
}

Dateisystemaufrufe echt;

int Oeffnen(const char* pfad, int flags, mode_t modus) {
  const std::string name = aktiv->Relativ(pfad);
  // A name not yet known and opened without O_CREAT gets no node, so writes and syncs through that
  // descriptor leave no step.
  const bool gab = aktiv->knotenVonName.count(name) > 0;
  const int fd = echt.oeffnen(pfad, flags, modus);
  if (fd < 0) return fd;
  if (flags & O_DIRECTORY) {
    aktiv->ordnerVonFd[fd] = name;
  } else if ((flags & O_CREAT) && !gab) {
    const int k = aktiv->NeuerKnoten();
    aktiv->knotenVonName[name] = k;
    aktiv->knotenVonFd[fd] = k;
    aktiv->Hinzufuegen(Schritt(Dateischritt::Art::anlegen, name, {}, k));
  } else if (gab) {
    aktiv->knotenVonFd[fd] = aktiv->knotenVonName[name];
  }
  return fd;
}

int TempAnlegen(char* muster, int endung, int flags) {
  const int fd = echt.tempAnlegen(muster, endung, flags);
  if (fd < 0) return fd;
  // The name is taken after the call because the call replaces the placeholder characters in
  // muster in place.
  const std::string name = aktiv->Relativ(muster);
  const int k = aktiv->NeuerKnoten();
  aktiv->knotenVonName[name] = k;
  aktiv->knotenVonFd[fd] = k;
  aktiv->Hinzufuegen(Schritt(Dateischritt::Art::anlegen, name, {}, k));
  return fd;
}

ssize_t Schreiben(int fd, const void* daten, size_t laenge) {
  const ssize_t n = echt.schreiben(fd, daten, laenge);
  const auto k = aktiv->knotenVonFd.find(fd);
  if (n > 0 && k != aktiv->knotenVonFd.end()) {
    // The position after the write less the bytes written gives the start: at position 700 after
    // 200 bytes, versatz is 500. A short write is recorded with the n bytes that were really
    // taken.
    const off_t ende = ::lseek(fd, 0, SEEK_CUR);
    Dateischritt s = Schritt(Dateischritt::Art::schreiben, {}, {}, k->second);
    s.versatz = static_cast<std::size_t>(ende - n);
    s.daten.assign(static_cast<const char*>(daten), static_cast<std::size_t>(n));
    aktiv->Hinzufuegen(std::move(s));
  }
  return n;
}

int Synchron(int fd, int (*aufruf)(int)) {
  const int ergebnis = aufruf(fd);
  // A failed sync promises nothing, so it leaves no step.
  if (ergebnis != 0) return ergebnis;
  if (const auto o = aktiv->ordnerVonFd.find(fd); o != aktiv->ordnerVonFd.end())
    aktiv->Hinzufuegen(Schritt(Dateischritt::Art::ordnerSynchronisieren, o->second));
  else if (const auto k = aktiv->knotenVonFd.find(fd); k != aktiv->knotenVonFd.end())
    aktiv->Hinzufuegen(Schritt(Dateischritt::Art::synchronisieren, {}, {}, k->second));
  return ergebnis;
}

int Fsync(int fd) { return Synchron(fd, echt.synchronisieren); }
int Fdatasync(int fd) { return Synchron(fd, echt.datenSynchronisieren); }

int Schliessen(int fd) {
  // Descriptor numbers are reused after a close; a stale entry would credit later writes to the
  // wrong node.
  aktiv->knotenVonFd.erase(fd);
  aktiv->ordnerVonFd.erase(fd);
  return echt.schliessen(fd);
}

int Umbenennen(const char* alt, const char* neu) {
  const int ergebnis = echt.umbenennen(alt, neu);
  if (ergebnis != 0) return ergebnis;
  const std::string a = aktiv->Relativ(alt), n = aktiv->Relativ(neu);
  const auto k = aktiv->knotenVonName.find(a);
  if (k != aktiv->knotenVonName.end()) {
    // If the new name already had a node, it now points to the renamed one. Descriptors still open
    // on the replaced file keep their own node.
    aktiv->knotenVonName[n] = k->second;
    aktiv->knotenVonName.erase(a);
  }
  aktiv->Hinzufuegen(Schritt(Dateischritt::Art::umbenennen, a, n));
  return ergebnis;
}

int Entfernen(const char* pfad) {
  const int ergebnis = echt.entfernen(pfad);
  if (ergebnis != 0) return ergebnis;
  const std::string name = aktiv->Relativ(pfad);
  aktiv->knotenVonName.erase(name);
  aktiv->Hinzufuegen(Schritt(Dateischritt::Art::entfernen, name));
  return ergebnis;
}

// The writes to one file, applied in order.
void Anwenden(std::string& inhalt, const Dateischritt& s, std::size_t laenge) {
  // laenge may be less than the whole write, but not more than s.daten holds. A gap before the
  // write reads as zeros: 100 bytes at 512 on a content of 300 bytes give 612, with 300 to 511
  // zero.
  if (inhalt.size() < s.versatz + laenge) inhalt.resize(s.versatz + laenge, '\0');
  inhalt.replace(s.versatz, laenge, s.daten, 0, laenge);
}

}  // namespace

std::string OrdnerTeil(const std::string& name) {
  const std::size_t schraeg = name.find_last_of('/');
  return schraeg == std::string::npos ? std::string() : name.substr(0, schraeg);
}

Aufzeichnung::Aufzeichnung(std::string wurzel) : wurzel_(std::move(wurzel)) {
  // One recording at a time, since aktiv and echt are shared by all wrappers.
  assert(!aktiv);
  aktiv = this;
  echt = EchteDateisystemaufrufe();
  Dateisystem() = {&Oeffnen, &TempAnlegen, &Schreiben, &Fsync, &Fdatasync, &Schliessen, &Umbenennen, &Entfernen};
}

Aufzeichnung::~Aufzeichnung() {
  // The real calls go back in before aktiv is cleared, so no wrapper is reachable without a
  // recording.
  Dateisystem() = echt;
  aktiv = nullptr;
}

std::string Aufzeichnung::Relativ(const char* pfad) const {
  const std::string p = pfad;
  if (p == wurzel_) return {};
  // The added slash keeps a sibling such as /tmp/ab from passing as part of /tmp/a. Paths outside
  // the folder stay whole.
  return p.starts_with(wurzel_ + "/") ? p.substr(wurzel_.size() + 1) : p;
}

void Aufzeichnung::Ereignis(int fenster, int nummer) {
  Dateischritt s = Schritt(Dateischritt::Art::ereignis, {});
  s.fenster = fenster;
  s.nummer = nummer;
  schritte_.push_back(std::move(s));
}

std::vector<Plattenstand> Stromausfallstaende(const std::vector<Dateischritt>& schritte, std::size_t bis,
                                              std::size_t hoechstens, std::mt19937_64& zufall) {
  using Art = Dateischritt::Art;
  // Each file's possible contents: durable up to its last sync, then any prefix of the later writes.
  std::map<int, std::string> fest;
  std::map<int, std::vector<std::size_t>> offen;  // writes since the last sync
  for (std::size_t i = 0; i < bis; ++i) {
    const Dateischritt& s = schritte[i];
    if (s.art == Art::anlegen) {
      // The lookup alone creates an empty content, so a file without synced writes can still
      // appear empty.
      fest[s.knoten];
    } else if (s.art == Art::schreiben) {
      offen[s.knoten].push_back(i);
    } else if (s.art == Art::synchronisieren) {
      for (const std::size_t w : offen[s.knoten]) Anwenden(fest[s.knoten], schritte[w], schritte[w].daten.size());
      offen[s.knoten].clear();
    }
  }
  std::map<int, std::vector<std::string>> moeglich;
  for (const auto& [k, inhalt] : fest) {
    std::vector<std::string>& m = moeglich[k];
    std::string stand = inhalt;
    m.push_back(stand);
    // A write of 300 bytes at 400 adds two states: its first 112 bytes, up to 512, and the whole.
    // A boundary at the start or end of the write adds none, because the state before or after it
    // already covers that.
    for (const std::size_t w : offen[k]) {
      const Dateischritt& s = schritte[w];
      // Cut at each sector boundary inside the write.
      for (std::size_t grenze = (s.versatz / 512 + 1) * 512; grenze < s.versatz + s.daten.size(); grenze += 512) {
        std::string teil = stand;
        Anwenden(teil, s, grenze - s.versatz);
        m.push_back(std::move(teil));
      }
      Anwenden(stand, s, s.daten.size());
      m.push_back(stand);
    }
  }

  // The name changes and whether a later sync of their folders made them durable.
  std::vector<std::size_t> namensschritte, unsicher;
  for (std::size_t i = 0; i < bis; ++i) {
    const Dateischritt& s = schritte[i];
    if (s.art != Art::anlegen && s.art != Art::umbenennen && s.art != Art::entfernen) continue;
    // A rename between two folders is certain only once both were synced after it, in either
    // order.
    std::set<std::string> ordner = {OrdnerTeil(s.pfad)};
    if (s.art == Art::umbenennen) ordner.insert(OrdnerTeil(s.neu));
    for (std::size_t j = i + 1; j < bis && !ordner.empty(); ++j)
      if (schritte[j].art == Art::ordnerSynchronisieren) ordner.erase(schritte[j].pfad);
    namensschritte.push_back(i);
    if (!ordner.empty()) unsicher.push_back(i);
  }
  // Each uncertain change doubles the variants, so 16 already mean 65536.
  assert(unsicher.size() <= 16);

  // One variant per choice of the uncertain name changes: the files it names, each with its choices.
  struct Variante {
    std::map<std::string, int> namen;
    std::vector<int> knoten;
    std::size_t anzahl = 1;
  };
  std::vector<Variante> varianten;
  std::size_t gesamt = 0;
  for (std::size_t maske = 0; maske < (std::size_t{1} << unsicher.size()); ++maske) {
    Variante v;
    std::size_t u = 0;
    for (const std::size_t i : namensschritte) {
      // unsicher is an ascending part of namensschritte, so u moves on only at a match, and bit u
      // decides that change. With unsicher {3, 7} and maske 2, step 3 is left out and step 7
      // happens.
      const bool geschehen = u < unsicher.size() && unsicher[u] == i ? (maske >> u++) & 1 : true;
      if (!geschehen) continue;
      const Dateischritt& s = schritte[i];
      if (s.art == Art::anlegen) {
        v.namen[s.pfad] = s.knoten;
      } else if (s.art == Art::umbenennen) {
        const auto alt = v.namen.find(s.pfad);
        // If the creation of the old name was left out in this variant, the rename has nothing to
        // move and the new name keeps what it had.
        if (alt == v.namen.end()) continue;
        const int k = alt->second;
        v.namen.erase(alt);
        v.namen[s.neu] = k;
      } else {
        v.namen.erase(s.pfad);
      }
    }
    std::set<int> knoten;
    for (const auto& [name, k] : v.namen) knoten.insert(k);
    v.knoten.assign(knoten.begin(), knoten.end());
    // Nodes choose independently, so their counts multiply: 3 and 2 contents give 6 states. A
    // variant without names counts as 1, which keeps gesamt above zero for the modulo below.
    for (const int k : v.knoten) v.anzahl *= moeglich[k].size();
    gesamt += v.anzahl;
    varianten.push_back(std::move(v));
  }

  // Numbers all states in one row: whole variants are subtracted first, then the rest is split
  // into one digit per node. With 3 and 2 contents, rest 4 gives 4 % 3 = 1 and then 1 % 2 = 1, the
  // second content of each.
  const auto stand = [&](std::size_t index) {
    std::size_t v = 0;
    while (index >= varianten[v].anzahl) index -= varianten[v++].anzahl;
    std::map<int, const std::string*> inhalt;
    for (const int k : varianten[v].knoten) {
      const auto& m = moeglich[k];
      inhalt[k] = &m[index % m.size()];
      index /= m.size();
    }
    Plattenstand platte;
    for (const auto& [name, k] : varianten[v].namen) platte[name] = *inhalt[k];
    return platte;
  };
  std::vector<Plattenstand> staende;
  // Different choices can lead to the same names and contents, so even the full list may hold
  // equal states.
  if (gesamt <= hoechstens) {
    for (std::size_t i = 0; i < gesamt; ++i) staende.push_back(stand(i));
  } else {
    for (std::size_t i = 0; i < hoechstens; ++i) staende.push_back(stand(zufall() % gesamt));
  }
  return staende;
}
