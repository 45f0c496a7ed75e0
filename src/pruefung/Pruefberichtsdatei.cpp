#include "pruefung/Pruefberichtsdatei.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "dateien/Zitat.h"
#include "messreihe/Pruefkennung.h"
#include "pruefung/Pruefeinstellungen.h"

namespace {

namespace K = Berichtsschluessel;
namespace P = Pruefschluessel;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Zahl(std::size_t n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

Reihendateifehler Fehler(std::size_t zeile, std::string grund) { return {zeile, std::move(grund)}; }

std::string Angabe(std::string_view text) { return "„" + Zitat(text) + "“"; }

void Feldzeile(std::string& text, std::string_view schluessel, std::string_view wert) {
  text += schluessel;
  text += ": ";
  ReihendateiMaskiert(text, wert);
  text += '\n';
}

// The keys the writer always puts into the header: a report without one of them is damaged.
std::vector<std::string_view> Pflichtschluessel() {
  std::vector<std::string_view> schluessel;
  for (const auto& [name, feld] : PruefkennungFelder())
    if (!Nachgetragen(feld)) schluessel.push_back(name);
  schluessel.insert(schluessel.end(), {P::klasse, P::eichwert, P::pruefart, P::mindestzahl});
  return schluessel;
}

std::optional<std::size_t> Anzahl(std::string_view text) {
  std::size_t n = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return n;
}

struct Feld {
  std::string_view schluessel;
  std::string wert;
};

// The text line by line, each checked as the series file checks its lines.
class Zeilenleser {
 public:
  explicit Zeilenleser(std::string_view text) : rest_(text) {}

  bool Ende() const { return rest_.empty(); }
  std::size_t Nummer() const { return nummer_; }

  // The next line without its line feed.
  std::variant<std::string_view, Reihendateifehler> Zeile() {
    const std::size_t ende = rest_.find('\n');
    ++nummer_;
    if (ende == std::string_view::npos)
      return Fehler(nummer_,
                    "Die Datei ist unvollständig: die letzte Zeile endet nicht mit einem Zeilenende.");
    const std::string_view zeile = rest_.substr(0, ende);
    rest_.remove_prefix(ende + 1);
    if (zeile.size() > kReihendateiZeilenGrenze)
      return Fehler(nummer_, "Die Zeile ist länger als " + Zahl(kReihendateiZeilenGrenze) + " Bytes.");
    if (!GueltigesUtf8(zeile))
      return Fehler(nummer_, "Die Zeile ist kein gültiger UTF-8-Text: " + Angabe(zeile) + ".");
    return zeile;
  }

  // The next line as "Schlüssel: Wert".
  std::variant<Feld, Reihendateifehler> Feldzeile() {
    auto gelesen = Zeile();
    if (auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) return std::move(*fehler);
    const std::string_view zeile = std::get<std::string_view>(gelesen);
    const std::size_t trenner = zeile.find(": ");
    if (trenner == std::string_view::npos || trenner == 0)
      return Fehler(nummer_, "Erwartet wird „Schlüssel: Wert“, gefunden " + Angabe(zeile) + ".");
    auto wert = ReihendateiDemaskiert(zeile.substr(trenner + 2));
    if (!wert) return Fehler(nummer_, "Ungültige Schreibweise mit „\\“ in " + Angabe(zeile) + ".");
    return Feld{zeile.substr(0, trenner), std::move(*wert)};
  }

  // The next line, which must hold `schluessel`; its value.
  std::variant<std::string, Reihendateifehler> Pflichtzeile(std::string_view schluessel) {
    if (Ende())
      return Fehler(nummer_,
                    "Die Datei ist unvollständig: die Zeile „" + std::string(schluessel) + ": …“ fehlt.");
    auto gelesen = Feldzeile();
    if (auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) return std::move(*fehler);
    Feld& feld = std::get<Feld>(gelesen);
    if (feld.schluessel != schluessel)
      return Fehler(nummer_, "Erwartet wird „" + std::string(schluessel) + ": …“, gefunden " +
                                 Angabe(std::string(feld.schluessel) + ": " + feld.wert) + ".");
    return std::move(feld.wert);
  }

  // The next n lines as they stand, line feeds included; the series file checks them itself.
  std::variant<std::string_view, Reihendateifehler> Block(std::size_t n) {
    std::size_t laenge = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t ende = rest_.find('\n', laenge);
      if (ende == std::string_view::npos) {
        if (laenge < rest_.size())
          return Fehler(nummer_ + i + 1,
                        "Die Datei ist unvollständig: die letzte Zeile endet nicht mit einem Zeilenende.");
        return Fehler(nummer_ + i, "Die Datei ist unvollständig: " + Zahl(n) +
                                       " Zeilen der Messreihe angegeben, " + Zahl(i) + " gefunden.");
      }
      laenge = ende + 1;
    }
    const std::string_view block = rest_.substr(0, laenge);
    rest_.remove_prefix(laenge);
    nummer_ += n;
    return block;
  }

 private:
  std::string_view rest_;
  std::size_t nummer_ = 0;
};

std::optional<Reihendateifehler> ErsteZeilePruefen(std::string_view zeile) {
  if (!zeile.starts_with(kPruefberichtKennung))
    return Fehler(1, "Das ist keine Prüfbericht-Datei: die erste Zeile lautet " + Angabe(zeile) + ".");
  const std::string_view version = zeile.substr(kPruefberichtKennung.size());
  const std::optional<std::size_t> v = Anzahl(version);
  if (!v || *v < 1) return Fehler(1, "Die Formatversion " + Angabe(version) + " ist keine Zahl.");
  if (*v > kPruefberichtVersion)
    return Fehler(1, "Die Datei hat die Formatversion " + Zahl(*v) + "; dieses Programm liest nur Version " +
                         Zahl(kPruefberichtVersion) + ". Eine neuere Version des Programms kann sie öffnen.");
  return std::nullopt;
}

// The header up to "Prüfpunkte: N" into `kopf`; N.
std::variant<std::size_t, Reihendateifehler> KopfLesen(Zeilenleser& leser, Reihendatei& kopf) {
  while (!leser.Ende()) {
    auto gelesen = leser.Feldzeile();
    if (auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) return std::move(*fehler);
    Feld& feld = std::get<Feld>(gelesen);
    if (kopf.Feld(feld.schluessel))
      return Fehler(leser.Nummer(), Angabe(feld.schluessel) + " steht doppelt in der Datei.");
    if ((feld.schluessel == K::aussageGegenstand || feld.schluessel == K::aussageAuszuege) &&
        feld.wert != "ja" && feld.wert != "nein")
      return Fehler(leser.Nummer(), "„" + std::string(feld.schluessel) + ": " + Zitat(feld.wert) +
                                        "“ ist weder „ja“ noch „nein“.");
    if (feld.schluessel == P::pruefart && !PruefartAusWort(feld.wert))
      return Fehler(leser.Nummer(), "„" + std::string(P::pruefart) + ": " + Zitat(feld.wert) +
                                        "“ ist weder „erst“ noch „betrieb“.");
    if (feld.schluessel != K::punkte) {
      kopf.kopf.emplace_back(std::string(feld.schluessel), std::move(feld.wert));
      continue;
    }
    const std::optional<std::size_t> n = Anzahl(feld.wert);
    if (!n)
      return Fehler(leser.Nummer(), "Die Zahl der Prüfpunkte " + Angabe(feld.wert) + " ist keine Zahl.");
    if (*n > kPruefberichtPunkteGrenze)
      return Fehler(leser.Nummer(),
                    "Mehr als " + Zahl(kPruefberichtPunkteGrenze) + " Prüfpunkte werden nicht gelesen.");
    for (const std::string_view pflicht : Pflichtschluessel())
      if (!kopf.Feld(pflicht))
        return Fehler(leser.Nummer(), "Im Kopf der Datei fehlt „" + std::string(pflicht) + "“.");
    return *n;
  }
  return Fehler(leser.Nummer(),
                "Die Datei ist unvollständig: die Zeile „" + std::string(K::punkte) + ": …“ fehlt.");
}

std::variant<Pruefpunkt, Reihendateifehler> PunktLesen(Zeilenleser& leser) {
  auto bezeichnung = leser.Pflichtzeile(K::punkt);
  if (auto* fehler = std::get_if<Reihendateifehler>(&bezeichnung)) return std::move(*fehler);
  Pruefpunkt punkt{std::move(std::get<std::string>(bezeichnung)), {}};

  auto zahl = leser.Pflichtzeile(K::zeilen);
  if (auto* fehler = std::get_if<Reihendateifehler>(&zahl)) return std::move(*fehler);
  const std::optional<std::size_t> n = Anzahl(std::get<std::string>(zahl));
  if (!n)
    return Fehler(leser.Nummer(),
                  "Die Zahl der Zeilen " + Angabe(std::get<std::string>(zahl)) + " ist keine Zahl.");
  if (*n > kPruefberichtReihenzeilenGrenze)
    return Fehler(leser.Nummer(), "Mehr als " + Zahl(kPruefberichtReihenzeilenGrenze) +
                                      " Zeilen einer Messreihe werden nicht gelesen.");

  const std::size_t zeilenzeile = leser.Nummer();
  auto block = leser.Block(*n);
  if (auto* fehler = std::get_if<Reihendateifehler>(&block)) return std::move(*fehler);
  auto reihe = ReihendateiLesen(std::get<std::string_view>(block));
  if (auto* fehler = std::get_if<Reihendateifehler>(&reihe))
    // A fault of the series as a whole belongs to the line that gives its length.
    return Fehler(zeilenzeile + fehler->zeile,
                  "Prüfpunkt " + Angabe(punkt.bezeichnung) + ": " + fehler->grund);
  punkt.reihe = std::move(std::get<Reihendatei>(reihe));
  return punkt;
}

}  // namespace

bool IstPruefbericht(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text.starts_with(kPruefberichtKennung);
}

std::string PruefberichtText(const Pruefbericht& bericht) {
  std::string text(kPruefberichtKennung);
  text += Zahl(kPruefberichtVersion);
  text += '\n';
  if (!bericht.nummer.empty()) Feldzeile(text, K::nummer, bericht.nummer);
  for (const auto& [schluessel, feld] : PruefkennungFelder())
    if (!Nachgetragen(feld) || !(bericht.kennung.*feld).empty())
      Feldzeile(text, schluessel, bericht.kennung.*feld);
  const Pruefeinstellungen& e = bericht.pruefung;
  Feldzeile(text, P::klasse, e.klasse);
  Feldzeile(text, P::eichwert, e.eichwert);
  Feldzeile(text, P::pruefart, PruefartWort(e.pruefart));
  Feldzeile(text, P::mindestzahl, e.mindestzahl);
  // Written only when switched off, so that a report as before is written as before.
  if (!bericht.aussageGegenstand) Feldzeile(text, K::aussageGegenstand, "nein");
  if (!bericht.aussageAuszuege) Feldzeile(text, K::aussageAuszuege, "nein");
  // Only what is set: a report under simple acceptance stays as it always was.
  for (const auto& [schluessel, wert] : GesetzteUnsicherheitsFelder(e.unsicherheit)) Feldzeile(text, schluessel, wert);
  Feldzeile(text, K::punkte, Zahl(bericht.punkte.size()));
  for (const Pruefpunkt& punkt : bericht.punkte) {
    const std::string reihe = ReihendateiText(punkt.reihe);
    std::size_t zeilen = 0;
    for (const char c : reihe) zeilen += c == '\n';
    Feldzeile(text, K::punkt, punkt.bezeichnung);
    Feldzeile(text, K::zeilen, Zahl(zeilen));
    text += reihe;
  }
  return text;
}

std::variant<Pruefbericht, Reihendateifehler> PruefberichtLesen(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) return Fehler(0, "Die Datei ist leer.");
  Zeilenleser leser(text);
  auto erste = leser.Zeile();
  if (auto* fehler = std::get_if<Reihendateifehler>(&erste)) return std::move(*fehler);
  if (auto fehler = ErsteZeilePruefen(std::get<std::string_view>(erste))) return std::move(*fehler);

  Reihendatei kopf;
  auto anzahl = KopfLesen(leser, kopf);
  if (auto* fehler = std::get_if<Reihendateifehler>(&anzahl)) return std::move(*fehler);
  const std::size_t n = std::get<std::size_t>(anzahl);

  Pruefbericht bericht;
  bericht.kennung = PruefkennungAusKopf(kopf);
  bericht.pruefung.klasse = std::string(*kopf.Feld(P::klasse));
  bericht.pruefung.eichwert = std::string(*kopf.Feld(P::eichwert));
  bericht.pruefung.pruefart = *PruefartAusWort(*kopf.Feld(P::pruefart));
  bericht.pruefung.mindestzahl = std::string(*kopf.Feld(P::mindestzahl));
  bericht.nummer = std::string(kopf.Feld(K::nummer).value_or(""));
  bericht.aussageGegenstand = kopf.Feld(K::aussageGegenstand) != "nein";
  bericht.aussageAuszuege = kopf.Feld(K::aussageAuszuege) != "nein";
  bericht.pruefung.unsicherheit = UnsicherheitAusKopf(kopf);
  for (std::size_t i = 0; i < n; ++i) {
    if (leser.Ende())
      return Fehler(leser.Nummer(), "Die Datei ist unvollständig: " + Zahl(n) + " Prüfpunkte angegeben, " +
                                        Zahl(i) + " gefunden.");
    auto punkt = PunktLesen(leser);
    if (auto* fehler = std::get_if<Reihendateifehler>(&punkt)) return std::move(*fehler);
    bericht.punkte.push_back(std::move(std::get<Pruefpunkt>(punkt)));
  }
  if (!leser.Ende())
    return Fehler(leser.Nummer() + 1,
                  "Nach den " + Zahl(n) + " angegebenen Prüfpunkten folgen weitere Zeilen.");
  return bericht;
}
