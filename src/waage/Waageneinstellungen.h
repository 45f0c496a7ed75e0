#pragma once
// How the instrument is connected and how it sends its indication.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "waage/Waagenprotokoll.h"

// The highest rate common adapters offer; more is a typing error.
inline constexpr int kHoechsteBaudrate = 4'000'000;

// A baud rate as typed: digits only, 1 to kHoechsteBaudrate; nullopt otherwise.
std::optional<int> BaudrateLesen(std::string_view text);

// The wait for an answer to a request, by default and at most.
inline constexpr int kAntwortzeitMs = 3000;
inline constexpr int kLaengsteAntwortzeitMs = 60'000;

// The wait as typed in seconds, with up to three decimals after a point or comma ("3", "0,5"), in
// milliseconds from 100 to kLaengsteAntwortzeitMs; nullopt otherwise. And as it is shown.
std::optional<int> AntwortzeitLesen(std::string_view sekunden);
std::string AntwortzeitText(int millisekunden);

// An instrument on the network: the device "tcp://host:port" ("tcp://[::1]:4001" for IPv6).
inline bool ImNetz(std::string_view geraet) { return geraet.starts_with("tcp://"); }

enum class Paritaet { keine, gerade, ungerade };
enum class Zeilenende { cr, lf, crlf };

enum class Sendeart {
  druckTaste,   // one line each time the operator presses the instrument's print key
  fortlaufend,  // a line after every reading, without being asked
  aufAnfrage,   // one line in answer to the request the program sends
};

struct Waageneinstellungen {
  std::string geraet;  // "/dev/ttyUSB0", a name the system lists ("ttyUSB0"), or "tcp://host:port"
  int baud = 9600;
  int datenbits = 8;  // 5 to 8
  Paritaet paritaet = Paritaet::keine;
  int stoppbits = 1;  // 1 or 2
  Zeilenende zeilenende = Zeilenende::crlf;
  Sendeart sendeart = Sendeart::druckTaste;
  std::string anfrage = "S\r\n";
  std::vector<std::string> unruheMarken{"US", "S D"};
  Protokoll protokoll = Protokoll::frei;
  int antwortzeitMs = kAntwortzeitMs;  // request mode: how long an answer may take
  bool operator==(const Waageneinstellungen&) const = default;
};
