#include "Dynamisch/Programm/WaagenAufruf.h"

#include <string_view>

#include "waage/Waageneinstellungen.h"

namespace {

// The value of "--name WERT" or "--name=WERT" at argumente[i], which is then taken out.
std::optional<std::string> Nimm(std::vector<std::string>& argumente, std::size_t i, std::string_view name,
                                std::string& fehler) {
  const std::string& arg = argumente[i];
  std::optional<std::string> wert;
  std::size_t weg = 1;
  if (arg == name) {
    if (i + 1 == argumente.size()) {
      fehler = std::string(name) + " erwartet einen Wert.";
      return std::nullopt;
    }
    wert = argumente[i + 1];
    weg = 2;
  } else if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
    wert = arg.substr(name.size() + 1);
  } else {
    return std::nullopt;
  }
  argumente.erase(argumente.begin() + static_cast<std::ptrdiff_t>(i),
                  argumente.begin() + static_cast<std::ptrdiff_t>(i + weg));
  return wert;
}

}  // namespace

WaagenAufruf WaagenAufrufLesen(std::vector<std::string>& argumente) {
  WaagenAufruf aufruf;
  for (std::size_t i = 0; i < argumente.size() && aufruf.fehler.empty();) {
    if (auto geraet = Nimm(argumente, i, "--waage", aufruf.fehler)) {
      if (geraet->empty()) aufruf.fehler = "--waage erwartet ein Gerät.";
      aufruf.geraet = *geraet;
    } else if (auto baud = Nimm(argumente, i, "--baud", aufruf.fehler)) {
      aufruf.baud = BaudrateLesen(*baud);
      if (!aufruf.baud)
        aufruf.fehler = "--baud erwartet eine Baudrate von 1 bis 4000000, nicht „" + *baud + "“.";
    } else if (aufruf.fehler.empty()) {
      ++i;
    }
  }
  return aufruf;
}
