#pragma once
// The window program's command line: `Dynamisch [--waage GERÄT [--baud N]] [--] [DATEI]`, `--help`
// and `--version`. Read before Qt starts, so that help, version and a wrong call need no display.

#include <optional>
#include <string>
#include <vector>

#include "Dynamisch/Programm/WaagenAufruf.h"

struct Fensteraufruf {
  enum class Art { fenster, hilfe, version, fehler };
  Art art = Art::fenster;
  std::optional<std::string> datei;  // the file to open after the start
  WaagenAufruf waage;
  std::string fehler;  // German, with Art::fehler
};

// Reads the arguments after the program's name; "--" ends the options, so that a file name may begin
// with "-".
Fensteraufruf FensteraufrufLesen(std::vector<std::string> argumente);

// The German help text printed by --help.
std::string FensterHilfetext();

// Answers a call that opens no window (help, version, a wrong call) on standard output or standard
// error and gives the exit status; nothing for a call that opens the window.
std::optional<int> OhneFensterBeantwortet(const Fensteraufruf& aufruf);
