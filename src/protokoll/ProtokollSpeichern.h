#pragma once
// Saving the protocol as a PDF file without ever leaving a half-written file: the document is drawn
// in memory and written all or nothing. On failure an existing file of that name stays as it was.

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "protokoll/ProtokollDaten.h"

// The proposed file name for a protocol made at `zeitpunkt`, e.g. Protokoll_2026-12-15_1432.pdf.
QString ProtokollDateiname(const QDateTime& zeitpunkt);

// The protocol as the bytes of a PDF document, on the protocol's own page or on `seite` (a page
// chosen in a print dialog). Nothing when the drawing failed.
std::optional<QByteArray> ProtokollAlsPdf(const ProtokollDaten& daten,
                                          const std::optional<QPageLayout>& seite = std::nullopt);

// The German message for the user when the protocol could not be saved as `pfad`.
QString ProtokollSpeicherMeldung(const QString& pfad, const QString& grund);

// Writes the protocol to `pfad`. Returns nothing on success, else the German message for the user,
// naming the file and the reason.
[[nodiscard]] std::optional<QString> ProtokollAlsPdfSpeichern(
    const QString& pfad, const ProtokollDaten& daten, const std::optional<QPageLayout>& seite = std::nullopt);
