#include "archiv/Archivdatum.h"

#include <chrono>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

// The number of exactly `stellen` digits at `ab`; nothing when one is missing.
std::optional<int> Ziffern(std::string_view text, std::size_t ab, std::size_t stellen) {
  if (text.size() < ab + stellen) return std::nullopt;
  int zahl = 0;
  for (std::size_t i = ab; i < ab + stellen; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    zahl = zahl * 10 + (text[i] - '0');
  }
  return zahl;
}

std::optional<std::chrono::year_month_day> Tag(int jahr, int monat, int tag) {
  const std::chrono::year_month_day datum{std::chrono::year(jahr),
                                          std::chrono::month(static_cast<unsigned>(monat)),
                                          std::chrono::day(static_cast<unsigned>(tag))};
  if (!datum.ok()) return std::nullopt;
  return datum;
}

std::string ZweiStellen(int zahl) {
  return std::string(1, static_cast<char>('0' + zahl / 10)) + static_cast<char>('0' + zahl % 10);
}

struct Zeitpunkt {
  std::chrono::year_month_day tag;
  int stunde = 0, minute = 0, sekunde = 0;
  int versatzMinuten = 0;  // east of UTC
};

// "JJJJ-MM-TTTHH:MM:SS" followed by "Z" or "+HHMM"/"-HHMM" (or "+HH:MM").
std::optional<Zeitpunkt> ZeitpunktLesen(std::string_view t) {
  const auto jahr = Ziffern(t, 0, 4), monat = Ziffern(t, 5, 2), tag = Ziffern(t, 8, 2);
  const auto stunde = Ziffern(t, 11, 2), minute = Ziffern(t, 14, 2), sekunde = Ziffern(t, 17, 2);
  if (!jahr || !monat || !tag || !stunde || !minute || !sekunde || t[4] != '-' || t[7] != '-' ||
      t[10] != 'T' || t[13] != ':' || t[16] != ':')
    return std::nullopt;
  const auto datum = Tag(*jahr, *monat, *tag);
  if (!datum || *stunde > 23 || *minute > 59 || *sekunde > 60) return std::nullopt;
  Zeitpunkt z{*datum, *stunde, *minute, *sekunde, 0};
  const std::string_view rest = t.substr(19);
  if (rest == "Z") return z;
  if (rest.size() < 5 || (rest[0] != '+' && rest[0] != '-')) return std::nullopt;
  const std::size_t mm = rest[3] == ':' ? 4 : 3;
  const auto vh = Ziffern(rest, 1, 2), vm = Ziffern(rest, mm, 2);
  if (!vh || !vm || rest.size() != mm + 2) return std::nullopt;
  z.versatzMinuten = (rest[0] == '-' ? -1 : 1) * (*vh * 60 + *vm);
  return z;
}

std::string Tagestext(const std::chrono::year_month_day& d) {
  return ZweiStellen(static_cast<int>(static_cast<unsigned>(d.day()))) + "." +
         ZweiStellen(static_cast<int>(static_cast<unsigned>(d.month()))) + "." +
         GanzzahlAlsText(static_cast<int>(d.year()));
}

}  // namespace

std::optional<std::string> TagAusEingabe(std::string_view eingabe) {
  const std::string_view t = OhneRandblanks(eingabe);
  std::optional<int> jahr, monat, tag;
  if (t.size() == 10 && t[2] == '.' && t[5] == '.') {
    tag = Ziffern(t, 0, 2), monat = Ziffern(t, 3, 2), jahr = Ziffern(t, 6, 4);
  } else if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
    jahr = Ziffern(t, 0, 4), monat = Ziffern(t, 5, 2), tag = Ziffern(t, 8, 2);
  }
  if (!jahr || !monat || !tag || !Tag(*jahr, *monat, *tag)) return std::nullopt;
  const std::string jjjj = GanzzahlAlsText(*jahr);
  return std::string(4 - jjjj.size(), '0') + jjjj + "-" + ZweiStellen(*monat) + "-" + ZweiStellen(*tag);
}

std::string ZeitAnzeige(std::string_view zeitpunkt) {
  const auto z = ZeitpunktLesen(zeitpunkt);
  if (!z) return std::string(zeitpunkt);
  return Tagestext(z->tag) + " " + ZweiStellen(z->stunde) + ":" + ZweiStellen(z->minute);
}

std::string TagAnzeige(std::string_view zeitpunkt) {
  const auto z = ZeitpunktLesen(zeitpunkt);
  return z ? Tagestext(z->tag) : std::string(zeitpunkt);
}

std::optional<std::int64_t> SekundenSeit1970(std::string_view zeitpunkt) {
  const auto z = ZeitpunktLesen(zeitpunkt);
  if (!z) return std::nullopt;
  const std::int64_t tage = std::chrono::sys_days(z->tag).time_since_epoch().count();
  return tage * 86400 + z->stunde * 3600 + z->minute * 60 + z->sekunde - std::int64_t{z->versatzMinuten} * 60;
}
