#pragma once
// The port under the instrument's link (Waagenverbindung): a serial port, or a TCP connection to an
// instrument on the network ("tcp://host:port"). Each implementation is a module of its own, on Qt
// Serial Port or Qt Network, loaded when first used: most starts of the window never talk to an
// instrument, and the port library and udev would otherwise be loaded at each one. It runs on the
// thread of the Qt event loop that opened it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "waage/Waageneinstellungen.h"

enum class Portfehler {
  keiner,
  nichtGefunden,
  keinZugriff,
  nichtUnterstuetzt,
  keineVerbindung,
  keineAdresse,
  anderer
};

class SeriellerPort {
 public:
  virtual ~SeriellerPort() = default;

  // Opens the port the settings name with their line settings (or connects to the address they name,
  // waiting up to their answer time); `lesepuffer` bytes at most wait to be read. On failure the port
  // is closed again.
  virtual Portfehler Oeffnen(const Waageneinstellungen& einstellungen, long long lesepuffer) = 0;
  virtual void Schliessen() = 0;
  virtual bool Offen() const = 0;
  virtual void Schreiben(std::string_view daten) = 0;
  // All bytes that have arrived.
  virtual std::string Lesen() = 0;

  // Bytes have arrived.
  std::function<void()> BeiDaten;
  // The open port failed (an adapter pulled, the far end closed); called from the port's notification.
  std::function<void()> BeiFehler;
};

// What the module offers.
struct SeriellesModul {
  std::unique_ptr<SeriellerPort> (*portErzeugen)();
  // The serial ports the system lists, as device paths.
  std::vector<std::string> (*ports)();
};

// The module at `pfad`; throws std::runtime_error with a German reason when it cannot be loaded.
const SeriellesModul& SeriellesModulLaden(const std::string& pfad);

// The module: linked into this program, or else loaded once from its place beside the program.
const SeriellesModul& SeriellesModulGeladen();

// The same for the network: a module whose ports connect over TCP; it lists no ports.
const SeriellesModul& NetzModulLaden(const std::string& pfad);
const SeriellesModul& NetzModulGeladen();
