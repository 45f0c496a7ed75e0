/*
 * Builds the output of liste and verlauf as strings and leaves the writing to the caller. A list
 * is made in three steps, opening, one call per record and closing, which need the same format and
 * this order to join into a well-formed whole. The course of an instrument is built in a single
 * call. Both share the helpers for JSON objects and CSV rows, which pass their values through
 * JsonText and CsvFeld, so that quotes and line breaks in a record cannot break the form.
 */
#include "messreihe-archiv/Listenausgabe.h"

#include <utility>

#include "archiv/Archivdatum.h"
#include "dateien/Textfelder.h"
#include "dateien/Zitat.h"

namespace {

std::string_view ArtText(Satzart art) { return art == Satzart::bericht ? "Prüfbericht" : "Messreihe"; }

using Felder = std::vector<std::pair<std::string_view, std::string_view>>;

// The fields of an object, without its braces.
void JsonFelder(std::string& aus, const Felder& felder) {
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i) aus += ", ";
    JsonText(aus, felder[i].first);
    aus += ": ";
    // Each value becomes a JSON string, figures included, so they keep the exact text they have in
    // the record. The id is written as a bare number by the callers.
    JsonText(aus, felder[i].second);
  }
}

void JsonKriterien(std::string& aus, const std::vector<Kriteriumsurteil>& kriterien) {
  // Starts with a comma, so at least one field must already stand in the object. Without criteria
  // the array is written empty rather than left out.
  aus += ", \"kriterien\": [";
  for (std::size_t i = 0; i < kriterien.size(); ++i) {
    const Kriteriumsurteil& k = kriterien[i];
    aus += i ? ", {" : "{";
    JsonFelder(aus, {{"name", k.name}, {"grenze", k.grenze}, {"messwert", k.messwert}, {"einheit", k.einheit},
                     {"urteil", k.urteil}});
    aus += '}';
  }
  aus += ']';
}

// The result holds views into p and copies no text, so p must outlive it.
Felder Punktfelder(const Punktkennzahlen& p) {
  return {{"pruefpunkt", p.bezeichnung},
          {"einheit", p.einheit},
          {"last", p.last},
          {"anzahl", p.anzahl},
          {"mittelwert", p.mittelwert},
          {"abweichungMittelwert", p.abweichung},
          {"standardabweichung", p.standardabweichung},
          {"standardabweichungProzentLast", p.standardabweichungProzentLast},
          {"urteil", p.urteil}};
}

void CsvZeile(std::string& aus, const std::vector<std::string_view>& felder) {
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i) aus += ',';
    CsvFeld(aus, felder[i]);
  }
  aus += '\n';
}

// Returns the first criterion whose name matches byte for byte, or nullptr. The pointer leads into
// p and is good only as long as p is unchanged.
const Kriteriumsurteil* Kriterium(const Punktkennzahlen& p, std::string_view name) {
  for (const auto& k : p.kriterien)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace

std::string ListenAnfang(Listenformat format) {
  switch (format) {
    case Listenformat::json: return "[";
    case Listenformat::csv:
      // The 14 columns stand in the same order as the values in the csv branch of ListenEintrag; a
      // change to one needs the same change in the other.
      return "id,geaendert,art,pruefling,seriennummer,ort,pruefer,klasse,eichwert,pruefung,ergebnis,sha256,"
             "dateiname,archiviert\n";
    case Listenformat::text: break;
  }
  return {};
}

std::string ListenEintrag(Listenformat format, const Archiveintrag& e, bool erster) {
  const Archivsatz& s = e.satz;
  const std::string id = std::to_string(e.id);
  std::string aus;
  switch (format) {
    case Listenformat::json: {
      // The comma goes before a record, not after it, because at this point nobody knows whether
      // another follows. `erster` must therefore be true for exactly the first record of the whole
      // list.
      aus += erster ? "\n  " : ",\n  ";
      aus += "{\"id\": " + id + ", ";
      JsonFelder(aus, {{"art", s.art == Satzart::bericht ? "bericht" : "reihe"}, {"dateiname", s.dateiname},
                       {"sha256", s.sha256}, {"pruefling", s.pruefling}, {"seriennummer", s.seriennummer},
                       {"ort", s.ort}, {"pruefer", s.pruefer}, {"geaendert", s.geaendert},
                       {"archiviert", e.archiviert}, {"klasse", s.klasse}, {"eichwert", s.eichwert},
                       {"pruefung", s.pruefart}, {"ergebnis", s.ergebnis}});
      aus += ", \"punkte\": [";
      for (std::size_t i = 0; i < s.punkte.size(); ++i) {
        aus += i ? ", {" : "{";
        // Fields first, then criteria: JsonKriterien adds its own leading comma.
        JsonFelder(aus, Punktfelder(s.punkte[i]));
        JsonKriterien(aus, s.punkte[i].kriterien);
        aus += '}';
      }
      aus += "]}";
      return aus;
    }
    case Listenformat::csv:
      CsvZeile(aus, {id, s.geaendert, s.art == Satzart::bericht ? "bericht" : "reihe", s.pruefling,
                     s.seriennummer, s.ort, s.pruefer, s.klasse, s.eichwert, s.pruefart, s.ergebnis, s.sha256,
                     s.dateiname, e.archiviert});
      return aus;
    case Listenformat::text: break;
  }
  // Field texts are quoted safely: a record may hold anything a tester typed.
  aus = "Nr. " + id + "  " + ZeitAnzeige(s.geaendert) + "  " + std::string(ArtText(s.art)) + "  " + Zitat(s.pruefling) +
        "  SN " + Zitat(s.seriennummer) + "  " + Zitat(s.ort) + "  " + Zitat(s.pruefer) + "  " + s.ergebnis + "\n";
  return aus;
}

std::string ListenEnde(Listenformat format, std::size_t anzahl) {
  switch (format) {
    // Together with the opening, an empty list reads "[]"; otherwise the bracket gets a line of
    // its own. `anzahl` must be the number of records written.
    case Listenformat::json: return anzahl ? "\n]\n" : "]\n";
    case Listenformat::csv: return {};
    case Listenformat::text: break;
  }
  return anzahl == 1 ? "1 Datensatz\n" : std::to_string(anzahl) + " Datensätze\n";
}

std::string VerlaufAusgabe(Listenformat format, const std::vector<Verlaufspunkt>& verlauf) {
  std::string aus = format == Listenformat::json ? "[" : "";
  if (format == Listenformat::csv)
    aus += "id,geaendert,pruefpunkt,einheit,last,anzahl,abweichungMittelwert,grenzeAbweichungMittelwert,"
           "standardabweichung,grenzeStandardabweichung,urteil\n";
  for (std::size_t i = 0; i < verlauf.size(); ++i) {
    const Verlaufspunkt& v = verlauf[i];
    const Punktkennzahlen& p = v.punkt;
    // The names must match those stored with the record exactly, or the limit is treated as
    // missing.
    const auto* mittel = Kriterium(p, "Abweichung des Mittelwerts");
    const auto* s = Kriterium(p, "Standardabweichung (s)");
    const std::string id = std::to_string(v.id);
    if (format == Listenformat::csv) {
      // A missing criterion gives an empty field, so the later columns stay under their headings.
      CsvZeile(aus, {id, v.geaendert, p.bezeichnung, p.einheit, p.last, p.anzahl, p.abweichung,
                     mittel ? std::string_view(mittel->grenze) : "", p.standardabweichung,
                     s ? std::string_view(s->grenze) : "", p.urteil});
      continue;
    }
    aus += i ? ",\n  " : "\n  ";
    aus += "{\"id\": " + id + ", ";
    Felder felder = Punktfelder(p);
    // Put in front so that the data of the record precede those of the point within one flat
    // object. The views point into v, which lives in `verlauf` throughout.
    felder.insert(felder.begin(), {{"geaendert", v.geaendert}, {"klasse", v.klasse}, {"eichwert", v.eichwert},
                                   {"pruefung", v.pruefart}});
    JsonFelder(aus, felder);
    JsonKriterien(aus, p.kriterien);
    aus += '}';
  }
  if (format == Listenformat::json) aus += verlauf.empty() ? "]\n" : "\n]\n";
  return aus;
}
