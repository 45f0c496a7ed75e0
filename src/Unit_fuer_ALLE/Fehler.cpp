#include "Unit_fuer_ALLE/Fehler.h"

#include <exception>

std::string Meldung(const Gleitkommafehler& fehler) {
  return std::visit([](const EMathError& e) { return std::string(e.what()); }, fehler);
}

std::string FehlerberichtText(std::string_view meldung) {
  std::string text(meldung);
  // The report closes a message with a full stop unless it already ends in "." or a byte below it.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

void Ausloesen(const Gleitkommafehler& fehler) {
  std::visit([](const auto& e) { throw e; }, fehler);
  std::terminate();  // not reached: every alternative throws
}
