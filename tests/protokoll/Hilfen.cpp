#include "Hilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

std::string Blanks(const char* text) {
  return QString::fromUtf8(text).replace(QChar(u'·'), QLatin1Char(' ')).toStdString();
}

ProtokollDaten DreiWerte() {
  ProtokollDaten d;
  d.einheit = "g";
  d.nachkommastellen = 1;
  d.hoechstlast = Blanks("····2000.0");
  d.last = Blanks("····1000.0");
  d.statAnzeige = Blanks("····1000.0");
  d.eintraege = {
      Blanks("·····999.5·g···········-0.5·g"),
      Blanks("····1000.5·g············0.5·g"),
      Blanks("····1001.0·g············1.0·g"),
  };
  d.zahlWaeg = "3";
  d.minAnz = Blanks("····999.5·g");
  d.maxAnz = Blanks("···1001.0·g");
  d.mittelwert = Blanks("·1000.33g");
  d.abwMittelw = Blanks("····0.33g");
  d.standardAbw = Blanks("····0.76g");
  d.standardAbwProz = Blanks("···0.038·%");
  d.standardAbwProzLast = Blanks("···0.076·%");
  d.mathAbw = Blanks("····0.71g");
  d.zeitpunkt = QDateTime(QDate(2026, 12, 15), QTime(14, 32));
  DarstellungAufbereiten(d);
  return d;
}

namespace {

// Tenths as text with one decimal: 9001 → "900.1", -999 → "-99.9".
QString Zehntel(int z) {
  const QString ziffern = QString::number(z < 0 ? -z : z).rightJustified(2, QLatin1Char('0'));
  return (z < 0 ? QStringLiteral("-") : QString()) + ziffern.left(ziffern.size() - 1) + QLatin1Char('.') +
         ziffern.right(1);
}

}  // namespace

ProtokollDaten VieleWerte(int anzahl) {
  ProtokollDaten d = DreiWerte();
  d.eintraege.clear();
  for (int nr = 1; nr <= anzahl; ++nr) {
    const QString zeile = Zehntel(9000 + nr).rightJustified(10) + QStringLiteral(" g     ") +
                          Zehntel(9000 + nr - 10000).rightJustified(10) + QStringLiteral(" g");
    d.eintraege.push_back(zeile.toStdString());
  }
  d.zahlWaeg = std::to_string(anzahl);
  DarstellungAufbereiten(d);
  return d;
}

QString VieleWerteZeile(int nr) {
  return QStringLiteral("%1 %2 g %3 g").arg(nr).arg(Zehntel(9000 + nr), Zehntel(nr - 1000));
}

QStringList PdfSeiten(const QString& pfad) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAMM), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  EXPECT_TRUE(pdftotext.waitForFinished(60000));
  EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
  QStringList seiten = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  for (QString& seite : seiten) {
    QStringList zeilen = seite.split(QLatin1Char('\n'));
    // A leading blank on every line lets a search for " 1 …" tell row 1 from row 41.
    for (QString& zeile : zeilen)
      zeile = QLatin1Char(' ') + zeile.replace(blanks, QStringLiteral(" ")).trimmed();
    seite = zeilen.join(QLatin1Char('\n'));
  }
  return seiten;
}

QStringList Ordnerinhalt(const QString& ordner) {
  QStringList inhalt;
  QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    inhalt << QStringLiteral("%1 %2")
                  .arg(QDir(ordner).relativeFilePath(it.filePath()))
                  .arg(it.fileInfo().size());
  }
  inhalt.sort();
  return inhalt;
}

QByteArray PdfToText(const QStringList& argumente) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAMM), argumente);
  EXPECT_TRUE(pdftotext.waitForFinished(60000));
  EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
  return pdftotext.readAllStandardOutput();
}

std::vector<Seite> Boxen(const QString& pfad) {
  const QString xhtml = QString::fromUtf8(PdfToText({QStringLiteral("-bbox"), pfad, QStringLiteral("-")}));
  static const QRegularExpression element(
      QStringLiteral(R"x(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )x"
                     R"x(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
  std::vector<Seite> seiten;
  for (auto it = element.globalMatch(xhtml); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      seiten.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
    } else if (!seiten.empty()) {
      const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
      const QPointF b(m.captured(5).toDouble(), m.captured(6).toDouble());
      seiten.back().woerter.push_back({m.captured(7), QRectF(a, b)});
    }
  }
  return seiten;
}

QString OhneBlanks(QString text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.remove(blanks);
}
