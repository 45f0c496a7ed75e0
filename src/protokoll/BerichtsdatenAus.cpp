#include "protokoll/BerichtsdatenAus.h"

#include <algorithm>
#include <optional>

namespace {

namespace R = Reihenschluessel;

std::string Feld(const Reihendatei& reihe, std::string_view schluessel) {
  return std::string(reihe.Feld(schluessel).value_or(""));
}

// The day of a time the window writes into a series file ("2026-12-15T09:00:00+0100"); absent when
// the text is none.
std::optional<QDate> Tag(const Reihendatei& reihe, std::string_view schluessel) {
  const QDate tag = QDate::fromString(QString::fromStdString(Feld(reihe, schluessel)).left(10), Qt::ISODate);
  if (!tag.isValid()) return std::nullopt;
  return tag;
}

// From the first day a series was created to the last day one was changed, as their files say.
std::string Pruefdatum(const Pruefbericht& bericht) {
  std::optional<QDate> von, bis;
  for (const Pruefpunkt& punkt : bericht.punkte) {
    const auto erstellt = Tag(punkt.reihe, "Erstellt");
    const auto geaendert = Tag(punkt.reihe, "Geändert");
    for (const auto& tag : {erstellt, geaendert}) {
      if (!tag) continue;
      von = std::min(von.value_or(*tag), *tag);
      bis = std::max(bis.value_or(*tag), *tag);
    }
  }
  if (!von) return {};
  const QString format = QStringLiteral("dd.MM.yyyy");
  return (von == bis ? von->toString(format)
                     : von->toString(format) + QStringLiteral(" bis ") + bis->toString(format))
      .toStdString();
}

}  // namespace

Berichtsdaten BerichtsdatenAus(const Pruefbericht& bericht, const std::string& pruefsumme, const QDateTime& zeitpunkt) {
  Berichtsdaten daten;
  daten.nummer = bericht.nummer;
  daten.kennung = bericht.kennung;
  daten.pruefung = bericht.pruefung;
  for (const Pruefpunkt& punkt : bericht.punkte) {
    ProtokollDaten p;
    p.einheit = Feld(punkt.reihe, R::einheit);
    p.nachkommastellen = NachkommastellenDer(punkt.reihe);
    p.hoechstlast = Feld(punkt.reihe, R::hoechstlast);
    p.last = Feld(punkt.reihe, R::last);
    p.statAnzeige = Feld(punkt.reihe, R::statAnzeige);
    p.eintraege = punkt.reihe.eintraege;
    p.kennung = bericht.kennung;
    p.pruefung = bericht.pruefung;
    p.zeitpunkt = zeitpunkt;
    ErgebnisseAuswerten(p);
    daten.punkte.push_back({punkt.bezeichnung, std::move(p)});
  }
  const Berichtsergebnis ergebnis = BerichtAuswerten(bericht);
  daten.gesamturteil = ergebnis.gesamt;
  daten.gesamt = std::string(GesamturteilText(ergebnis.gesamt));
  daten.gruende = ergebnis.gruende;
  daten.zeitpunkt = zeitpunkt;
  daten.pruefdatum = Pruefdatum(bericht);
  if (bericht.aussageGegenstand) daten.aussagen.emplace_back(kAussageGegenstand);
  if (bericht.aussageAuszuege) daten.aussagen.emplace_back(kAussageAuszuege);
  daten.pruefsumme = pruefsumme;
  return daten;
}
