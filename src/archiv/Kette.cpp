#include "archiv/Kette.h"

#include "dateien/Pruefsumme.h"

namespace {

class Eingabe {
 public:
  Eingabe& operator<<(std::string_view teil) {
    text_ += std::to_string(teil.size());
    text_ += ':';
    text_ += teil;
    text_ += ',';
    return *this;
  }
  Eingabe& operator<<(std::int64_t zahl) { return *this << std::string_view(std::to_string(zahl)); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_ = "Dynamisches Wägen: Kette 1\n";
};

}  // namespace

std::string Kettenglied(const std::string& vorher, std::int64_t nr, const Archivsatz& satz,
                        const std::string& archiviert) {
  Eingabe e;
  e << vorher << nr << (satz.art == Satzart::bericht ? "bericht" : "reihe") << satz.sha256 << satz.dateiname
    << satz.pruefling << satz.seriennummer << satz.ort << satz.pruefer << satz.geaendert << satz.geaendertUtc
    << satz.klasse << satz.eichwert << satz.pruefart << satz.ergebnis << archiviert
    << static_cast<std::int64_t>(satz.punkte.size());
  for (const Punktkennzahlen& p : satz.punkte) {
    e << p.bezeichnung << p.einheit << p.last << p.anzahl << p.mittelwert << p.abweichung << p.standardabweichung
      << p.standardabweichungProzentLast << p.urteil << static_cast<std::int64_t>(p.kriterien.size());
    for (const Kriteriumsurteil& k : p.kriterien) e << k.name << k.grenze << k.messwert << k.einheit << k.urteil;
  }
  return Sha256(e.Text());
}
