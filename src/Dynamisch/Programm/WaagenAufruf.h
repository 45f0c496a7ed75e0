#pragma once
// The instrument on the window's command line: "--waage GERÄT" connects at start, "--baud N" sets
// the baud rate for it. Both also as "--waage=GERÄT" and "--baud=N".

#include <optional>
#include <string>
#include <vector>

struct WaagenAufruf {
  std::optional<std::string> geraet;
  std::optional<int> baud;
  std::string fehler;  // German, empty when the options read
};

// Takes the instrument's options out of the arguments; what it does not know stays for others.
WaagenAufruf WaagenAufrufLesen(std::vector<std::string>& argumente);
