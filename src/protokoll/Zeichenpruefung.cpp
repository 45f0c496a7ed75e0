#include "protokoll/Zeichenpruefung.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>
#include <algorithm>

#include "protokoll/Berichtsdokument.h"
#include "protokoll/ProtokollDaten.h"
#include "protokoll/ProtokollStil.h"

namespace {

// Whether the character is drawn with a glyph of some font: the layout falls back through the
// installed fonts and uses glyph 0, the empty box, only where none has it.
bool HatGlyphe(char32_t zeichen, const QFont& schrift) {
  QTextLayout layout(QString::fromUcs4(&zeichen, 1), schrift);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> laeufe = layout.glyphRuns();
  return !laeufe.isEmpty() && std::ranges::none_of(laeufe, [](const QGlyphRun& lauf) {
    return lauf.glyphIndexes().isEmpty() || lauf.glyphIndexes().contains(0);
  });
}

QString Liste(const QList<char32_t>& zeichen) {
  QStringList teile;
  for (const char32_t z : zeichen)
    teile << QStringLiteral("„%1“ (U+%2)")
                 .arg(QString::fromUcs4(&z, 1),
                      QString::number(z, 16).toUpper().rightJustified(4, QLatin1Char('0')));
  return teile.join(QStringLiteral(", "));
}

QList<QFont> Dokumentschriften() { return {Protokollstil::sans(9.5), Protokollstil::fest(9.5)}; }

}  // namespace

Zeichenbefund ZeichenPruefen(const QStringList& texte, const QList<QFont>& schriften) {
  Zeichenbefund befund;
  QSet<char32_t> gesehen;
  for (const QString& text : texte)
    for (const char32_t zeichen : text.toUcs4()) {
      // Blanks, control and format characters (a joiner in an emoji sequence) draw no glyph of their own.
      const QChar::Category art = QChar::category(zeichen);
      if (gesehen.contains(zeichen) || QChar::isSpace(zeichen) || art == QChar::Other_Control ||
          art == QChar::Other_Format)
        continue;
      gesehen.insert(zeichen);
      if (!std::ranges::all_of(schriften, [zeichen](const QFont& f) { return HatGlyphe(zeichen, f); }))
        befund.ohneSchrift << zeichen;
      else if (QChar::requiresSurrogates(zeichen))
        befund.ohneTextschicht << zeichen;
    }
  return befund;
}

QStringList Benutzertexte(const ProtokollDaten& d) {
  QStringList texte;
  for (const auto& [beschriftung, feld] : PruefkennungFelder())
    texte << QString::fromStdString(d.kennung.*feld);
  texte << QString::fromStdString(d.einheit) << QString::fromStdString(d.reihendatei);
  return texte;
}

QStringList Benutzertexte(const Berichtsdaten& d) {
  QStringList texte;
  for (const auto& [beschriftung, feld] : PruefkennungFelder())
    texte << QString::fromStdString(d.kennung.*feld);
  for (const Berichtspunkt& p : d.punkte)
    texte << QString::fromStdString(p.bezeichnung) << Benutzertexte(p.daten);
  return texte;
}

QString ZeichenHinweis(const Zeichenbefund& befund) {
  QStringList saetze;
  if (!befund.ohneSchrift.isEmpty())
    saetze << QStringLiteral(
                  "Diese Zeichen hat keine installierte Schrift; das Dokument zeigt sie als leeres "
                  "Kästchen: %1.")
                  .arg(Liste(befund.ohneSchrift));
  if (!befund.ohneTextschicht.isEmpty())
    saetze << QStringLiteral(
                  "Diese Zeichen stehen im Dokument, fehlen aber in seinem Text (Suchen und "
                  "Kopieren finden sie nicht): %1.")
                  .arg(Liste(befund.ohneTextschicht));
  return saetze.join(QLatin1Char(' '));
}

QString ZeichenHinweis(const ProtokollDaten& daten) {
  return ZeichenHinweis(ZeichenPruefen(Benutzertexte(daten), Dokumentschriften()));
}

QString ZeichenHinweis(const Berichtsdaten& daten) {
  return ZeichenHinweis(ZeichenPruefen(Benutzertexte(daten), Dokumentschriften()));
}
