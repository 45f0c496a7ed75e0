#pragma once
// Saving the protocol as a PDF file without ever leaving a half-written file: the document is written
// to a temporary file beside the target and renamed into place only when it is complete. On failure
// the temporary file is removed and an existing file of that name stays as it was.

#include <QDateTime>
#include <QString>
#include <optional>

#include "protokoll/ProtokollDaten.h"

// The proposed file name for a protocol made at `zeitpunkt`, e.g. Protokoll_2026-12-15_1432.pdf.
QString ProtokollDateiname(const QDateTime& zeitpunkt);

// Writes the protocol to `pfad`. Returns nothing on success, else the German message for the user,
// naming the file and the reason.
[[nodiscard]] std::optional<QString> ProtokollAlsPdfSpeichern(const QString& pfad,
                                                              const ProtokollDaten& daten);
