#include "archiv/Datum.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::optional<int> Zahl(std::string_view text) {
  int zahl = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
  if (text.empty() || text.size() > 4 || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  return zahl;
}

std::vector<std::string_view> Teile(std::string_view text, char trenner) {
  std::vector<std::string_view> teile;
  for (std::size_t pos; (pos = text.find(trenner)) != std::string_view::npos; text.remove_prefix(pos + 1))
    teile.push_back(text.substr(0, pos));
  teile.push_back(text);
  return teile;
}

bool Schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

}  // namespace

std::optional<std::string> IsoDatum(std::string_view text) {
  std::optional<int> jahr, monat, tag;
  if (auto t = Teile(text, '-'); t.size() == 3 && t[0].size() == 4) {
    jahr = Zahl(t[0]), monat = Zahl(t[1]), tag = Zahl(t[2]);
  } else if (auto d = Teile(text, '.'); d.size() == 3 && d[2].size() == 4) {
    jahr = Zahl(d[2]), monat = Zahl(d[1]), tag = Zahl(d[0]);
  }
  if (!jahr || !monat || !tag || *monat < 1 || *monat > 12 || *tag < 1) return std::nullopt;
  static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (*tag > kTage[*monat - 1] + (*monat == 2 && Schaltjahr(*jahr) ? 1 : 0)) return std::nullopt;
  const int stellen[] = {*jahr, *monat, *tag};
  std::string ergebnis;
  for (int i = 0; i < 3; ++i) {
    const int breite = i == 0 ? 4 : 2;
    std::string teil = std::to_string(stellen[i]);
    ergebnis += (i ? "-" : "") + std::string(static_cast<std::size_t>(breite) - std::min<std::size_t>(teil.size(), breite), '0') + teil;
  }
  return ergebnis;
}
