#include "Dynamisch/Programm/Fensteraufruf.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "dateien/Zitat.h"

namespace {

// Arguments are quoted back safely: they may hold control bytes as well.
std::string InAnfuehrung(const std::string& text) { return "„" + Zitat(text, 200) + "“"; }

Fensteraufruf Fehler(std::string meldung) {
  Fensteraufruf aufruf;
  aufruf.art = Fensteraufruf::Art::fehler;
  aufruf.fehler = std::move(meldung);
  return aufruf;
}

bool Schreiben(std::FILE* ziel, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), ziel) == text.size() && std::fflush(ziel) == 0;
}

}  // namespace

Fensteraufruf FensteraufrufLesen(std::vector<std::string> argumente) {
  // After "--" every argument is a file name, even "--waage".
  const auto ende = std::find(argumente.begin(), argumente.end(), "--");
  const std::vector<std::string> nachEnde(ende == argumente.end() ? ende : ende + 1, argumente.end());
  argumente.erase(ende, argumente.end());

  Fensteraufruf aufruf;
  aufruf.waage = WaagenAufrufLesen(argumente);
  if (!aufruf.waage.fehler.empty()) return Fehler(aufruf.waage.fehler);
  std::vector<std::string> dateien;
  for (const std::string& arg : argumente) {
    if (arg == "--help" || arg == "-h") {
      aufruf.art = Fensteraufruf::Art::hilfe;
      return aufruf;
    }
    if (arg == "--version") {
      aufruf.art = Fensteraufruf::Art::version;
      return aufruf;
    }
    // Named without its value, as the batch programs name it.
    if (arg.size() > 1 && arg[0] == '-')
      return Fehler("unbekannte Option " + InAnfuehrung(arg.substr(0, arg.find('='))));
    dateien.push_back(arg);
  }
  dateien.insert(dateien.end(), nachEnde.begin(), nachEnde.end());
  if (dateien.size() > 1)
    return Fehler("mehr als eine Datei: " + InAnfuehrung(dateien[0]) + " und " + InAnfuehrung(dateien[1]));
  if (!dateien.empty()) aufruf.datei = dateien.front();
  return aufruf;
}

std::string FensterHilfetext() {
  return "Aufruf: Dynamisch [--waage GERÄT [--baud N]] [--] [DATEI]\n"
         "\n"
         "Öffnet das Fenster „Erfassung und Auswertung von Messwerten“ für die Prüfung einer Waage\n"
         "beim dynamischen Wägen. Mit DATEI öffnet es nach dem Start eine Messreihen-Datei\n"
         "(.messreihe) oder eine Datei mit einem Messwert je Zeile.\n"
         "\n"
         "Optionen:\n"
         "  --waage GERÄT               verbindet beim Start mit der Waage an der seriellen\n"
         "                              Schnittstelle GERÄT, z. B. /dev/ttyUSB0 (dafür braucht\n"
         "                              der Benutzer die Gruppe dialout), oder im Netz an\n"
         "                              tcp://RECHNER:PORT\n"
         "  --baud N                    Baudrate dafür, 1 bis 4000000 (Vorgabe: die gemerkte\n"
         "                              Einstellung, sonst 9600)\n"
         "  --help                      diese Hilfe\n"
         "  --version                   Versionsnummer\n"
         "  --                          Ende der Optionen: DATEI darf mit „-“ beginnen\n"
         "\n"
         "Menüs: Datei, Bearbeiten, Waage, Prüfung.\n"
         "\n"
         "Das Archiv der Prüfaufzeichnungen, im Menü Datei:\n"
         "  Archivieren                 legt die gespeicherte Messreihe im Archiv ab\n"
         "  Archiv…                     sucht Datensätze, öffnet eine Kopie, zeigt den Verlauf\n"
         "                              eines Prüflings\n"
         "  Beim Speichern archivieren  legt jede gespeicherte Datei gleich ab\n"
         "  Archiv wählen…              eine SQLite-Datei oder eine PostgreSQL-Verbindung\n"
         "Es gilt die Umgebungsvariable DYNAMISCH_ARCHIV, sonst die Wahl im Fenster, sonst die\n"
         "SQLite-Datei unten. Auf der Befehlszeile: messreihe-archiv.\n"
         "\n"
         "Dateien:\n"
         "  ~/.config/dynamisches-waegen/Dynamisch.conf\n"
         "      gemerkte Einstellungen\n"
         "  ~/.config/dynamisches-waegen/archiv\n"
         "      die Wahl des Archivs, auch für messreihe-archiv\n"
         "  ~/.local/share/dynamisches-waegen/Sicherung/\n"
         "      Sicherung jeder nicht gespeicherten Messreihe; beim nächsten Start wird sie\n"
         "      zur Wiederherstellung angeboten\n"
         "  ~/.local/share/dynamisches-waegen/Sicherung/verworfen/\n"
         "      abgelehnte Sicherungen (die letzten 20)\n"
         "  ~/.local/share/dynamisches-waegen/archiv.sqlite\n"
         "      das Archiv, wenn kein anderes gewählt ist\n"
         "  ~/.local/share/dynamisches-waegen/warteschlange/\n"
         "      Datensätze, die auf das Ablegen warten\n"
         "Die Ordner folgen XDG_CONFIG_HOME und XDG_DATA_HOME. Einstellungen und Sicherungen\n"
         "früherer Fassungen (~/.config/Unknown Organization/Dynamisch.conf,\n"
         "~/.local/share/Dynamisch/Sicherung/) bringt der Start hierher und sagt es.\n"
         "\n"
         "Mehr in: man Dynamisch\n";
}

std::optional<int> OhneFensterBeantwortet(const Fensteraufruf& aufruf) {
  switch (aufruf.art) {
    case Fensteraufruf::Art::fenster:
      return std::nullopt;
    case Fensteraufruf::Art::hilfe:
      return Schreiben(stdout, FensterHilfetext()) ? 0 : 1;
    case Fensteraufruf::Art::version:
      return Schreiben(stdout, "Dynamisch " DYNAMISCH_VERSION "\n") ? 0 : 1;
    case Fensteraufruf::Art::fehler:
      Schreiben(stderr, "Dynamisch: " + aufruf.fehler + "\nMehr mit: Dynamisch --help\n");
      return 1;
  }
  return 1;
}
