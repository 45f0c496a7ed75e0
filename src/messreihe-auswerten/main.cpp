// messreihe-auswerten: evaluates a recorded series of measured values by the rules of the window and
// can write the same protocol. See Hilfetext() for the call and the exit status.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe-auswerten/Ausgabe.h"
#include "messreihe-auswerten/Eingabe.h"
#include "messreihe-auswerten/Messreihe.h"
#include "messreihe-auswerten/PdfProtokoll.h"
#include "messreihe/MessreiheAuswerten.h"

namespace {

constexpr int kAusgewertet = 0;
constexpr int kKeinErgebnis = 1;  // usage, input or write error: nothing on standard output
constexpr int kRechenfehler = 2;  // the evaluation stopped: partial results, no protocol

bool Schreiben(std::FILE* ziel, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), ziel) == text.size() && std::fflush(ziel) == 0;
}

void Melden(std::string_view meldung) {
  Schreiben(stderr, "messreihe-auswerten: " + std::string(meldung) + "\n");
}

std::string Ergebnis(const Aufruf& aufruf, const Auswertung& auswertung,
                     const std::vector<std::string>& zeilen) {
  switch (aufruf.format) {
    case Ausgabeformat::json:
      return JsonAusgabe(auswertung, zeilen);
    case Ausgabeformat::csv:
      return CsvAusgabe(zeilen, aufruf.einheit);
    case Ausgabeformat::text:
      break;
  }
  return TextAusgabe(auswertung);
}

int Auswerten(const Aufruf& aufruf) {
  const auto gelesen = EingabeLesen(aufruf.eingabe);
  if (const auto* fehler = std::get_if<Lesefehler>(&gelesen)) {
    Melden(fehler->meldung);
    return kKeinErgebnis;
  }
  const Eingabedatei& datei = std::get<Eingabedatei>(gelesen);

  const Messreihe reihe = MessreiheUebernehmen(datei.inhalt, datei.name, aufruf);
  if (!reihe.fehler.empty()) {
    for (const std::string& meldung : reihe.fehler) Melden(meldung);
    Melden(NummerAlsText(static_cast<long long>(reihe.fehler.size())) +
           (reihe.fehler.size() == 1 ? " Zeile wird" : " Zeilen werden") +
           " nicht angenommen; keine Auswertung.");
    return kKeinErgebnis;
  }
  if (reihe.zeilen.empty()) {
    Melden(datei.name + ": keine Messwerte; nichts auszuwerten.");
    return kKeinErgebnis;
  }
  // The window offers its protocol from two values on.
  if (aufruf.pdfDatei && reihe.zeilen.size() < 2) {
    Melden("--pdf: ein Protokoll gibt es erst ab zwei Messwerten.");
    return kKeinErgebnis;
  }

  const Auswertung auswertung = MessreiheAuswerten(reihe.zeilen, aufruf.lastText, aufruf.hoechstlastText,
                                                   aufruf.nachkommastellen, aufruf.einheit);
  if (auswertung.fehler) {
    const bool geschrieben = Schreiben(stdout, Ergebnis(aufruf, auswertung, reihe.zeilen));
    Melden(FehlerberichtText(Meldung(*auswertung.fehler)));
    if (aufruf.pdfDatei) Melden("Die Auswertung ist unvollständig; kein Protokoll geschrieben.");
    if (!geschrieben) Melden("Die Ausgabe kann nicht geschrieben werden.");
    return kRechenfehler;
  }
  // The protocol first: when it fails, nothing has gone to standard output.
  if (aufruf.pdfDatei) {
    if (const auto fehler = PdfProtokollSchreiben(aufruf, reihe.zeilen, auswertung)) {
      Melden(*fehler);
      return kKeinErgebnis;
    }
  }
  if (!Schreiben(stdout, Ergebnis(aufruf, auswertung, reihe.zeilen))) {
    Melden("Die Ausgabe kann nicht geschrieben werden.");
    return kKeinErgebnis;
  }
  return kAusgewertet;
}

}  // namespace

int main(int argc, char** argv) {
  const AufrufErgebnis aufruf = AufrufLesen(std::vector<std::string>(argv + 1, argv + argc));
  if (std::holds_alternative<HilfeGewuenscht>(aufruf)) return Schreiben(stdout, Hilfetext()) ? 0 : 1;
  if (std::holds_alternative<VersionGewuenscht>(aufruf))
    return Schreiben(stdout, "messreihe-auswerten " MESSREIHE_AUSWERTEN_VERSION "\n") ? 0 : 1;
  if (const auto* fehler = std::get_if<Aufruffehler>(&aufruf)) {
    Melden(fehler->meldung);
    Schreiben(stderr, Kurzaufruf());
    return kKeinErgebnis;
  }
  return Auswerten(std::get<Aufruf>(aufruf));
}
