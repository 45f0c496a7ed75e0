#include "messreihe-auswerten/Aufruf.h"

#include <cmath>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe-auswerten/Eingabe.h"
#include "pruefung/Pruefeinstellungen.h"

namespace {

// Arguments are quoted back safely: they may hold control bytes as well.
std::string InAnfuehrung(std::string_view text) { return "„" + Zitat(text, 200) + "“"; }

// The settings must read as finite numbers by the window's trimmed parse, whole text accepted; the
// sign is not checked, since the window evaluates a series against any load and any maximum capacity.
std::optional<std::string> ZahlFehler(std::string_view option, std::string_view text) {
  try {
    const ZahlAusTextErgebnis zahl = ZahlAusTextGetrimmt(text);
    if (zahl.fehlerstelle != 0) return std::string(option) + ": " + InAnfuehrung(text) + " ist keine Zahl";
    // The rule of the measured values: an infinite setting would turn every result into "Inf".
    if (std::isinf(zahl.wert)) return std::string(option) + ": " + InAnfuehrung(text) + ": unendlich groß";
    return std::nullopt;
  } catch (const EMathError& e) {
    return std::string(option) + ": " + InAnfuehrung(text) + ": " + FehlerberichtText(e.what());
  }
}

}  // namespace

std::string Kurzaufruf() {
  return "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
         "Mehr mit: messreihe-auswerten --help\n";
}

std::string Hilfetext() {
  return "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
         "       messreihe-auswerten [OPTIONEN] MESSREIHEN-DATEI\n"
         "       messreihe-auswerten [--format F] [--streng] PRUEFBERICHT-DATEI\n"
         "       messreihe-auswerten --bericht ZIEL [--pruefpunkt TEXT …] [KLASSE] MESSREIHEN-DATEI …\n"
         "       messreihe-auswerten --pruefsumme DATEI\n"
         "\n"
         "Wertet eine aufgezeichnete Messreihe des dynamischen Wägens aus, nach denselben Regeln\n"
         "wie das Fenster: jeder Messwert wird wie mit „übernehmen“ in die Messreihe übernommen,\n"
         "dann wird die ganze Reihe ausgewertet.\n"
         "\n"
         "Eingabe: ein Messwert je Zeile, so wie man ihn eintippen würde (z. B. „999.5“, „  1000.25“);\n"
         "Dezimalpunkt, kein Komma. Leere Zeilen, Zeilen aus Leerzeichen und Zeilen, die (nach\n"
         "Leerzeichen) mit „#“ beginnen, werden übersprungen.\n"
         "Zeilenenden LF oder CRLF. Ohne DATEI oder mit „-“ wird die Standardeingabe gelesen.\n"
         "Eine Messreihen-Datei des Fensters (erste Zeile „Dynamisches Wägen: Messreihe, …“) bringt\n"
         "Einstellungen und Eintragszeilen mit; dann sind --last und --hoechstlast nicht nötig, und\n"
         "angegebene Optionen ersetzen die Werte aus der Datei (die Textausgabe nennt das).\n"
         "Ein Wert, den das Fenster nicht annähme (keine Zahl oder nicht größer als 0), und eine\n"
         "Zeile über 1000 Bytes werden mit Zeilennummer gemeldet (die ersten 100, dann ihre Zahl);\n"
         "dann gibt es kein Ergebnis. UTF-16, NUL-Bytes und Zeilenenden aus CR allein werden mit\n"
         "einer Meldung abgelehnt.\n"
         "\n"
         "Optionen:\n"
         "  --last TEXT                 Last (Prüflast), z. B. 1000\n"
         "  --hoechstlast TEXT          Höhstlast des Messgeräts, z. B. 2000\n"
         "  --nachkommastellen D        Nachkomma-Stellen 0 bis 9 (Vorgabe 0)\n"
         "  --einheit TEXT              Einheit, z. B. g, kg, t (Vorgabe g; höchstens 100 Bytes)\n"
         "  --statische-anzeige TEXT    statische Anzeige für das Protokoll (Vorgabe: die Last)\n"
         "  --format text|json|csv      Form der Ausgabe (Vorgabe text)\n"
         "  --pdf DATEI                 schreibt zusätzlich das Protokoll als PDF-Datei\n"
         "                              (wie im Fenster ab zwei Messwerten); ganz oder gar\n"
         "                              nicht: eine vorhandene Datei wird erst ersetzt, wenn\n"
         "                              Protokoll und Ausgabe vollständig sind. Nie die\n"
         "                              Eingabedatei, die Standardausgabe oder ein Gerät.\n"
         "  --pruefling TEXT            Prüfling (Hersteller und Typ) für das Protokoll\n"
         "  --seriennummer TEXT         Seriennummer des Prüflings\n"
         "  --ort TEXT                  Ort der Prüfung\n"
         "  --pruefer TEXT              Prüfer\n"
         "  --pruefgewichte TEXT        Prüfgewichte (Gewichte, Klasse, Zertifikat)\n"
         "  --umgebung TEXT             Umgebung (Temperatur, Luftfeuchte)\n"
         "  --auftraggeber TEXT         Auftraggeber der Prüfung\n"
         "  --labor TEXT                Prüflaboratorium (Name, Anschrift, Akkreditierung)\n"
         "  --verfahren TEXT            angewandtes Verfahren oder Regelwerk, z. B.\n"
         "                              „Richtlinie 2014/32/EU, Anhang VIII“\n"
         "  --abweichungen TEXT         Abweichungen vom Verfahren\n"
         "  --freigabe TEXT             Name und Funktion der Person, die den Prüfbericht\n"
         "                              freigibt (unter der Unterschriftslinie)\n"
         "  --min TEXT                  Mindestlast (Min) des Messgeräts, z. B. 20 g\n"
         "  --geschwindigkeit TEXT      Betriebsgeschwindigkeit oder Bandgeschwindigkeit\n"
         "  --produkt TEXT              Produkt oder Beschreibung der Prüflast\n"
         "  --bemerkung TEXT            Bemerkung (auch mehrzeilig)\n"
         "  --klasse KLASSE             Genauigkeitsklasse für das Prüfergebnis: XI(x), XII(x),\n"
         "                              XIII(x), XIIII(x), X(1), X(2), Y(I), Y(II), Y(a) oder\n"
         "                              Y(b); (x) ist 1, 2 oder 5 × 10^k mit k ≤ 0, z. B. XIII(0.5)\n"
         "  --eichwert E                Eichwert e in der Einheit der Messreihe (mit --klasse nötig)\n"
         "  --pruefung erst|betrieb     Grenzen der Ersteichung oder in Betrieb\n"
         "                              (Verkehrsfehlergrenzen); Vorgabe erst\n"
         "  --mindestzahl N             Mindestzahl der Wägungen als weiteres Kriterium\n"
         "  --entscheidungsregel einfach|schutzband|vierstufig\n"
         "                              Entscheidungsregel (ILAC-G8:09/2019, 4.2): einfache\n"
         "                              Akzeptanz (w = 0, Vorgabe), Schutzband w = U, oder\n"
         "                              vierstufig mit Schutzband w = U (bestanden, bedingt\n"
         "                              bestanden, bedingt nicht bestanden, nicht bestanden)\n"
         "  --pruefmittel-art gewichtsstuecke|kontrollwaage|statisch\n"
         "                              wie die Last bekannt ist (Vorgabe: Gewichtsstücke mit\n"
         "                              --pruefmittel-klasse oder --pruefmittel-u)\n"
         "  --pruefmittel TEXT          Kennung des Prüfmittels (Satz, Kalibrierschein)\n"
         "  --pruefmittel-klasse K      Klasse der Gewichtsstücke nach OIML R 111: E1, E2, F1,\n"
         "                              F2, M1, M2 oder M3; u = MPE/√3 der Gewichte der Last\n"
         "  --pruefmittel-u U           erweiterte Unsicherheit der Last aus dem Kalibrierschein,\n"
         "                              in der Einheit der Messreihe\n"
         "  --pruefmittel-k K           ihr Erweiterungsfaktor (Vorgabe 2)\n"
         "  --aufloesung D              Ziffernschritt d der Anzeige (Vorgabe: eine Stelle der\n"
         "                              letzten Nachkommastelle)\n"
         "  --abdeckung 2|auto          k = 2 (Vorgabe) oder k = t(95.45 %, ν_eff) nach\n"
         "                              Welch–Satterthwaite\n"
         "  --streng                    Rückgabewert 3, wenn das Prüfergebnis nicht „bestanden“\n"
         "                              ist (nicht bestanden, bedingt bestanden oder bedingt\n"
         "                              nicht bestanden);\n"
         "                              bei einem Prüfbericht, wenn sein Gesamturteil nicht\n"
         "                              „bestanden“ ist\n"
         "\n"
         "Prüfbericht: eine Prüfbericht-Datei (erste Zeile „Dynamisches Wägen: Prüfbericht, …“,\n"
         "gleich welche Endung) wird ausgewertet: jeder Prüfpunkt mit Last, Zahl der Wägungen,\n"
         "Kriterien und Prüfergebnis, dann das Gesamturteil mit Gründen und die Prüfsumme der\n"
         "Datei. Sie bringt alle Einstellungen mit; Optionen einer Messreihe gelten dafür nicht.\n"
         "  --bericht ZIEL              macht aus den Messreihen-Dateien einen Prüfbericht, speichert\n"
         "                              ihn ganz oder gar nicht als ZIEL und wertet ihn aus;\n"
         "                              Kennung und Klasse aus der ersten Messreihe (die\n"
         "                              Klassen-Optionen ersetzen sie); eine Messreihe einer\n"
         "                              anderen Seriennummer oder eines anderen Prüflings wird\n"
         "                              abgelehnt, dann wird nichts geschrieben\n"
         "  --pruefpunkt TEXT           Bezeichnung des Prüfpunkts, je Messreihe einmal in ihrer\n"
         "                              Reihenfolge (Vorgabe: der Dateiname ohne Endung)\n"
         "  --berichtsnummer TEXT       Nummer des Prüfberichts, steht auf jeder Seite\n"
         "  --ohne-aussage-gegenstand   der Bericht ohne „Die Ergebnisse beziehen sich\n"
         "                              ausschließlich auf den geprüften Gegenstand.“\n"
         "  --ohne-aussage-auszuege     der Bericht ohne „Ohne schriftliche Genehmigung des\n"
         "                              Prüflaboratoriums darf der Bericht nicht auszugsweise\n"
         "                              vervielfältigt werden.“\n"
         "  --pruefsumme DATEI          gibt die Prüfsumme der Datei aus: die ersten 16 Hex-Ziffern\n"
         "                              ihres SHA-256\n"
         "  --help                      diese Hilfe\n"
         "  --version                   Versionsnummer\n"
         "\n"
         "Rückgabewerte:\n"
         "  0  ausgewertet\n"
         "  1  falscher Aufruf, Datei nicht lesbar, fehlerhafte Zeile, keine Messwerte oder\n"
         "     Schreibfehler (auch des Protokolls): kein Ergebnis auf der Standardausgabe\n"
         "  2  Rechenfehler in der Auswertung (z. B. Höhstlast 0): die Teilergebnisse werden\n"
         "     ausgegeben, die Fehlermeldung steht auf der Standardfehlerausgabe, kein Protokoll\n"
         "  3  mit --streng: ausgewertet, aber das Prüfergebnis ist nicht „bestanden“\n"
         "     (ohne --streng ändert das Prüfergebnis den Rückgabewert nie); bei einem\n"
         "     Prüfbericht: sein Gesamturteil ist „nicht bestanden“ oder „keine Prüfung“\n";
}

std::optional<std::string> BerichtsoptionFehler(const Aufruf& aufruf, bool neuerBericht) {
  const std::string grund = neuerBericht ? " gilt nicht mit --bericht (jede Messreihe bringt ihre Einstellungen mit)"
                                         : " gilt nicht für einen Prüfbericht (er bringt seine Einstellungen mit)";
  const std::pair<bool, const char*> einzelreihe[] = {
      {aufruf.lastGegeben, "--last"},
      {aufruf.hoechstlastGegeben, "--hoechstlast"},
      {aufruf.nachkommastellenGegeben, "--nachkommastellen"},
      {aufruf.einheitGegeben, "--einheit"},
      {aufruf.statischeAnzeigeText.has_value(), "--statische-anzeige"}};
  for (const auto& [gegeben, option] : einzelreihe)
    if (gegeben) return option + grund;
  for (const std::optional<std::string>& feld : aufruf.kennung)
    if (feld) return "die Angaben zur Prüfung (--pruefling, --seriennummer, …)" + grund;
  if (!neuerBericht) {
    const std::pair<bool, const char*> klasse[] = {{aufruf.klasse.has_value(), "--klasse"},
                                                   {aufruf.eichwert.has_value(), "--eichwert"},
                                                   {aufruf.pruefart.has_value(), "--pruefung"},
                                                   {aufruf.mindestzahl.has_value(), "--mindestzahl"}};
    for (const auto& [gegeben, option] : klasse)
      if (gegeben) return option + grund;
    for (std::size_t i = 0; i < aufruf.unsicherheit.size(); ++i)
      if (aufruf.unsicherheit[i]) return UnsicherheitsOptionen()[i] + grund;
  }
  return std::nullopt;
}

const std::array<const char*, 8>& UnsicherheitsOptionen() {
  static const std::array<const char*, 8> optionen{
      "--entscheidungsregel", "--pruefmittel-art", "--pruefmittel", "--pruefmittel-klasse",
      "--pruefmittel-u",      "--pruefmittel-k",   "--aufloesung",  "--abdeckung"};
  return optionen;
}

std::optional<std::string> FehlendeEinstellung(const Aufruf& aufruf) {
  if (!aufruf.lastGegeben) return "--last fehlt";
  if (!aufruf.hoechstlastGegeben) return "--hoechstlast fehlt";
  return std::nullopt;
}

AufrufErgebnis AufrufLesen(const std::vector<std::string>& argumente) {
  constexpr std::string_view kPruefsumme = "--pruefsumme";
  if (!argumente.empty() && argumente[0] == kPruefsumme) {
    if (argumente.size() != 2) return Aufruffehler{"--pruefsumme braucht genau eine Datei und steht allein"};
    return PruefsummeGewuenscht{argumente[1]};
  }
  Aufruf aufruf;
  std::optional<std::string> last, hoechstlast, nachkommastellen, einheit, statischeAnzeige, format, pdf;
  std::vector<std::string> dateien;
  bool nurNochDateien = false;

  struct Option {
    std::string_view name;
    std::optional<std::string>* ziel;
  };
  const Option optionen[] = {
      {"--pruefling", &aufruf.kennung[0]},
      {"--seriennummer", &aufruf.kennung[1]},
      {"--ort", &aufruf.kennung[2]},
      {"--pruefer", &aufruf.kennung[3]},
      {"--pruefgewichte", &aufruf.kennung[4]},
      {"--umgebung", &aufruf.kennung[5]},
      {"--auftraggeber", &aufruf.kennung[6]},
      {"--labor", &aufruf.kennung[7]},
      {"--verfahren", &aufruf.kennung[8]},
      {"--abweichungen", &aufruf.kennung[9]},
      {"--freigabe", &aufruf.kennung[10]},
      {"--min", &aufruf.kennung[11]},
      {"--geschwindigkeit", &aufruf.kennung[12]},
      {"--produkt", &aufruf.kennung[13]},
      {"--bemerkung", &aufruf.kennung[14]},
      {"--last", &last},
      {"--hoechstlast", &hoechstlast},
      {"--nachkommastellen", &nachkommastellen},
      {"--einheit", &einheit},
      {"--statische-anzeige", &statischeAnzeige},
      {"--format", &format},
      {"--pdf", &pdf},
      {"--klasse", &aufruf.klasse},
      {"--eichwert", &aufruf.eichwert},
      {"--pruefung", &aufruf.pruefart},
      {"--mindestzahl", &aufruf.mindestzahl},
      {"--bericht", &aufruf.berichtZiel},
      {"--berichtsnummer", &aufruf.berichtsnummer},
      {UnsicherheitsOptionen()[0], &aufruf.unsicherheit[0]},
      {UnsicherheitsOptionen()[1], &aufruf.unsicherheit[1]},
      {UnsicherheitsOptionen()[2], &aufruf.unsicherheit[2]},
      {UnsicherheitsOptionen()[3], &aufruf.unsicherheit[3]},
      {UnsicherheitsOptionen()[4], &aufruf.unsicherheit[4]},
      {UnsicherheitsOptionen()[5], &aufruf.unsicherheit[5]},
      {UnsicherheitsOptionen()[6], &aufruf.unsicherheit[6]},
      {UnsicherheitsOptionen()[7], &aufruf.unsicherheit[7]},
  };

  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    if (nurNochDateien || arg == "-" || !arg.starts_with("-")) {
      dateien.push_back(arg);
      continue;
    }
    if (arg == "--") {
      nurNochDateien = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return HilfeGewuenscht{};
    if (arg == "--version") return VersionGewuenscht{};
    if (arg == "--ohne-aussage-gegenstand" || arg == "--ohne-aussage-auszuege") {
      (arg == "--ohne-aussage-gegenstand" ? aufruf.ohneAussageGegenstand : aufruf.ohneAussageAuszuege) = true;
      continue;
    }
    if (arg == "--streng") {
      aufruf.streng = true;
      continue;
    }

    const auto gleich = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, gleich);
    if (name == kPruefsumme) return Aufruffehler{"--pruefsumme steht allein: messreihe-auswerten --pruefsumme DATEI"};
    // One caption for each series of a report, in order: the only option given more than once.
    if (name == "--pruefpunkt") {
      if (gleich != std::string::npos)
        aufruf.pruefpunkte.push_back(arg.substr(gleich + 1));
      else if (i + 1 < argumente.size())
        aufruf.pruefpunkte.push_back(argumente[++i]);
      else
        return Aufruffehler{"--pruefpunkt braucht einen Wert"};
      continue;
    }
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

  if (last) {
    if (auto fehler = ZahlFehler("--last", *last)) return Aufruffehler{*fehler};
    aufruf.lastText = *last;
    aufruf.lastGegeben = true;
  }
  if (hoechstlast) {
    if (auto fehler = ZahlFehler("--hoechstlast", *hoechstlast)) return Aufruffehler{*fehler};
    aufruf.hoechstlastText = *hoechstlast;
    aufruf.hoechstlastGegeben = true;
  }

  if (nachkommastellen) {
    // The window's up-down goes from 0 to 9.
    const std::string& d = *nachkommastellen;
    if (d.size() != 1 || d[0] < '0' || d[0] > '9')
      return Aufruffehler{"--nachkommastellen: " + InAnfuehrung(d) + " ist keine Zahl von 0 bis 9"};
    aufruf.nachkommastellen = d[0] - '0';
    aufruf.nachkommastellenGegeben = true;
  }
  if (einheit) {
    // Every text the program writes is UTF-8; a unit in another encoding would spoil JSON and the PDF.
    if (!GueltigesUtf8(*einheit)) return Aufruffehler{"--einheit: der Text ist kein gültiges UTF-8"};
    // The unit stands twice in every entry line kept in memory.
    if (einheit->size() > kEinheitGrenze)
      return Aufruffehler{"--einheit: länger als " + NummerAlsText(kEinheitGrenze) + " Bytes"};
    aufruf.einheit = *einheit;
    aufruf.einheitGegeben = true;
  }
  for (const std::optional<std::string>& feld : aufruf.kennung) {
    if (feld && (!GueltigesUtf8(*feld) || feld->size() > kKennungGrenze))
      return Aufruffehler{"die Angaben zur Prüfung müssen gültiges UTF-8 und höchstens " +
                          NummerAlsText(kKennungGrenze) + " Bytes lang sein"};
  }
  for (std::size_t i = 0; i < aufruf.unsicherheit.size(); ++i) {
    const std::optional<std::string>& feld = aufruf.unsicherheit[i];
    if (feld && (!GueltigesUtf8(*feld) || feld->size() > kKennungGrenze))
      return Aufruffehler{std::string(UnsicherheitsOptionen()[i]) +
                          ": der Text muss gültiges UTF-8 und höchstens " + NummerAlsText(kKennungGrenze) +
                          " Bytes lang sein"};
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
  if (aufruf.pruefart && !PruefartAusWort(*aufruf.pruefart))
    return Aufruffehler{"--pruefung: " + InAnfuehrung(*aufruf.pruefart) + " ist weder erst noch betrieb"};
  if ((aufruf.ohneAussageGegenstand || aufruf.ohneAussageAuszuege) && !aufruf.berichtZiel)
    return Aufruffehler{"--ohne-aussage-… gilt nur mit --bericht"};
  if (aufruf.berichtsnummer && !aufruf.berichtZiel) return Aufruffehler{"--berichtsnummer gilt nur mit --bericht"};
  if (aufruf.berichtsnummer && (!GueltigesUtf8(*aufruf.berichtsnummer) || aufruf.berichtsnummer->size() > kKennungGrenze))
    return Aufruffehler{"--berichtsnummer: die Nummer muss gültiges UTF-8 und höchstens " +
                        NummerAlsText(kKennungGrenze) + " Bytes lang sein"};
  if (aufruf.berichtZiel) {
    if (aufruf.berichtZiel->empty()) return Aufruffehler{"--bericht: der Dateiname ist leer"};
    if (dateien.empty()) return Aufruffehler{"--bericht braucht mindestens eine Messreihen-Datei"};
    if (!aufruf.pruefpunkte.empty() && aufruf.pruefpunkte.size() != dateien.size())
      return Aufruffehler{"--pruefpunkt ist " + NummerAlsText(aufruf.pruefpunkte.size()) + "-mal angegeben, für " +
                          NummerAlsText(dateien.size()) + " Messreihen"};
    for (const std::string& text : aufruf.pruefpunkte)
      if (!GueltigesUtf8(text) || text.size() > kKennungGrenze)
        return Aufruffehler{"--pruefpunkt: die Bezeichnung muss gültiges UTF-8 und höchstens " +
                            NummerAlsText(kKennungGrenze) + " Bytes lang sein"};
    aufruf.weitereReihen.assign(dateien.begin() + 1, dateien.end());
  } else {
    if (!aufruf.pruefpunkte.empty()) return Aufruffehler{"--pruefpunkt gilt nur mit --bericht"};
    if (dateien.size() > 1)
      return Aufruffehler{"mehr als eine Eingabedatei: " + InAnfuehrung(dateien[0]) + " und " +
                          InAnfuehrung(dateien[1])};
  }
  if (!dateien.empty()) aufruf.eingabe = dateien[0];
  return aufruf;
}
