// Writes a sample test report of three series as PDF:  bericht_beispiel <ziel.pdf>
// The series are taken over and evaluated by the same code as in the window.

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MesswertUebernehmen.h"
#include "protokoll/Berichtsdokument.h"

namespace {

// Tenths of a gram around `last`, the same every run; `streuung` widens the scatter.
ProtokollDaten Reihe(const char* last, int zehntel, int anzahl, int streuung) {
  static constexpr int kStreuung[] = {3, -4, 1, 6, -2, -7, 2, 0, 5, -3, -1, 4, -5, 2, 7, -6, 0, 3, -2, 1};
  ProtokollDaten d;
  d.einheit = "g";
  d.nachkommastellen = 1;
  d.hoechstlast = "    2000.0";
  d.last = last;
  d.statAnzeige = last;
  d.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  d.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  for (int i = 0; i < anzahl; ++i) {
    std::string text = GanzzahlAlsText(zehntel + kStreuung[i % 20] * streuung);
    text.insert(text.size() - 1, ".");
    const Uebernahme u = MesswertUebernehmen(text, d.last, d.nachkommastellen, d.einheit);
    if (u.zeile) d.eintraege.push_back(*u.zeile);
  }
  ErgebnisseAuswerten(d);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fputs("Aufruf: bericht_beispiel <ziel.pdf>\n", stderr);
    return 2;
  }
  Berichtsdaten bericht;
  bericht.kennung = {"Muster-Waagen KW 3000, Kontrollwaage",
                     "KW3-2026-0147",
                     "Prüfstelle Nord, Halle 2",
                     "A. Muster",
                     "E2-Satz 1 g – 2 kg, Kalibrierschein 2026-0815",
                     "21,5 °C, 45 % rF",
                     "Prüfung nach Reparatur der Wägezelle; Förderband mit 0,5 m/s."};
  bericht.pruefung = {"XIII(1)", "0.5", Pruefart::erst, ""};
  bericht.punkte = {{"nahe Min", Reihe("     100.0", 1000, 20, 1)},
                    {"halbe Höchstlast", Reihe("    1000.0", 10000, 60, 1)},
                    {"nahe Max, 60 m/min", Reihe("    1900.0", 19000, 30, 3)}};
  // The overall verdict as the report's evaluation gives it: passed only when every series passed.
  bericht.gesamturteil = Gesamturteil::bestanden;
  for (std::size_t i = 0; i < bericht.punkte.size(); ++i) {
    const auto& block = bericht.punkte[i].daten.pruefblock;
    if (block && block->gesamtUrteil == Urteil::bestanden) continue;
    bericht.gesamturteil = Gesamturteil::nichtBestanden;
    bericht.gruende.push_back("Prüfpunkt " + std::to_string(i + 1) + " („" + bericht.punkte[i].bezeichnung +
                              "“) ist nicht bestanden.");
  }
  bericht.gesamt = bericht.gesamturteil == Gesamturteil::bestanden ? "bestanden" : "nicht bestanden";
  bericht.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  bericht.pruefsumme = "3f2a9c41d07be865";
  if (const auto fehler = BerichtAlsPdfSpeichern(QString::fromLocal8Bit(argv[1]), bericht)) {
    std::fputs(fehler->toLocal8Bit().constData(), stderr);
    std::fputs("\n", stderr);
    return 1;
  }
  return 0;
}
