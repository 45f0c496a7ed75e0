// Saving the PDF: all or nothing. The tests run as root too, where missing write permission blocks
// nothing; the failures used here fail for root as well.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Hilfen.h"
#include "protokoll/ProtokollSpeichern.h"

namespace {

TEST(ProtokollSpeichern, Dateivorschlag) {
  EXPECT_EQ(ProtokollDateiname(QDateTime(QDate(2026, 12, 15), QTime(14, 32, 59))),
            QStringLiteral("Protokoll_2026-12-15_1432.pdf"));
  EXPECT_EQ(ProtokollDateiname(QDateTime(QDate(2027, 1, 5), QTime(9, 7))),
            QStringLiteral("Protokoll_2027-01-05_0907.pdf"));
}

struct Zielfall {
  const char* name;
  const char* ziel;    // below the temporary folder; a leading / makes it absolute
  const char* ordner;  // created beforehand below the temporary folder, or empty
  const char* grund;   // part of the message
};

void PrintTo(const Zielfall& f, std::ostream* os) { *os << f.name; }

class UnbeschreibbaresZiel : public testing::TestWithParam<Zielfall> {};

TEST_P(UnbeschreibbaresZiel, MeldetDateiUndGrundUndHinterlaesstNichts) {
  const Zielfall& fall = GetParam();
  QTemporaryDir tmp;
  if (*fall.ordner) {
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromUtf8(fall.ordner)));
  }
  const QString ziel =
      fall.ziel[0] == '/' ? QString::fromUtf8(fall.ziel) : tmp.filePath(QString::fromUtf8(fall.ziel));
  const QStringList vorher = Ordnerinhalt(tmp.path());

  const auto fehler = ProtokollAlsPdfSpeichern(ziel, DreiWerte());

  ASSERT_TRUE(fehler.has_value());
  EXPECT_TRUE(fehler->contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(ziel))))
      << fehler->toStdString();
  EXPECT_TRUE(fehler->contains(QString::fromUtf8(fall.grund))) << fehler->toStdString();
  EXPECT_EQ(Ordnerinhalt(tmp.path()), vorher);
  if (fall.ziel[0] == '/') {
    EXPECT_FALSE(QFileInfo(ziel).isFile());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ziele, UnbeschreibbaresZiel,
    testing::Values(Zielfall{"OrdnerFehlt", "fehlt/Protokoll.pdf", "", "existiert nicht"},
                    Zielfall{"ZielIstOrdner", "Protokoll.pdf", "Protokoll.pdf", "besteht bereits ein Ordner"},
                    // /proc takes no new files, not even from root.
                    Zielfall{"OrdnerNimmtKeineDateien", "/proc/Protokoll.pdf", "",
                             "kann keine Datei angelegt werden"}),
    [](const testing::TestParamInfo<Zielfall>& info) { return std::string(info.param.name); });

TEST(ProtokollSpeichern, VollerDatentraegerLaesstAlteDateiUnveraendert) {
  QTemporaryDir tmp;
  const QString ziel = tmp.filePath(QStringLiteral("Protokoll.pdf"));
  {
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("altes Protokoll");
  }

  std::optional<QString> fehler;
  {
    const Dateigroessengrenze grenze(4096);
    fehler = ProtokollAlsPdfSpeichern(ziel, DreiWerte());
  }

  ASSERT_TRUE(fehler.has_value());
  EXPECT_TRUE(fehler->contains(QDir::toNativeSeparators(ziel))) << fehler->toStdString();
  EXPECT_TRUE(fehler->contains(QStringLiteral("größer, als das System erlaubt"))) << fehler->toStdString();
  QFile alt(ziel);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), QByteArray("altes Protokoll"));
  EXPECT_EQ(Ordnerinhalt(tmp.path()), QStringList{QStringLiteral("Protokoll.pdf 15")});
}

TEST(ProtokollSpeichern, ErsetztAlteDateiErstWennDieNeueFertigIst) {
  QTemporaryDir tmp;
  const QString ziel = tmp.filePath(QStringLiteral("Protokoll.pdf"));
  {
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("altes Protokoll");
  }
  ASSERT_EQ(ProtokollAlsPdfSpeichern(ziel, DreiWerte()), std::nullopt);
  QFile neu(ziel);
  ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
  const QByteArray inhalt = neu.readAll();
  EXPECT_TRUE(inhalt.startsWith("%PDF-"));
  EXPECT_TRUE(inhalt.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Protokoll.pdf")});
}

}  // namespace
