#include "messreihe-auswerten/PdfProtokoll.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdlib>

#include "protokoll/ProtokollSpeichern.h"

std::optional<std::string> PdfProtokollSchreiben(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                                 const Auswertung& a) {
  // A batch program shows no window: without a platform chosen by the caller it draws offscreen, so
  // it also runs where there is no display.
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  if (plattform == nullptr || *plattform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "messreihe-auswerten";
  char* argv[] = {name, nullptr};
  const QGuiApplication anwendung(argc, argv);

  ProtokollDaten daten;
  daten.einheit = aufruf.einheit;
  daten.nachkommastellen = aufruf.nachkommastellen;
  daten.hoechstlast = aufruf.hoechstlastText;
  daten.last = aufruf.lastText;
  daten.statAnzeige = aufruf.statischeAnzeigeText.value_or(aufruf.lastText);
  daten.eintraege = zeilen;
  ErgebnisseEintragen(daten, a);
  daten.zeitpunkt = QDateTime::currentDateTime();

  const auto fehler =
      ProtokollAlsPdfSpeichern(QFile::decodeName(QByteArray::fromStdString(*aufruf.pdfDatei)), daten);
  if (!fehler) return std::nullopt;
  return fehler->toStdString();
}
