#pragma once
// Characters of the texts a user typed that the document cannot carry as typed: ones no installed
// font has (they print as an empty box), and ones beyond the Basic Multilingual Plane (emoji, musical
// and historic scripts), which the PDF's text layer loses even where a font draws them, so that a
// search or a copy does not find them. The operator is told which, before the record is signed.

#include <QFont>
#include <QString>
#include <QStringList>

struct Berichtsdaten;
struct ProtokollDaten;

struct Zeichenbefund {
  QList<char32_t> ohneSchrift;      // drawn as an empty box
  QList<char32_t> ohneTextschicht;  // drawn, but not in the text layer
  bool leer() const { return ohneSchrift.isEmpty() && ohneTextschicht.isEmpty(); }
};

// Each distinct character of the texts, laid out in each of the fonts with the system's fallback.
Zeichenbefund ZeichenPruefen(const QStringList& texte, const QList<QFont>& schriften);

// The texts of a protocol or a report that come from the user: the identification, the unit, the
// captions of the series, the file name.
QStringList Benutzertexte(const ProtokollDaten& daten);
QStringList Benutzertexte(const Berichtsdaten& daten);

// The German note that names each character with its code, e.g. "„한“ (U+D55C)"; empty when there is
// none.
QString ZeichenHinweis(const Zeichenbefund& befund);

// ZeichenHinweis of the user's texts in the fonts of the document.
QString ZeichenHinweis(const ProtokollDaten& daten);
QString ZeichenHinweis(const Berichtsdaten& daten);
