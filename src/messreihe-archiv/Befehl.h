#pragma once
// The command line of the archive's batch program: one command and its options.

#include <string>
#include <variant>
#include <vector>

#include "archiv/Archiv.h"

enum class Listenformat { text, json, csv };

struct Ablegen {
  std::vector<std::string> dateien;
};
struct Liste {
  Suche suche;
  Listenformat format = Listenformat::text;
};
struct Hole {
  std::int64_t id = 0;
};
struct VerlaufZeigen {
  std::string seriennummer;
  Listenformat format = Listenformat::csv;
};
struct Pruefen {};
struct WarteschlangeZeigen {};
struct HilfeGewuenscht {};
struct VersionGewuenscht {};
struct Aufruffehler {
  std::string meldung;  // German, without the program name
};

using Befehl = std::variant<Ablegen, Liste, Hole, VerlaufZeigen, Pruefen, WarteschlangeZeigen, HilfeGewuenscht,
                            VersionGewuenscht, Aufruffehler>;

Befehl BefehlLesen(const std::vector<std::string>& argumente);

std::string Hilfetext();
