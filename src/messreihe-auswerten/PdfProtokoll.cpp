#include "messreihe-auswerten/PdfProtokoll.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "messreihe-auswerten/PruefAufruf.h"
#include "protokoll/BerichtsdatenAus.h"
#include "protokoll/ProtokollSpeichern.h"
#include "protokoll/Zeichenpruefung.h"

namespace {

// The program reports its own errors in German; Qt's notes (a missing runtime folder, font set-up)
// would only confuse the reader of standard error.
void QtMeldungenVerwerfen(QtMsgType, const QMessageLogContext&, const QString&) {}

// A batch program shows no window: without a platform chosen by the caller it draws offscreen, so it
// also runs where there is no display.
std::unique_ptr<QGuiApplication> QtStarten() {
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  if (plattform == nullptr || *plattform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QtMeldungenVerwerfen);
  static int argc = 1;
  static char name[] = "messreihe-auswerten";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::optional<PdfDokument> PdfProtokoll(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                        const std::string& reihendatei, const std::string& pruefsumme) {
  const auto anwendung = QtStarten();

  ProtokollDaten daten;
  daten.einheit = aufruf.einheit;
  daten.nachkommastellen = aufruf.nachkommastellen;
  daten.hoechstlast = aufruf.hoechstlastText;
  daten.last = aufruf.lastText;
  daten.statAnzeige = aufruf.statischeAnzeigeText.value_or(aufruf.lastText);
  daten.eintraege = zeilen;
  const auto felder = PruefkennungFelder();
  for (std::size_t i = 0; i < felder.size(); ++i)
    daten.kennung.*felder[i].second = aufruf.kennung[i].value_or("");
  daten.reihendatei = reihendatei;
  daten.pruefsumme = pruefsumme;
  daten.pruefung = PruefeinstellungenDesAufrufs(aufruf);
  ErgebnisseAuswerten(daten);
  daten.zeitpunkt = QDateTime::currentDateTime();

  const auto pdf = ProtokollAlsPdf(daten);
  if (!pdf) return std::nullopt;
  return PdfDokument{pdf->toStdString(), ZeichenHinweis(daten).toStdString()};
}

std::optional<PdfDokument> PdfBericht(const Pruefbericht& bericht, const std::string& pruefsumme) {
  const auto anwendung = QtStarten();
  const Berichtsdaten daten = BerichtsdatenAus(bericht, pruefsumme, QDateTime::currentDateTime());
  const auto pdf = BerichtAlsPdf(daten);
  if (!pdf) return std::nullopt;
  return PdfDokument{pdf->toStdString(), ZeichenHinweis(daten).toStdString()};
}
