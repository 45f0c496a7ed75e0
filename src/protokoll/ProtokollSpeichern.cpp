/*
 * Draws the protocol into a byte array and passes the finished bytes to AtomarSpeichern, so a
 * failed drawing is known before the target file is touched. Failures of drawing and of writing
 * end in the same message and differ only in the reason given.
 */
#include "protokoll/ProtokollSpeichern.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>

#include "dateien/AtomareDatei.h"
#include "protokoll/ProtokollZeichnen.h"

QString ProtokollDateiname(const QDateTime& zeitpunkt) {
  // Resolution is one minute: two protocols made within the same minute are proposed the same
  // name.
  return QStringLiteral("Protokoll_%1.pdf").arg(zeitpunkt.toString(QStringLiteral("yyyy-MM-dd_HHmm")));
}

std::optional<QByteArray> ProtokollAlsPdf(const ProtokollDaten& daten,
                                          const std::optional<QPageLayout>& seite) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bool gezeichnet = false;
  {
    // The writer must be gone before the bytes are used, and the buffer must outlive it; hence the
    // inner block.
    QPdfWriter pdf(&puffer);
    pdf.setTitle(QStringLiteral("Protokoll der Messreihe"));
    pdf.setCreator(QStringLiteral("Dynamisches Wägen"));
    ProtokollSeiteEinrichten(pdf);
    // Comes after the default page so that the chosen one replaces it.
    if (seite) pdf.setPageLayout(*seite);
    gezeichnet = ProtokollZeichnen(pdf, daten);
  }
  if (!gezeichnet) return std::nullopt;
  return bytes;
}

QString ProtokollSpeicherMeldung(const QString& pfad, const QString& grund) {
  return QStringLiteral("Das Protokoll konnte nicht als Datei „%1“ gespeichert werden.\n\nGrund: %2")
      .arg(QDir::toNativeSeparators(pfad), grund);
}

std::optional<QString> ProtokollAlsPdfSpeichern(const QString& pfad, const ProtokollDaten& daten,
                                                const std::optional<QPageLayout>& seite) {
  const auto pdf = ProtokollAlsPdf(daten, seite);
  if (!pdf)
    return ProtokollSpeicherMeldung(pfad, QStringLiteral("Das Protokoll konnte nicht erzeugt werden."));
  const auto fehler =
      AtomarSpeichern(QFile::encodeName(pfad).toStdString(), std::string_view(pdf->data(), pdf->size()));
  if (!fehler) return std::nullopt;
  return ProtokollSpeicherMeldung(pfad, QString::fromStdString(fehler->grund));
}
