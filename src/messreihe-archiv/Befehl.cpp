#include "messreihe-archiv/Befehl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "archiv/Archivdatum.h"
#include "dateien/Zitat.h"

namespace {

std::optional<Listenformat> Format(const std::string& wort, bool mitText) {
  if (wort == "json") return Listenformat::json;
  if (wort == "csv") return Listenformat::csv;
  if (wort == "text" && mitText) return Listenformat::text;
  return std::nullopt;
}

// Arguments are quoted back safely: they may hold control bytes as well.
std::string InAnfuehrung(std::string_view text) { return "„" + Zitat(text, 200) + "“"; }

// The arguments after the command: the options it knows, each once with a value ("--name WERT" or
// "--name=WERT"), and the other arguments; after "--" every argument is one of the others.
struct Zerlegt {
  std::vector<std::pair<std::string, std::string>> optionen;
  std::vector<std::string> uebrige;
  std::optional<Aufruffehler> fehler;
};

Zerlegt Zerlegen(const std::vector<std::string>& a, std::initializer_list<std::string_view> bekannt) {
  const std::string& befehl = a[0];
  Zerlegt z;
  const auto fehler = [&](std::string meldung) {
    z.fehler = Aufruffehler{befehl + ": " + std::move(meldung), befehl};
    return z;
  };
  bool nurNochArgumente = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (nurNochArgumente || arg == "-" || !arg.starts_with("-")) {
      z.uebrige.push_back(arg);
      continue;
    }
    if (arg == "--") {
      nurNochArgumente = true;
      continue;
    }
    const std::size_t gleich = arg.find('=');
    const std::string name = arg.substr(0, gleich);
    if (std::find(bekannt.begin(), bekannt.end(), name) == bekannt.end())
      return fehler("unbekannte Option " + InAnfuehrung(name));
    for (const auto& [schon, wert] : z.optionen)
      if (schon == name) return fehler(name + " ist mehrfach angegeben");
    if (gleich != std::string::npos)
      z.optionen.emplace_back(name, arg.substr(gleich + 1));
    else if (i + 1 < a.size())
      z.optionen.emplace_back(name, a[++i]);
    else
      return fehler(name + " braucht einen Wert");
  }
  return z;
}

Aufruffehler Ueberzaehlig(const std::string& befehl, const std::string& argument) {
  return {befehl + ": überzähliges Argument " + InAnfuehrung(argument), befehl};
}

Befehl ListeLesen(const std::vector<std::string>& a) {
  const Zerlegt z = Zerlegen(
      a, {"--seriennummer", "--pruefling", "--pruefer", "--ort", "--von", "--bis", "--ergebnis", "--format"});
  if (z.fehler) return *z.fehler;
  if (!z.uebrige.empty()) return Ueberzaehlig(a[0], z.uebrige[0]);
  Liste liste;
  for (const auto& [name, wert] : z.optionen) {
    if (name == "--seriennummer")
      liste.suche.seriennummer = wert;
    else if (name == "--pruefling")
      liste.suche.pruefling = wert;
    else if (name == "--pruefer")
      liste.suche.pruefer = wert;
    else if (name == "--ort")
      liste.suche.ort = wert;
    else if (name == "--von" || name == "--bis") {
      const auto tag = TagAusEingabe(wert);
      if (!tag)
        return Aufruffehler{name + ": „" + Zitat(wert) + "“ ist kein Datum (TT.MM.JJJJ oder JJJJ-MM-TT).",
                            a[0]};
      (name == "--von" ? liste.suche.von : liste.suche.bis) = *tag;
    } else if (name == "--ergebnis") {
      if (wert != "bestanden" && wert != "nicht")
        return Aufruffehler{"--ergebnis: „" + Zitat(wert) + "“; erlaubt sind bestanden und nicht.", a[0]};
      liste.suche.bestanden = wert == "bestanden";
    } else {
      const auto format = Format(wert, true);
      if (!format)
        return Aufruffehler{"--format: „" + Zitat(wert) + "“; erlaubt sind text, json und csv.", a[0]};
      liste.format = *format;
    }
  }
  liste.suche.mitKennzahlen = liste.format == Listenformat::json;
  return liste;
}

Befehl VerlaufLesen(const std::vector<std::string>& a) {
  const Zerlegt z = Zerlegen(a, {"--seriennummer", "--format"});
  if (z.fehler) return *z.fehler;
  if (!z.uebrige.empty()) return Ueberzaehlig(a[0], z.uebrige[0]);
  VerlaufZeigen verlauf;
  bool seriennummer = false;
  for (const auto& [name, wert] : z.optionen) {
    if (name == "--seriennummer") {
      verlauf.seriennummer = wert;
      seriennummer = true;
    } else {
      const auto format = Format(wert, false);
      if (!format) return Aufruffehler{"--format: „" + Zitat(wert) + "“; erlaubt sind csv und json.", a[0]};
      verlauf.format = *format;
    }
  }
  if (!seriennummer) return Aufruffehler{"verlauf braucht --seriennummer.", a[0]};
  return verlauf;
}

Befehl AblegenLesen(const std::vector<std::string>& a) {
  const Zerlegt z = Zerlegen(a, {"--aus", "--trenner"});
  if (z.fehler) return *z.fehler;
  Ablegen ablegen{z.uebrige};
  bool trenner = false;
  for (const auto& [name, wert] : z.optionen) {
    if (name == "--aus") {
      if (wert.empty()) return Aufruffehler{"--aus braucht eine Datei oder - für die Standardeingabe.", a[0]};
      ablegen.aus = wert;
    } else if (wert == "zeile" || wert == "nul") {
      ablegen.trenner = wert == "nul" ? '\0' : '\n';
      trenner = true;
    } else {
      return Aufruffehler{"--trenner: „" + Zitat(wert) + "“; erlaubt sind zeile und nul.", a[0]};
    }
  }
  if (trenner && ablegen.aus.empty()) return Aufruffehler{"--trenner gilt nur mit --aus.", a[0]};
  if (ablegen.dateien.empty() && ablegen.aus.empty())
    return Aufruffehler{"ablegen braucht mindestens eine Datei.", a[0]};
  return ablegen;
}

Befehl HoleLesen(const std::vector<std::string>& a) {
  const Zerlegt z = Zerlegen(a, {});
  if (z.fehler) return *z.fehler;
  if (z.uebrige.size() > 1) return Ueberzaehlig(a[0], z.uebrige[1]);
  Hole hole;
  const std::string text = z.uebrige.empty() ? std::string() : z.uebrige[0];
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), hole.id);
  if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || hole.id <= 0)
    return Aufruffehler{"hole braucht genau eine Nummer eines Datensatzes (die id aus liste).", a[0]};
  return hole;
}

// The commands, as the help names them: the call after the program's name, what the command does, and
// the options of its own help. Lines after the first are indented where they are shown.
struct Befehlstext {
  std::string_view name;
  std::string_view aufruf;
  std::string_view beschreibung;
  std::string_view angaben;
};

constexpr Befehlstext kBefehle[] = {
    {"ablegen", "ablegen [--aus LISTE [--trenner zeile|nul]] DATEI|ORDNER …",
     "legt Messreihen- und Prüfberichtsdateien ab, aus einem Ordner jede\n"
     "*.messreihe und *.pruefbericht darunter. Ist das Archiv nicht\n"
     "erreichbar, wartet der Datensatz in der Warteschlange und wird beim\n"
     "nächsten Ablegen (auch aus dem Fenster) nachgeholt.\n",
     "  --aus LISTE                 die Pfade auch aus dieser Datei, - für die Standardeingabe\n"
     "  --trenner zeile|nul         zwischen den Pfaden der Liste (Vorgabe zeile)\n"},
    {"liste",
     "liste [--seriennummer S] [--pruefling P] [--pruefer P] [--ort O]\n"
     "[--von DATUM] [--bis DATUM] [--ergebnis bestanden|nicht]\n"
     "[--format text|json|csv]",
     "die Datensätze, die neueste Änderung zuerst; --seriennummer sucht nach\n"
     "dem Anfang, --pruefling, --pruefer und --ort nach einem Teil des Textes\n"
     "(Groß- und Kleinschreibung zählt); DATUM als TT.MM.JJJJ oder JJJJ-MM-TT,\n"
     "der Tag der letzten Änderung, beide Tage eingeschlossen. json gibt eine\n"
     "Liste der Datensätze mit ihrer id und den Kennzahlen jeder Messreihe.\n",
     "  --seriennummer S            Anfang der Seriennummer\n"
     "  --pruefling TEXT            ein Teil des Prüflings\n"
     "  --pruefer TEXT              ein Teil des Namens des Prüfers\n"
     "  --ort TEXT                  ein Teil des Orts\n"
     "  --von DATUM                 letzte Änderung an diesem Tag oder später\n"
     "  --bis DATUM                 letzte Änderung an diesem Tag oder früher\n"
     "  --ergebnis bestanden|nicht  nur bestandene oder nur nicht bestandene\n"
     "  --format text|json|csv      Form der Ausgabe (Vorgabe text)\n"},
    {"hole", "hole ID > DATEI",
     "schreibt die Bytes des Datensatzes unverändert auf die Standardausgabe;\n"
     "Bytes, die nicht mehr zu ihrer SHA-256 passen, nie.\n",
     ""},
    {"verlauf", "verlauf --seriennummer S [--format csv|json]",
     "Abweichung des Mittelwerts und Standardabweichung s je Prüflast über\n"
     "die Zeit, für genau diese Seriennummer, mit den Grenzen (Vorgabe csv).\n",
     "  --seriennummer S            genau diese Seriennummer\n"
     "  --format csv|json           Form der Ausgabe (Vorgabe csv)\n"},
    {"pruefen", "pruefen",
     "liest jeden Datensatz, rechnet seine Suchfelder und Kennzahlen aus den\n"
     "Bytes und die Kette nach, nennt jeden veränderten, eingefügten oder\n"
     "entfernten Datensatz mit Nummer und zeigt den Kopf der Kette.\n",
     ""},
    {"warteschlange", "warteschlange", "zeigt, was auf das Ablegen wartet.\n", ""},
};

const Befehlstext* BefehlstextZu(std::string_view name) {
  for (const Befehlstext& b : kBefehle)
    if (b.name == name) return &b;
  return nullptr;
}

bool IstHilfe(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

Befehl BefehlLesen(const std::vector<std::string>& a) {
  if (a.empty()) return Aufruffehler{"Es fehlt der Befehl (ablegen, liste, hole, verlauf, pruefen, warteschlange)."};
  const std::string& befehl = a[0];
  if (IstHilfe(befehl)) return HilfeGewuenscht{};
  if (befehl == "--version") return VersionGewuenscht{};
  if (befehl.starts_with("-"))
    return Aufruffehler{"unbekannte Option " + InAnfuehrung(befehl.substr(0, befehl.find('=')))};
  if (!BefehlstextZu(befehl)) return Aufruffehler{"unbekannter Befehl " + InAnfuehrung(befehl)};
  // As in the other programs, --help and --version count wherever they stand before "--".
  for (std::size_t i = 1; i < a.size() && a[i] != "--"; ++i) {
    if (IstHilfe(a[i])) return HilfeGewuenscht{befehl};
    if (a[i] == "--version") return VersionGewuenscht{};
  }
  if (befehl == "liste") return ListeLesen(a);
  if (befehl == "verlauf") return VerlaufLesen(a);
  if (befehl == "hole") return HoleLesen(a);
  if (befehl == "ablegen") return AblegenLesen(a);
  const Zerlegt z = Zerlegen(a, {});
  if (z.fehler) return *z.fehler;
  if (!z.uebrige.empty()) return Ueberzaehlig(befehl, z.uebrige[0]);
  if (befehl == "pruefen") return Pruefen{};
  return WarteschlangeZeigen{};
}

namespace {

// Every line after the first indented by `breite`.
std::string Eingerueckt(std::string_view text, std::size_t breite) {
  std::string ergebnis;
  for (std::size_t i = 0; i < text.size(); ++i) {
    ergebnis += text[i];
    if (text[i] == '\n' && i + 1 < text.size()) ergebnis.append(breite, ' ');
  }
  return ergebnis;
}

}  // namespace

std::string Hilfetext(const std::string& befehl) {
  if (const Befehlstext* b = BefehlstextZu(befehl)) {
    // The description as a sentence of its own.
    std::string beschreibung(b->beschreibung);
    beschreibung[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(beschreibung[0])));
    std::string text = "Aufruf: messreihe-archiv " + Eingerueckt(b->aufruf, 31) + "\n\n" + beschreibung;
    if (!b->angaben.empty()) text += "\nAngaben:\n" + std::string(b->angaben);
    return text + "\nMehr mit: messreihe-archiv --help\n";
  }
  std::string text = "Aufruf: ";
  for (const Befehlstext& b : kBefehle)
    text += (&b == kBefehle ? "messreihe-archiv " : "       messreihe-archiv ") + Eingerueckt(b.aufruf, 30) +
            "\n";
  text +=
      "       messreihe-archiv BEFEHL --help\n"
      "\n"
      "Das Archiv der Prüfaufzeichnungen: gespeicherte Messreihen und Prüfberichte, Byte für Byte\n"
      "aufbewahrt und nach dem Prüfling wiederzufinden. Ein Datensatz wird nie verändert oder\n"
      "gelöscht; eine geänderte Datei kommt als neue Fassung neben die alte, dieselben Bytes\n"
      "ein zweites Mal fügen nichts hinzu.\n"
      "\n"
      "Befehle:\n";
  for (const Befehlstext& b : kBefehle) {
    const std::string name = "  " + std::string(b.name);
    text += name + std::string(20 - name.size(), ' ') + Eingerueckt(b.beschreibung, 20);
  }
  return text +
         "\n"
         "Angaben von liste und verlauf:\n"
         "  --seriennummer S            Anfang der Seriennummer (verlauf: genau diese)\n"
         "  --pruefling TEXT            ein Teil des Prüflings\n"
         "  --pruefer TEXT              ein Teil des Namens des Prüfers\n"
         "  --ort TEXT                  ein Teil des Orts\n"
         "  --von DATUM                 letzte Änderung an diesem Tag oder später\n"
         "  --bis DATUM                 letzte Änderung an diesem Tag oder früher\n"
         "  --ergebnis bestanden|nicht  nur bestandene oder nur nicht bestandene\n"
         "  --format text|json|csv      Form der Ausgabe (verlauf: csv oder json)\n"
         "\n"
         "Angaben von ablegen:\n"
         "  --aus LISTE                 die Pfade auch aus dieser Datei, - für die Standardeingabe\n"
         "  --trenner zeile|nul         zwischen den Pfaden der Liste (Vorgabe zeile)\n"
         "Eine Angabe auch als --name=WERT; nach „--“ ist jedes Argument eine Datei.\n"
         "\n"
         "Optionen:\n"
         "  --help                      diese Hilfe; nach einem Befehl die Hilfe des Befehls\n"
         "  --version                   Versionsnummer\n"
         "\n"
         "Das Archiv: die Umgebungsvariable DYNAMISCH_ARCHIV, sonst die im Fenster gewählte\n"
         "(gemerkt in ~/.config/dynamisches-waegen/archiv), sonst die SQLite-Datei\n"
         "~/.local/share/dynamisches-waegen/archiv.sqlite. Eine Angabe, die mit postgresql://\n"
         "beginnt oder „=“ enthält, ist eine PostgreSQL-Verbindung nach libpq, z. B.\n"
         "postgresql://pruefer@labor-server/waegen?sslmode=verify-full; das Passwort kommt aus\n"
         "~/.pgpass oder PGPASSWORD. Jede andere Angabe ist der Pfad einer SQLite-Datei. Datensätze,\n"
         "die auf das Ablegen warten, liegen in ~/.local/share/dynamisches-waegen/warteschlange/.\n"
         "Die Ordner folgen XDG_CONFIG_HOME und XDG_DATA_HOME.\n"
         "\n"
         "Rückgabewert:\n"
         "  0  erledigt\n"
         "  1  Aufruffehler, eine Datei nicht lesbar oder kein Datensatz, kein Datensatz mit der ID,\n"
         "     pruefen hat Befunde (sie werden genannt), oder hole fand einen beschädigten\n"
         "     Datensatz\n"
         "  2  das Archiv ist nicht erreichbar oder nimmt nichts an; beim Ablegen warten die\n"
         "     Datensätze in der Warteschlange\n"
         "\n"
         "Mehr in: man messreihe-archiv\n";
}
