#pragma once
// What a session wrote to the disk, call by call, and the states of the disk that a power loss at any
// point of it could leave. The model of the disk: what a completed sync of a file made durable is
// there; of the writes to that file since, any prefix may be there, the last of them cut at any
// 512-byte boundary; a new name, a rename or a removal that no later sync of its folder made durable
// may or may not have happened.

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <vector>

struct Dateischritt {
  enum class Art { anlegen, schreiben, synchronisieren, umbenennen, entfernen, ordnerSynchronisieren, ereignis };
  Art art = Art::ereignis;
  std::string pfad;  // relative to the session's folder; for a rename the old name
  std::string neu;   // a rename's new name
  int knoten = -1;   // the file written, synced or created
  std::size_t versatz = 0;
  std::string daten;
  int fenster = -1;  // for an event: the window and the number of its state
  int nummer = -1;
};

// Records, while it lives, every call that goes through the file layer's calls under `wurzel`.
class Aufzeichnung {
 public:
  explicit Aufzeichnung(std::string wurzel);
  ~Aufzeichnung();
  Aufzeichnung(const Aufzeichnung&) = delete;
  Aufzeichnung& operator=(const Aufzeichnung&) = delete;

  // The operator has seen state `nummer` of window `fenster`: the change is complete.
  void Ereignis(int fenster, int nummer);
  const std::vector<Dateischritt>& Schritte() const { return schritte_; }
  const std::string& Wurzel() const { return wurzel_; }

  // Called by the recording system calls.
  std::string Relativ(const char* pfad) const;
  void Hinzufuegen(Dateischritt schritt) { schritte_.push_back(std::move(schritt)); }
  int NeuerKnoten() { return knoten_++; }
  std::map<int, int> knotenVonFd;
  std::map<int, std::string> ordnerVonFd;
  std::map<std::string, int> knotenVonName;

 private:
  std::string wurzel_;
  std::vector<Dateischritt> schritte_;
  int knoten_ = 0;
};

// Names (relative) and their contents.
using Plattenstand = std::map<std::string, std::string>;

// The disk states a power loss just before step `bis` can leave: all of them where there are at most
// `hoechstens`, else `hoechstens` drawn with `zufall` (duplicates possible).
std::vector<Plattenstand> Stromausfallstaende(const std::vector<Dateischritt>& schritte, std::size_t bis,
                                              std::size_t hoechstens, std::mt19937_64& zufall);

// The folder part of a relative name ("" for the session's folder itself).
std::string OrdnerTeil(const std::string& name);
