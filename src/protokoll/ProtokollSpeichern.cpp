#include "protokoll/ProtokollSpeichern.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "protokoll/ProtokollZeichnen.h"

namespace {

QString Meldung(const QString& pfad, const QString& grund, const QString& system = QString()) {
  QString text = QStringLiteral("Das Protokoll konnte nicht als Datei „%1“ gespeichert werden.\n\nGrund: %2")
                     .arg(QDir::toNativeSeparators(pfad), grund);
  if (!system.isEmpty()) text += QStringLiteral("\n(Meldung des Systems: %1)").arg(system);
  return text;
}

}  // namespace

QString ProtokollDateiname(const QDateTime& zeitpunkt) {
  return QStringLiteral("Protokoll_%1.pdf").arg(zeitpunkt.toString(QStringLiteral("yyyy-MM-dd_HHmm")));
}

std::optional<QString> ProtokollAlsPdfSpeichern(const QString& pfad, const ProtokollDaten& daten) {
  const QFileInfo ziel(pfad);
  if (ziel.isDir()) return Meldung(pfad, QStringLiteral("Unter diesem Namen besteht bereits ein Ordner."));
  if (!ziel.dir().exists()) {
    return Meldung(
        pfad,
        QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(QDir::toNativeSeparators(ziel.dir().path())));
  }

  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) {
    return Meldung(pfad, QStringLiteral("In diesem Ordner kann keine Datei angelegt werden."),
                   datei.errorString());
  }
  bool gezeichnet = false;
  {
    QPdfWriter pdf(&datei);
    pdf.setTitle(QStringLiteral("Protokoll der Messreihe"));
    pdf.setCreator(QStringLiteral("Dynamisches Wägen"));
    ProtokollSeiteEinrichten(pdf);
    gezeichnet = ProtokollZeichnen(pdf, daten);
  }
  if (!gezeichnet) {
    datei.cancelWriting();
    return Meldung(pfad, QStringLiteral("Das Protokoll konnte nicht erzeugt werden."));
  }
  // A write that failed on the way (for example a full disk) shows here: nothing is renamed.
  if (!datei.commit()) {
    const QString grund =
        datei.error() == QFileDevice::WriteError
            ? QStringLiteral(
                  "Die Datei konnte nicht vollständig geschrieben werden; "
                  "möglicherweise ist der Datenträger voll.")
            : QStringLiteral("Die fertige Datei konnte nicht an ihren Platz gebracht werden.");
    return Meldung(pfad, grund, datei.errorString());
  }
  return std::nullopt;
}
