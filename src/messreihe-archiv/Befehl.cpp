#include "messreihe-archiv/Befehl.h"

#include <charconv>
#include <optional>

#include "archiv/Archivdatum.h"
#include "dateien/Zitat.h"

namespace {

std::optional<Listenformat> Format(const std::string& wort, bool mitText) {
  if (wort == "json") return Listenformat::json;
  if (wort == "csv") return Listenformat::csv;
  if (wort == "text" && mitText) return Listenformat::text;
  return std::nullopt;
}

// Options "--name WERT" after the command; each known to the command, each once.
class Optionen {
 public:
  Optionen(const std::vector<std::string>& argumente, std::size_t ab) : a_(argumente), i_(ab) {}

  bool Weiter() const { return i_ < a_.size(); }
  const std::string& Name() const { return a_[i_]; }
  std::optional<std::string> Wert(std::string& fehler) {
    const std::string& name = a_[i_];
    if (i_ + 1 >= a_.size()) {
      fehler = name + " braucht einen Wert.";
      return std::nullopt;
    }
    i_ += 2;
    return a_[i_ - 1];
  }

 private:
  const std::vector<std::string>& a_;
  std::size_t i_;
};

Befehl ListeLesen(const std::vector<std::string>& a) {
  Liste liste;
  Optionen o(a, 1);
  std::string fehler;
  while (o.Weiter()) {
    const std::string name = o.Name();
    const auto wert = o.Wert(fehler);
    if (!wert) return Aufruffehler{fehler};
    if (name == "--seriennummer") liste.suche.seriennummer = *wert;
    else if (name == "--pruefling") liste.suche.pruefling = *wert;
    else if (name == "--pruefer") liste.suche.pruefer = *wert;
    else if (name == "--ort") liste.suche.ort = *wert;
    else if (name == "--von" || name == "--bis") {
      const auto tag = TagAusEingabe(*wert);
      if (!tag) return Aufruffehler{name + ": „" + Zitat(*wert) + "“ ist kein Datum (TT.MM.JJJJ oder JJJJ-MM-TT)."};
      (name == "--von" ? liste.suche.von : liste.suche.bis) = *tag;
    } else if (name == "--ergebnis") {
      if (*wert != "bestanden" && *wert != "nicht")
        return Aufruffehler{"--ergebnis: „" + Zitat(*wert) + "“; erlaubt sind bestanden und nicht."};
      liste.suche.bestanden = *wert == "bestanden";
    } else if (name == "--format") {
      const auto format = Format(*wert, true);
      if (!format) return Aufruffehler{"--format: „" + Zitat(*wert) + "“; erlaubt sind text, json und csv."};
      liste.format = *format;
    } else {
      return Aufruffehler{"liste kennt die Angabe „" + Zitat(name) + "“ nicht."};
    }
  }
  liste.suche.mitKennzahlen = liste.format == Listenformat::json;
  return liste;
}

Befehl VerlaufLesen(const std::vector<std::string>& a) {
  VerlaufZeigen verlauf;
  bool seriennummer = false;
  Optionen o(a, 1);
  std::string fehler;
  while (o.Weiter()) {
    const std::string name = o.Name();
    const auto wert = o.Wert(fehler);
    if (!wert) return Aufruffehler{fehler};
    if (name == "--seriennummer") {
      verlauf.seriennummer = *wert;
      seriennummer = true;
    } else if (name == "--format") {
      const auto format = Format(*wert, false);
      if (!format) return Aufruffehler{"--format: „" + Zitat(*wert) + "“; erlaubt sind csv und json."};
      verlauf.format = *format;
    } else {
      return Aufruffehler{"verlauf kennt die Angabe „" + Zitat(name) + "“ nicht."};
    }
  }
  if (!seriennummer) return Aufruffehler{"verlauf braucht --seriennummer."};
  return verlauf;
}

}  // namespace

Befehl BefehlLesen(const std::vector<std::string>& a) {
  if (a.empty()) return Aufruffehler{"Es fehlt der Befehl (ablegen, liste, hole, verlauf, pruefen, warteschlange)."};
  const std::string& befehl = a[0];
  if (befehl == "--hilfe" || befehl == "--help" || befehl == "-h") return HilfeGewuenscht{};
  if (befehl == "--version") return VersionGewuenscht{};
  if (befehl == "ablegen") {
    if (a.size() < 2) return Aufruffehler{"ablegen braucht mindestens eine Datei."};
    return Ablegen{{a.begin() + 1, a.end()}};
  }
  if (befehl == "liste") return ListeLesen(a);
  if (befehl == "verlauf") return VerlaufLesen(a);
  if (befehl == "hole") {
    Hole hole;
    const std::string& text = a.size() == 2 ? a[1] : std::string();
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), hole.id);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || hole.id <= 0)
      return Aufruffehler{"hole braucht genau eine Nummer eines Datensatzes (die id aus liste)."};
    return hole;
  }
  if (befehl == "pruefen" || befehl == "warteschlange") {
    if (a.size() > 1) return Aufruffehler{befehl + " nimmt keine weiteren Angaben."};
    if (befehl == "pruefen") return Pruefen{};
    return WarteschlangeZeigen{};
  }
  return Aufruffehler{"Unbekannter Befehl „" + Zitat(befehl) + "“."};
}

std::string Hilfetext() {
  return "Aufruf: messreihe-archiv ablegen DATEI …\n"
         "       messreihe-archiv liste [--seriennummer S] [--pruefling P] [--pruefer P] [--ort O]\n"
         "                              [--von DATUM] [--bis DATUM] [--ergebnis bestanden|nicht]\n"
         "                              [--format text|json|csv]\n"
         "       messreihe-archiv hole ID > DATEI\n"
         "       messreihe-archiv verlauf --seriennummer S [--format csv|json]\n"
         "       messreihe-archiv pruefen\n"
         "       messreihe-archiv warteschlange\n"
         "\n"
         "Das Archiv der Prüfaufzeichnungen: gespeicherte Messreihen und Prüfberichte, Byte für Byte\n"
         "aufbewahrt und nach dem Prüfling wiederzufinden. Ein Datensatz wird nie verändert oder\n"
         "gelöscht; eine geänderte Datei kommt als neue Fassung neben die alte, dieselben Bytes\n"
         "ein zweites Mal fügen nichts hinzu.\n"
         "\n"
         "Befehle:\n"
         "  ablegen DATEI …   legt Messreihen- und Prüfberichtsdateien ab. Ist das Archiv nicht\n"
         "                    erreichbar, wartet der Datensatz in der Warteschlange und wird beim\n"
         "                    nächsten Ablegen (auch aus dem Fenster) nachgeholt.\n"
         "  liste             die Datensätze, die neueste Änderung zuerst; --seriennummer sucht nach\n"
         "                    dem Anfang, --pruefling, --pruefer und --ort nach einem Teil des Textes\n"
         "                    (Groß- und Kleinschreibung zählt); DATUM als TT.MM.JJJJ oder JJJJ-MM-TT,\n"
         "                    der Tag der letzten Änderung, beide Tage eingeschlossen. json gibt eine\n"
         "                    Liste der Datensätze mit ihrer id und den Kennzahlen jeder Messreihe.\n"
         "  hole ID           schreibt die Bytes des Datensatzes unverändert auf die Standardausgabe.\n"
         "  verlauf           Abweichung des Mittelwerts und Standardabweichung s je Prüflast über\n"
         "                    die Zeit, für genau diese Seriennummer, mit den Grenzen (Vorgabe csv).\n"
         "  pruefen           liest jeden Datensatz und vergleicht seine Bytes mit ihrer SHA-256.\n"
         "  warteschlange     was auf das Ablegen wartet.\n"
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
         "Das Archiv: die Umgebungsvariable DYNAMISCH_ARCHIV, sonst die im Fenster gewählte, sonst die\n"
         "SQLite-Datei ~/.local/share/dynamisches-waegen/archiv.sqlite. Eine Angabe, die mit\n"
         "postgresql:// beginnt oder „=“ enthält, ist eine PostgreSQL-Verbindung nach libpq, z. B.\n"
         "postgresql://pruefer@labor-server/waegen?sslmode=verify-full; das Passwort kommt aus\n"
         "~/.pgpass oder PGPASSWORD. Jede andere Angabe ist der Pfad einer SQLite-Datei.\n"
         "\n"
         "Rückgabewert:\n"
         "  0  erledigt\n"
         "  1  Aufruffehler, eine Datei nicht lesbar oder kein Datensatz, kein Datensatz mit der ID,\n"
         "     oder pruefen hat beschädigte Datensätze gefunden (sie werden genannt)\n"
         "  2  das Archiv ist nicht erreichbar oder nimmt nichts an; beim Ablegen warten die\n"
         "     Datensätze in der Warteschlange\n";
}
