#pragma once
// The command line of the archive's batch program: one command and its options. The conventions are
// those of the other programs: --help (also after a command, for its own help) and --version, an
// option as "--name WERT" or "--name=WERT", and an unknown option or an argument too many refused.

#include <string>
#include <variant>
#include <vector>

#include "archiv/Archiv.h"

enum class Listenformat { text, json, csv };

struct Ablegen {
  std::vector<std::string> dateien;  // a folder stands for every record file below it
  std::string aus;                   // a file of paths, "-": standard input; empty: none
  char trenner = '\n';              // between the paths in `aus`: a line end or a zero byte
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
struct HilfeGewuenscht {
  std::string befehl;  // empty: the program's help
};
struct VersionGewuenscht {};
struct Aufruffehler {
  std::string meldung;      // German, without the program name
  std::string befehl = {};  // the command whose help tells more, or empty
};

using Befehl = std::variant<Ablegen, Liste, Hole, VerlaufZeigen, Pruefen, WarteschlangeZeigen, HilfeGewuenscht,
                            VersionGewuenscht, Aufruffehler>;

Befehl BefehlLesen(const std::vector<std::string>& argumente);

// The program's help, or with `befehl` that command's.
std::string Hilfetext(const std::string& befehl = {});
