// Writes the protocol of a sample series as PDF:  protokoll_beispiel <ziel.pdf> [anzahl]
// The series is taken over and evaluated by the same code as in the window, so the sample shows
// real entry lines and result texts.

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"
#include "protokoll/ProtokollSpeichern.h"

namespace {

// Tenths of a gram around 1000 g, the same every run: a slow drift with a small repeating scatter.
std::string Messwert(int i) {
  static constexpr int kStreuung[] = {3, -4, 1, 6, -2, -7, 2, 0, 5, -3, -1, 4, -5, 2, 7, -6, 0, 3, -2, 1};
  const int zehntel = 10000 + kStreuung[i % 20] + (i % 37) / 9 - 2;
  std::string text = GanzzahlAlsText(zehntel);
  text.insert(text.size() - 1, ".");
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // A tool without a window: it runs on machines without a display too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fputs("Aufruf: protokoll_beispiel <ziel.pdf> [anzahl]\n", stderr);
    return 2;
  }
  const int anzahl = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 12;

  ProtokollDaten daten;
  daten.einheit = "g";
  daten.nachkommastellen = 1;
  daten.hoechstlast = "    2000.0";
  daten.last = "    1000.0";
  daten.statAnzeige = "    1000.0";
  daten.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  for (int i = 0; i < anzahl; ++i) {
    const Uebernahme u = MesswertUebernehmen(Messwert(i), daten.last, daten.nachkommastellen, daten.einheit);
    if (u.zeile) daten.eintraege.push_back(*u.zeile);
  }
  daten.kennung = {"Muster-Waagen KW 3000, Kontrollwaage",
                   "KW3-2026-0147",
                   "Prüfstelle Nord, Halle 2",
                   "A. Muster",
                   "E2-Satz 1 g – 2 kg, Kalibrierschein 2026-0815",
                   "21,5 °C, 45 % rF",
                   "Prüfung nach Reparatur der Wägezelle; Förderband mit 0,5 m/s, Prüfgut mittig aufgelegt."};
  daten.reihendatei = "KW3-2026-0147.messreihe";
  daten.pruefung = {"XIII(1)", "0.5", Pruefart::erst, "10"};
  ErgebnisseAuswerten(daten);

  if (const auto fehler = ProtokollAlsPdfSpeichern(QString::fromLocal8Bit(argv[1]), daten)) {
    std::fputs(fehler->toLocal8Bit().constData(), stderr);
    std::fputs("\n", stderr);
    return 1;
  }
  return 0;
}
