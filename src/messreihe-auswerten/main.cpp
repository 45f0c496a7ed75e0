// messreihe-auswerten: evaluates a recorded series of measured values by the rules of the window and
// can write the same protocol. See Hilfetext() for the call and the exit status.

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/AtomareDatei.h"
#include "dateien/DateiLesen.h"
#include "dateien/DieselbeDatei.h"
#include "dateien/Pruefsumme.h"
#include "dateien/Zitat.h"
#include "messreihe-auswerten/Aufruf.h"
#include "messreihe-auswerten/AusReihendatei.h"
#include "messreihe-auswerten/Ausgabe.h"
#include "messreihe-auswerten/Ausgabestrom.h"
#include "messreihe-auswerten/Berichtslauf.h"
#include "messreihe-auswerten/Eingabe.h"
#include "messreihe-auswerten/Messreihe.h"
#include "messreihe-auswerten/PdfProtokoll.h"
#include "messreihe-auswerten/Programmstart.h"
#include "messreihe-auswerten/Protokollprogramm.h"
#include "messreihe-auswerten/PruefAufruf.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/Reihendatei.h"
#include "messreihe/Reihenjournal.h"
#include "pruefung/Dateikennung.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

constexpr int kAusgewertet = 0;
constexpr int kKeinErgebnis = 1;  // usage, input or write error: nothing on standard output
constexpr int kRechenfehler = 2;  // the evaluation stopped: partial results, no protocol

bool Schreiben(std::FILE* ziel, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), ziel) == text.size() && std::fflush(ziel) == 0;
}

std::string PdfFehler(const Aufruf& aufruf, const std::string& grund) {
  return "Das Protokoll konnte nicht als Datei „" + Zitat(*aufruf.pdfDatei, 200) +
         "“ gespeichert werden: " + grund;
}

void Melden(std::string_view meldung) {
  Schreiben(stderr, "messreihe-auswerten: " + std::string(meldung) + "\n");
}

// The result on standard output; false when it could not be written. The entry lines are made only
// for the formats that show them, and each goes out as it is made, so that they are never all held.
bool ErgebnisSchreiben(const Aufruf& aufruf, const Auswertung& auswertung, const Messreihe& reihe,
                       const std::vector<std::string>& hinweise, const std::optional<Pruefergebnis>& pruefung) {
  Ausgabestrom aus(stdout);
  const Zeilenquelle zeile = [&reihe](std::size_t i, std::string& puffer) { return reihe.Zeile(i, puffer); };
  switch (aufruf.format) {
    case Ausgabeformat::json:
      JsonAusgabe(aus, auswertung, reihe.Anzahl(), zeile, pruefung ? PruefJsonAusgabe(*pruefung) : "");
      break;
    case Ausgabeformat::csv:
      CsvAusgabe(aus, reihe.Anzahl(), zeile, aufruf.einheit);
      break;
    case Ausgabeformat::text:
      for (const std::string& hinweis : hinweise) aus.Text() += "Hinweis: " + hinweis + "\n";
      aus.Text() += TextAusgabe(auswertung) + (pruefung ? PruefTextAusgabe(*pruefung) : "");
      break;
  }
  return aus.Abschliessen();
}

// The protocol file's target, checked before any work: it must not be the input or standard output.
std::optional<std::string> ZielPruefen(const AtomareDatei& ziel, const Eingabedatei& eingabe) {
  if (DieselbeDatei(ziel.Ziel(), fileno(eingabe.datei.get())))
    return "--pdf: die Protokolldatei ist die Eingabedatei selbst; sie wird nicht überschrieben.";
  if (DieselbeDatei(ziel.Ziel(), fileno(stdout)))
    return "--pdf: die Protokolldatei ist die Standardausgabe; Ergebnis und Protokoll würden sich mischen.";
  return std::nullopt;
}

// --pdf with a report: its document complete on the disk in `ziel`, never over one of the files read;
// it replaces the target once the evaluation is out too.
std::optional<std::string> BerichtsPdfVorbereiten(AtomareDatei& ziel, const Aufruf& aufruf, const Pruefbericht& bericht,
                                                  const std::string& pruefsumme, const std::vector<std::string>& gelesen) {
  for (const std::string& datei : gelesen)
    if (DieselbeDatei(*aufruf.pdfDatei, datei))
      return "--pdf: die Protokolldatei ist eine der Eingabedateien; sie wird nicht überschrieben.";
  std::optional<Speicherfehler> speicherfehler = ziel.Oeffnen();
  const auto pdf = speicherfehler ? std::nullopt : PdfBericht(bericht, pruefsumme);
  if (!speicherfehler && !pdf) speicherfehler = Speicherfehler{"Das Dokument konnte nicht erzeugt werden."};
  if (!speicherfehler) speicherfehler = ziel.Schreiben(pdf->bytes);
  if (!speicherfehler && !pdf->zeichenhinweis.empty()) Melden("Hinweis: " + pdf->zeichenhinweis);
  if (!speicherfehler) speicherfehler = ziel.Fertigstellen();
  if (speicherfehler) return PdfFehler(aufruf, speicherfehler->grund);
  return std::nullopt;
}

// A report's evaluation on standard output; `bytes` are those of its file, for the fingerprint, and
// `gelesen` the files it came from, which its document never replaces.
int BerichtAusgeben(const Aufruf& aufruf, const Pruefbericht& bericht, std::string_view bytes,
                    const std::vector<std::string>& hinweise, const std::vector<std::string>& gelesen) {
  const Berichtsergebnis ergebnis = BerichtAuswerten(bericht);
  std::optional<AtomareDatei> ziel;
  if (aufruf.pdfDatei) {
    ziel.emplace(*aufruf.pdfDatei);
    if (const auto fehler = BerichtsPdfVorbereiten(*ziel, aufruf, bericht, Pruefsumme(bytes), gelesen)) {
      Melden(*fehler);
      return kKeinErgebnis;
    }
  }
  if (!Schreiben(stdout, BerichtErgebnisText(aufruf, bericht, ergebnis, Pruefsumme(bytes), hinweise))) {
    Melden("Die Ausgabe kann nicht geschrieben werden.");
    return kKeinErgebnis;
  }
  if (ziel) {
    if (const auto fehler = ziel->Uebernehmen()) {
      Melden(PdfFehler(aufruf, fehler->grund));
      return kKeinErgebnis;
    }
  }
  bool rechenfehler = false;
  for (std::size_t i = 0; i < ergebnis.punkte.size(); ++i) {
    if (const auto& fehler = ergebnis.punkte[i].auswertung.fehler) {
      Melden("Prüfpunkt „" + Zitat(bericht.punkte[i].bezeichnung) + "“: " + FehlerberichtText(Meldung(*fehler)));
      rechenfehler = true;
    }
  }
  if (rechenfehler) return kRechenfehler;
  // A report stands for the whole instrument: under --streng only a passed one is a success.
  if (aufruf.streng && ergebnis.gesamt != Gesamturteil::bestanden) return kNichtBestanden;
  return kAusgewertet;
}

int BerichtsdateiAuswerten(const Aufruf& aufruf, const Eingabedatei& eingabe, Messwertzeilen& zeilen) {
  if (const auto fehler = BerichtsoptionFehler(aufruf, false)) {
    Melden(*fehler);
    return kKeinErgebnis;
  }
  std::string inhalt;
  if (!zeilen.GanzLesen(inhalt, kGanzeDateiGrenze)) {
    Melden(zeilen.Fehler()->meldung);
    return kKeinErgebnis;
  }
  const auto gelesen = PruefberichtLesen(inhalt);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) {
    Melden(eingabe.name + ": " + FehlerText(*fehler));
    return kKeinErgebnis;
  }
  return BerichtAusgeben(aufruf, std::get<Pruefbericht>(gelesen), inhalt, {}, {aufruf.eingabe});
}

// --bericht: the report is written whole before it is evaluated, and not at all when a series is
// refused.
int BerichtErstellen(const Aufruf& aufruf) {
  if (const auto fehler = BerichtsoptionFehler(aufruf, true)) {
    Melden(*fehler);
    return kKeinErgebnis;
  }
  std::vector<std::string> hinweise;
  const auto bericht = BerichtAusReihen(aufruf, hinweise);
  if (const auto* fehler = std::get_if<std::string>(&bericht)) {
    Melden(*fehler + " Kein Prüfbericht geschrieben.");
    return kKeinErgebnis;
  }
  const std::string text = PruefberichtText(std::get<Pruefbericht>(bericht));
  if (const auto fehler = AtomarSpeichern(*aufruf.berichtZiel, text)) {
    Melden("Der Prüfbericht konnte nicht als Datei „" + Zitat(*aufruf.berichtZiel, 200) +
           "“ gespeichert werden: " + fehler->grund);
    return kKeinErgebnis;
  }
  std::vector<std::string> gelesen{aufruf.eingabe, *aufruf.berichtZiel};
  gelesen.insert(gelesen.end(), aufruf.weitereReihen.begin(), aufruf.weitereReihen.end());
  return BerichtAusgeben(aufruf, std::get<Pruefbericht>(bericht), text, hinweise, gelesen);
}

int PruefsummeZeigen(const PruefsummeGewuenscht& aufruf) {
  const auto gelesen = DateiLesen(aufruf.datei);
  if (const auto* fehler = std::get_if<Lesefehlschlag>(&gelesen)) {
    Melden("„" + Zitat(aufruf.datei, 200) + "“: " + fehler->grund);
    return kKeinErgebnis;
  }
  return Schreiben(stdout, Pruefsumme(std::get<std::string>(gelesen)) + "\n") ? kAusgewertet : kKeinErgebnis;
}

int Auswerten(const Aufruf& aufrufGegeben) {
  if (aufrufGegeben.berichtZiel) return BerichtErstellen(aufrufGegeben);
  auto geoeffnet = EingabeOeffnen(aufrufGegeben.eingabe);
  if (const auto* fehler = std::get_if<Lesefehler>(&geoeffnet)) {
    Melden(fehler->meldung);
    return kKeinErgebnis;
  }
  Eingabedatei& eingabe = std::get<Eingabedatei>(geoeffnet);

  // The protocol's target is checked first, so that no evaluation is wasted on a target that cannot
  // be written; its temporary file goes away with `ziel` unless the run completes.
  std::optional<AtomareDatei> ziel;
  if (aufrufGegeben.pdfDatei) {
    ziel.emplace(*aufrufGegeben.pdfDatei);
    std::optional<std::string> fehler;
    if (auto speicherfehler = ziel->Oeffnen()) fehler = PdfFehler(aufrufGegeben, speicherfehler->grund);
    if (!fehler) fehler = ZielPruefen(*ziel, eingabe);
    if (fehler) {
      Melden(*fehler);
      return kKeinErgebnis;
    }
  }

  Messwertzeilen zeilen(eingabe);
  // A report is told by its content, whatever the file is called.
  if (IstPruefbericht(zeilen.Anfang())) return BerichtsdateiAuswerten(aufrufGegeben, eingabe, zeilen);
  Aufruf aufruf = aufrufGegeben;
  Messreihe reihe;
  std::vector<std::string> hinweise;
  std::string reihendatei;  // the series file's name, for the protocol's head
  std::string pruefsumme;   // its fingerprint, for the protocol's foot
  const bool journal = zeilen.Anfang().starts_with(kJournalKennung);
  if (journal || IstReihendatei(zeilen.Anfang())) {
    reihendatei = eingabe.name.substr(eingabe.name.find_last_of('/') + 1);
    std::string inhalt;
    if (!zeilen.GanzLesen(inhalt, kGanzeDateiGrenze)) {
      Melden(zeilen.Fehler()->meldung);
      return kKeinErgebnis;
    }
    // The window's running journal (a series kept after a crash) is read as the series it holds.
    auto gelesen = journal ? JournalAlsReihendatei(inhalt) : ReihendateiLesen(inhalt);
    if (!journal) pruefsumme = Pruefsumme(inhalt);  // a journal is no saved file
    if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) {
      Melden(eingabe.name + ": " + FehlerText(*fehler));
      return kKeinErgebnis;
    }
    Reihendatei& datei = std::get<Reihendatei>(gelesen);
    hinweise = EinstellungenAusReihendatei(aufruf, datei);
    reihe = Messreihe(std::move(datei.eintraege));
  } else if (const auto schaden = zeilen.Fehler() ? std::nullopt : BeschaedigteKennung(zeilen.Anfang())) {
    Melden(eingabe.name + ": " + FehlerText(Reihendateifehler{1, *schaden}));
    return kKeinErgebnis;
  } else if (!zeilen.Fehler()) {
    if (const auto fehlt = FehlendeEinstellung(aufruf)) {
      Melden(*fehlt);
      Schreiben(stderr, Kurzaufruf());
      return kKeinErgebnis;
    }
    reihe = MessreiheUebernehmen(zeilen, eingabe.name, aufruf);
  }
  if (zeilen.Fehler()) {
    Melden(zeilen.Fehler()->meldung);
    return kKeinErgebnis;
  }
  if (const auto fehler = PruefungsFehler(aufruf)) {
    Melden(*fehler);
    Schreiben(stderr, Kurzaufruf());
    return kKeinErgebnis;
  }
  if (reihe.fehlerAnzahl > 0) {
    for (const std::string& meldung : reihe.fehler) Melden(meldung);
    if (reihe.fehlerAnzahl > reihe.fehler.size())
      Melden("… und " + NummerAlsText(static_cast<long long>(reihe.fehlerAnzahl - reihe.fehler.size())) +
             " weitere nicht angenommene Zeilen.");
    Melden(NummerAlsText(static_cast<long long>(reihe.fehlerAnzahl)) +
           (reihe.fehlerAnzahl == 1 ? " Zeile wird" : " Zeilen werden") +
           " nicht angenommen; keine Auswertung.");
    return kKeinErgebnis;
  }
  if (reihe.Anzahl() == 0) {
    Melden(eingabe.name + ": keine Messwerte; nichts auszuwerten.");
    return kKeinErgebnis;
  }
  // The window offers its protocol from two values on.
  if (ziel && reihe.Anzahl() < 2) {
    Melden("--pdf: ein Protokoll gibt es erst ab zwei Messwerten.");
    return kKeinErgebnis;
  }

  const Auswertung auswertung =
      MessreiheAuswerten(reihe.Werte(), [&reihe](std::size_t i) { return reihe.Zeile(i); }, aufruf.lastText,
                         aufruf.hoechstlastText, aufruf.nachkommastellen, aufruf.einheit);
  const std::optional<Pruefergebnis> pruefung =
      aufruf.klasse ? PruefungDesAufrufs(aufruf, reihe.Zeilen(), auswertung) : std::nullopt;
  if (auswertung.fehler) {
    const bool geschrieben = ErgebnisSchreiben(aufruf, auswertung, reihe, hinweise, pruefung);
    Melden(FehlerberichtText(Meldung(*auswertung.fehler)));
    if (ziel) Melden("Die Auswertung ist unvollständig; kein Protokoll geschrieben.");
    if (!geschrieben) Melden("Die Ausgabe kann nicht geschrieben werden.");
    return kRechenfehler;
  }
  // The protocol is complete on the disk before anything goes to standard output, and it replaces
  // the target only once the output is complete too: exit status 0 exactly when both are.
  if (ziel) {
    const auto pdf = PdfProtokoll(aufruf, reihe.Zeilen(), reihendatei, pruefsumme);
    std::optional<Speicherfehler> fehler;
    if (!pdf) fehler = Speicherfehler{"Das Protokoll konnte nicht erzeugt werden."};
    if (!fehler) fehler = ziel->Schreiben(pdf->bytes);
    if (!fehler && !pdf->zeichenhinweis.empty()) Melden("Hinweis: " + pdf->zeichenhinweis);
    if (!fehler) fehler = ziel->Fertigstellen();
    if (fehler) {
      Melden(PdfFehler(aufruf, fehler->grund));
      return kKeinErgebnis;
    }
  }
  if (!ErgebnisSchreiben(aufruf, auswertung, reihe, hinweise, pruefung)) {
    Melden("Die Ausgabe kann nicht geschrieben werden." +
           std::string(ziel ? " Das Protokoll wird nicht gespeichert." : ""));
    return kKeinErgebnis;
  }
  if (ziel) {
    if (auto fehler = ziel->Uebernehmen()) {
      Melden(PdfFehler(aufruf, fehler->grund));
      return kKeinErgebnis;
    }
  }
  // A verdict that is given and is not a plain pass; a series that gives none changes nothing.
  if (aufruf.streng && pruefung && pruefung->gesamt && *pruefung->gesamt != Urteil::bestanden &&
      *pruefung->gesamt != Urteil::offen)
    return kNichtBestanden;
  return kAusgewertet;
}

int Programm(const std::vector<std::string>& argumente, [[maybe_unused]] char** argv) {
  if (const auto fehler = Rechenmodus::RechenwerkPruefen()) {
    Melden(*fehler);
    return kKeinErgebnis;
  }
  const AufrufErgebnis aufruf = AufrufLesen(argumente);
  if (std::holds_alternative<HilfeGewuenscht>(aufruf)) return Schreiben(stdout, Hilfetext()) ? 0 : 1;
  if (std::holds_alternative<VersionGewuenscht>(aufruf))
    return Schreiben(stdout, "messreihe-auswerten " MESSREIHE_AUSWERTEN_VERSION "\n") ? 0 : 1;
  if (const auto* summe = std::get_if<PruefsummeGewuenscht>(&aufruf)) return PruefsummeZeigen(*summe);
  if (const auto* fehler = std::get_if<Aufruffehler>(&aufruf)) {
    Melden(fehler->meldung);
    Schreiben(stderr, Kurzaufruf());
    return kKeinErgebnis;
  }
#ifdef MESSREIHE_AUSWERTEN_PROTOKOLL
  // The program that draws the protocol takes over the whole call; this one links no Qt.
  if (std::get<Aufruf>(aufruf).pdfDatei) {
    Melden(ProtokollprogrammAusfuehren(argv));
    return kKeinErgebnis;
  }
#endif
  return Auswerten(std::get<Aufruf>(aufruf));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Programm(ProgrammstartEinrichten(argc, argv), argv);
  } catch (const std::bad_alloc&) {
    Melden("Nicht genügend Arbeitsspeicher; keine Auswertung.");
    return kKeinErgebnis;
  }
}
