#include "messreihe/Reihendatei.h"

#include <algorithm>
#include <charconv>

#include "dateien/Zitat.h"

namespace {

namespace K = Reihenschluessel;

std::string Zahl(std::size_t n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

}  // namespace

void ReihendateiMaskiert(std::string& ziel, std::string_view text) {
  for (const char c : text) {
    if (c == '\\') {
      ziel += "\\\\";
    } else if (c == '\n') {
      ziel += "\\n";
    } else if (c == '\r') {
      ziel += "\\r";
    } else {
      ziel += c;
    }
  }
}

std::optional<std::string> ReihendateiDemaskiert(std::string_view text) {
  std::string klar;
  klar.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      klar += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        klar += '\\';
        break;
      case 'n':
        klar += '\n';
        break;
      case 'r':
        klar += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return klar;
}

namespace {

Reihendateifehler Fehler(std::size_t zeile, std::string grund) { return {zeile, std::move(grund)}; }

}  // namespace

std::optional<std::string_view> Reihendatei::Feld(std::string_view schluessel) const {
  for (const auto& [k, w] : kopf)
    if (k == schluessel) return std::string_view(w);
  return std::nullopt;
}

void Reihendatei::Setzen(std::string_view schluessel, std::string wert) {
  for (auto& [k, w] : kopf) {
    if (k == schluessel) {
      w = std::move(wert);
      return;
    }
  }
  kopf.emplace_back(std::string(schluessel), std::move(wert));
}

bool IstReihendatei(std::string_view inhalt) {
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  return inhalt.starts_with(kReihendateiKennung);
}

std::string ReihendateiText(const Reihendatei& datei) {
  std::string text;
  std::size_t groesse = 64;
  for (const std::string& e : datei.eintraege) groesse += e.size() + 1;
  text.reserve(groesse);
  text += kReihendateiKennung;
  text += Zahl(kReihendateiVersion);
  text += '\n';
  for (const auto& [schluessel, wert] : datei.kopf) {
    if (schluessel == K::messwerte) continue;
    text += schluessel;
    text += ": ";
    ReihendateiMaskiert(text, wert);
    text += '\n';
  }
  text += K::messwerte;
  text += ": ";
  text += Zahl(datei.eintraege.size());
  text += '\n';
  for (const std::string& e : datei.eintraege) {
    ReihendateiMaskiert(text, e);
    text += '\n';
  }
  return text;
}

std::variant<Reihendatei, Reihendateifehler> ReihendateiLesen(std::string_view inhalt) {
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  Reihendatei datei;
  std::size_t nummer = 0;
  std::optional<std::size_t> erwartet;  // set once "Messwerte: N" was read
  std::size_t nachkommastellenZeile = 0;

  while (!inhalt.empty()) {
    const std::size_t ende = inhalt.find('\n');
    ++nummer;
    if (ende == std::string_view::npos)
      return Fehler(nummer,
                    "Die Datei ist unvollständig: die letzte Zeile endet nicht mit einem Zeilenende.");
    const std::string_view zeile = inhalt.substr(0, ende);
    inhalt.remove_prefix(ende + 1);
    if (zeile.size() > kReihendateiZeilenGrenze)
      return Fehler(nummer, "Die Zeile ist länger als " + Zahl(kReihendateiZeilenGrenze) + " Bytes.");
    if (!GueltigesUtf8(zeile))
      return Fehler(nummer, "Die Zeile ist kein gültiger UTF-8-Text: „" + Zitat(zeile) + "“.");

    if (nummer == 1) {
      if (!zeile.starts_with(kReihendateiKennung))
        return Fehler(1, "Das ist keine Messreihen-Datei: die erste Zeile lautet „" + Zitat(zeile) + "“.");
      const std::string_view version = zeile.substr(kReihendateiKennung.size());
      int v = 0;
      const auto [p, ec] = std::from_chars(version.data(), version.data() + version.size(), v);
      if (ec != std::errc() || p != version.data() + version.size() || v < 1)
        return Fehler(1, "Die Formatversion „" + Zitat(version) + "“ ist keine Zahl.");
      if (v > kReihendateiVersion)
        return Fehler(1, "Die Datei hat die Formatversion " + Zahl(static_cast<std::size_t>(v)) +
                             "; dieses Programm liest nur Version " + Zahl(kReihendateiVersion) +
                             ". Eine neuere Version des Programms kann sie öffnen.");
      continue;
    }

    if (erwartet) {
      if (datei.eintraege.size() == *erwartet)
        return Fehler(nummer,
                      "Nach den " + Zahl(*erwartet) + " angegebenen Messwerten folgen weitere Zeilen.");
      auto klar = ReihendateiDemaskiert(zeile);
      if (!klar) return Fehler(nummer, "Ungültige Schreibweise mit „\\“ in „" + Zitat(zeile) + "“.");
      datei.eintraege.push_back(std::move(*klar));
      continue;
    }

    const std::size_t trenner = zeile.find(": ");
    if (trenner == std::string_view::npos || trenner == 0)
      return Fehler(nummer, "Erwartet wird „Schlüssel: Wert“, gefunden „" + Zitat(zeile) + "“.");
    const std::string_view schluessel = zeile.substr(0, trenner);
    auto wert = ReihendateiDemaskiert(zeile.substr(trenner + 2));
    if (!wert) return Fehler(nummer, "Ungültige Schreibweise mit „\\“ in „" + Zitat(zeile) + "“.");
    if (datei.Feld(schluessel))
      return Fehler(nummer, "„" + Zitat(schluessel) + "“ steht doppelt in der Datei.");
    if (schluessel == K::messwerte) {
      std::size_t n = 0;
      const auto [p, ec] = std::from_chars(wert->data(), wert->data() + wert->size(), n);
      if (ec != std::errc() || p != wert->data() + wert->size() || wert->empty())
        return Fehler(nummer, "Die Zahl der Messwerte „" + Zitat(*wert) + "“ ist keine Zahl.");
      if (n > kReihendateiWerteGrenze)
        return Fehler(nummer,
                      "Mehr als " + Zahl(kReihendateiWerteGrenze) + " Messwerte werden nicht gelesen.");
      for (const std::string_view pflicht :
           {K::einheit, K::nachkommastellen, K::hoechstlast, K::last, K::statAnzeige})
        if (!datei.Feld(pflicht))
          return Fehler(nummer, "Im Kopf der Datei fehlt „" + std::string(pflicht) + "“.");
      const std::string_view d = *datei.Feld(K::nachkommastellen);
      if (d.size() != 1 || d[0] < '0' || d[0] > '9')
        return Fehler(nachkommastellenZeile,
                      "„Nachkommastellen: " + Zitat(d) + "“ ist keine Zahl von 0 bis 9.");
      erwartet = n;
      datei.eintraege.reserve(std::min(n, std::size_t{1'000'000}));
      continue;
    }
    if (schluessel == K::nachkommastellen) nachkommastellenZeile = nummer;
    datei.kopf.emplace_back(std::string(schluessel), std::move(*wert));
  }

  if (nummer == 0) return Fehler(0, "Die Datei ist leer.");
  if (!erwartet) return Fehler(nummer, "Die Datei ist unvollständig: die Zeile „Messwerte: …“ fehlt.");
  if (datei.eintraege.size() < *erwartet)
    return Fehler(nummer, "Die Datei ist unvollständig: " + Zahl(*erwartet) + " Messwerte angegeben, " +
                              Zahl(datei.eintraege.size()) + " gefunden.");
  return datei;
}

std::string FehlerText(const Reihendateifehler& fehler) {
  if (fehler.zeile == 0) return fehler.grund;
  return "Zeile " + Zahl(fehler.zeile) + ": " + fehler.grund;
}
