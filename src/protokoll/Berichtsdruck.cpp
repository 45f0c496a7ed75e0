/*
 * Asks for a printer and sends the report either to it or, when a file was chosen as its output,
 * through the PDF export.
 */
#include "protokoll/Berichtsdruck.h"

#include <QPrinter>

#include "protokoll/ProtokollDialog.h"
#include "protokoll/ProtokollZeichnen.h"

std::optional<QString> BerichtDrucken(QWidget* eltern, const Berichtsdaten& daten) {
  QPrinter drucker(QPrinter::HighResolution);
  ProtokollSeiteEinrichten(drucker);
  drucker.setDocName(QStringLiteral("Prüfbericht"));
  if (!DruckerErfragen(eltern, drucker)) return std::nullopt;
  // Only the file name is taken from the printer; no painter is ever opened on it in this case.
  if (!drucker.outputFileName().isEmpty()) return BerichtAlsPdfSpeichern(drucker.outputFileName(), daten);
  if (!BerichtZeichnen(drucker, daten))
    return QStringLiteral("Der Prüfbericht konnte nicht an den Drucker „%1“ ausgegeben werden.\n\n"
                          "Grund: Der Drucker hat den Auftrag nicht angenommen.")
        .arg(drucker.printerName());
  return std::nullopt;
}
