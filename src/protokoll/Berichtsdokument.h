#pragma once
// The test report as a paged document. The first page holds the identification, the class, a summary
// of every series and the overall verdict, with lines for place, date and signature; then each series
// follows as a section of its own, starting on a new page, with the protocol's content for it. Every
// page carries the instrument and "Seite i von n" in its head and the fingerprint of the report file
// in its foot. Every text stays whole and inside the margins, as in the protocol.

#include <QByteArray>
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "protokoll/ProtokollDaten.h"
#include "pruefung/Pruefbericht.h"

// One series of the report with its caption ("Prüfpunkt").
struct Berichtspunkt {
  std::string bezeichnung;
  ProtokollDaten daten;  // evaluated by ErgebnisseAuswerten with the report's class
};

struct Berichtsdaten {
  std::string nummer;  // in the head of every page; empty: a line to fill in
  Pruefkennung kennung;
  Pruefeinstellungen pruefung;  // without a class the report has no verdicts
  std::vector<Berichtspunkt> punkte;
  Gesamturteil gesamturteil = Gesamturteil::keinePruefung;  // colours the overall verdict
  std::string gesamt;                                       // its text
  std::vector<std::string> gruende;                         // one German sentence each
  std::vector<std::string> aussagen;                        // the statements below the verdict
  QDateTime zeitpunkt;                                      // when the report was made
  std::string pruefdatum;  // the days the series were recorded, "15.12.2026 bis 17.12.2026"; empty: unknown
  std::string pruefsumme;  // the first 16 hex digits of the report file's SHA-256
};

// Draws the whole report onto the device (set up by ProtokollSeiteEinrichten). False when the device
// refused; what it produced is then incomplete.
[[nodiscard]] bool BerichtZeichnen(QPagedPaintDevice& geraet, const Berichtsdaten& daten);

// The report as the bytes of a PDF document; nothing when the drawing failed.
std::optional<QByteArray> BerichtAlsPdf(const Berichtsdaten& daten);

// Writes the report to `pfad`, all or nothing: an existing file of that name stays as it was on
// failure. Returns nothing on success, else the German message for the user, naming file and reason.
[[nodiscard]] std::optional<QString> BerichtAlsPdfSpeichern(const QString& pfad, const Berichtsdaten& daten);
