#include "messreihe-auswerten/Aufruf.h"

#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

std::string InAnfuehrung(std::string_view text) { return "„" + std::string(text) + "“"; }

// The settings must read as numbers by the window's trimmed parse, whole text accepted; the sign is
// not checked, since the window evaluates a series against any load and any maximum capacity.
std::optional<std::string> ZahlFehler(std::string_view option, std::string_view text) {
  try {
    if (ZahlAusTextGetrimmt(text).fehlerstelle == 0) return std::nullopt;
    return std::string(option) + ": " + InAnfuehrung(text) + " ist keine Zahl";
  } catch (const EMathError& e) {
    return std::string(option) + ": " + InAnfuehrung(text) + ": " + FehlerberichtText(e.what());
  }
}

// Every text the program writes is UTF-8; a unit in another encoding would spoil JSON and the PDF.
bool GueltigesUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t folgebytes = 0;
    std::uint32_t zeichen = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      folgebytes = 1, zeichen = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folgebytes = 2, zeichen = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folgebytes = 3, zeichen = b & 0x07;
    } else {
      return false;
    }
    if (i + folgebytes >= text.size()) return false;
    for (std::size_t k = 1; k <= folgebytes; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      zeichen = (zeichen << 6) | (f & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if ((folgebytes == 2 && zeichen < 0x800) || (folgebytes == 3 && zeichen < 0x10000) ||
        (zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen > 0x10FFFF)
      return false;
    i += folgebytes + 1;
  }
  return true;
}

}  // namespace

std::string Kurzaufruf() {
  return "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
         "Mehr mit: messreihe-auswerten --help\n";
}

std::string Hilfetext() {
  return "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
         "\n"
         "Wertet eine aufgezeichnete Messreihe des dynamischen Wägens aus, nach denselben Regeln\n"
         "wie das Fenster: jeder Messwert wird wie mit „übernehmen“ in die Messreihe übernommen,\n"
         "dann wird die ganze Reihe ausgewertet.\n"
         "\n"
         "Eingabe: ein Messwert je Zeile, so wie man ihn eintippen würde (z. B. „999.5“, „  1000.25“);\n"
         "Dezimalpunkt, kein Komma. Leere Zeilen, Zeilen aus Leerzeichen und Zeilen, die (nach\n"
         "Leerzeichen) mit „#“ beginnen, werden übersprungen.\n"
         "Zeilenenden LF oder CRLF. Ohne DATEI oder mit „-“ wird die Standardeingabe gelesen.\n"
         "Ein Wert, den das Fenster nicht annähme (keine Zahl oder nicht größer als 0), wird mit\n"
         "Zeilennummer gemeldet; dann gibt es kein Ergebnis.\n"
         "\n"
         "Optionen:\n"
         "  --last TEXT                 Last (Prüflast), z. B. 1000\n"
         "  --hoechstlast TEXT          Höhstlast des Messgeräts, z. B. 2000\n"
         "  --nachkommastellen D        Nachkomma-Stellen 0 bis 9 (Vorgabe 0)\n"
         "  --einheit TEXT              Einheit, z. B. g, kg, t (Vorgabe g)\n"
         "  --statische-anzeige TEXT    statische Anzeige für das Protokoll (Vorgabe: die Last)\n"
         "  --format text|json|csv      Form der Ausgabe (Vorgabe text)\n"
         "  --pdf DATEI                 schreibt zusätzlich das Protokoll als PDF-Datei\n"
         "                              (wie im Fenster ab zwei Messwerten)\n"
         "  --help                      diese Hilfe\n"
         "  --version                   Versionsnummer\n"
         "\n"
         "Rückgabewerte:\n"
         "  0  ausgewertet\n"
         "  1  falscher Aufruf, Datei nicht lesbar, fehlerhafte Zeile, keine Messwerte oder\n"
         "     Schreibfehler (auch des Protokolls): kein Ergebnis auf der Standardausgabe\n"
         "  2  Rechenfehler in der Auswertung (z. B. Höhstlast 0): die Teilergebnisse werden\n"
         "     ausgegeben, die Fehlermeldung steht auf der Standardfehlerausgabe, kein Protokoll\n";
}

AufrufErgebnis AufrufLesen(const std::vector<std::string>& argumente) {
  Aufruf aufruf;
  std::optional<std::string> last, hoechstlast, nachkommastellen, einheit, statischeAnzeige, format, pdf;
  std::optional<std::string> datei;
  bool nurNochDateien = false;

  struct Option {
    std::string_view name;
    std::optional<std::string>* ziel;
  };
  const Option optionen[] = {
      {"--last", &last},
      {"--hoechstlast", &hoechstlast},
      {"--nachkommastellen", &nachkommastellen},
      {"--einheit", &einheit},
      {"--statische-anzeige", &statischeAnzeige},
      {"--format", &format},
      {"--pdf", &pdf},
  };

  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    if (nurNochDateien || arg == "-" || !arg.starts_with("-")) {
      if (datei)
        return Aufruffehler{"mehr als eine Eingabedatei: " + InAnfuehrung(*datei) + " und " +
                            InAnfuehrung(arg)};
      datei = arg;
      continue;
    }
    if (arg == "--") {
      nurNochDateien = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return HilfeGewuenscht{};
    if (arg == "--version") return VersionGewuenscht{};

    const auto gleich = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, gleich);
    const Option* option = nullptr;
    for (const Option& o : optionen)
      if (o.name == name) option = &o;
    if (option == nullptr) return Aufruffehler{"unbekannte Option " + InAnfuehrung(name)};
    if (*option->ziel) return Aufruffehler{std::string(name) + " ist mehrfach angegeben"};
    if (gleich != std::string::npos) {
      *option->ziel = arg.substr(gleich + 1);
    } else if (i + 1 < argumente.size()) {
      *option->ziel = argumente[++i];  // may begin with "-": a negative number is a value too
    } else {
      return Aufruffehler{std::string(name) + " braucht einen Wert"};
    }
  }

  if (!last) return Aufruffehler{"--last fehlt"};
  if (!hoechstlast) return Aufruffehler{"--hoechstlast fehlt"};
  if (auto fehler = ZahlFehler("--last", *last)) return Aufruffehler{*fehler};
  if (auto fehler = ZahlFehler("--hoechstlast", *hoechstlast)) return Aufruffehler{*fehler};
  aufruf.lastText = *last;
  aufruf.hoechstlastText = *hoechstlast;

  if (nachkommastellen) {
    // The window's up-down goes from 0 to 9.
    const std::string& d = *nachkommastellen;
    if (d.size() != 1 || d[0] < '0' || d[0] > '9')
      return Aufruffehler{"--nachkommastellen: " + InAnfuehrung(d) + " ist keine Zahl von 0 bis 9"};
    aufruf.nachkommastellen = d[0] - '0';
  }
  if (einheit) {
    if (!GueltigesUtf8(*einheit)) return Aufruffehler{"--einheit: der Text ist kein gültiges UTF-8"};
    aufruf.einheit = *einheit;
  }
  if (statischeAnzeige) {
    if (auto fehler = ZahlFehler("--statische-anzeige", *statischeAnzeige)) return Aufruffehler{*fehler};
    aufruf.statischeAnzeigeText = *statischeAnzeige;
  }
  if (format) {
    if (*format == "text") {
      aufruf.format = Ausgabeformat::text;
    } else if (*format == "json") {
      aufruf.format = Ausgabeformat::json;
    } else if (*format == "csv") {
      aufruf.format = Ausgabeformat::csv;
    } else {
      return Aufruffehler{"--format: " + InAnfuehrung(*format) +
                          " ist keine Ausgabeform (text, json oder csv)"};
    }
  }
  if (pdf) {
    if (pdf->empty()) return Aufruffehler{"--pdf: der Dateiname ist leer"};
    aufruf.pdfDatei = *pdf;
  }
  if (datei) aufruf.eingabe = *datei;
  return aufruf;
}
