#include "Unit_fuer_ALLE/Zeilenpuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

Zeilenpuffer::Zeilenpuffer(std::initializer_list<std::string_view> zeilen) {
  reserve(zeilen.size());
  for (std::string_view zeile : zeilen) push_back(zeile);
}

Zeilenpuffer::Zeilenpuffer(const std::vector<std::string>& zeilen) {
  reserve(zeilen.size());
  for (const std::string& zeile : zeilen) push_back(zeile);
}

// A copy keeps only the lines, not the room of erased ones.
Zeilenpuffer::Zeilenpuffer(const Zeilenpuffer& andere) {
  reserve(andere.size());
  for (std::string_view zeile : andere) push_back(zeile);
}

Zeilenpuffer& Zeilenpuffer::operator=(Zeilenpuffer andere) noexcept {
  std::swap(bloecke_, andere.bloecke_);
  std::swap(orte_, andere.orte_);
  std::swap(belegt_, andere.belegt_);
  std::swap(geloescht_, andere.geloescht_);
  return *this;
}

Zeilenpuffer::Ort Zeilenpuffer::Platz(std::size_t laenge) {
  if (laenge > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Zeile zu lang");
  if (bloecke_.empty() || bloecke_.back().groesse - bloecke_.back().belegt < laenge) {
    // Each block twice the one before, from 256 bytes up to 1 MiB, so that a few lines take little;
    // a longer line gets a block of its own size. The characters are left as they are until
    // written, so a block is resident only as far as it is filled.
    const std::size_t vorige = bloecke_.empty() ? 128 : bloecke_.back().groesse;
    const std::size_t groesse = std::max(laenge, std::min(2 * vorige, kBlockgroesse));
    bloecke_.push_back({std::make_unique_for_overwrite<char[]>(groesse), groesse, 0});
  }
  Block& block = bloecke_.back();
  const Ort ort{static_cast<std::uint32_t>(bloecke_.size() - 1), static_cast<std::uint32_t>(block.belegt),
                static_cast<std::uint32_t>(laenge)};
  block.belegt += laenge;
  belegt_ += laenge;
  return ort;
}

void Zeilenpuffer::insert(std::size_t index, std::string_view zeile) {
  orte_.reserve(orte_.size() + 1);  // so that nothing is written when the index cannot grow
  const Ort ort = Platz(zeile.size());
  if (!zeile.empty()) std::memcpy(bloecke_[ort.block].zeichen.get() + ort.anfang, zeile.data(), zeile.size());
  orte_.insert(orte_.begin() + static_cast<std::ptrdiff_t>(index), ort);
}

void Zeilenpuffer::erase(std::size_t index) {
  geloescht_ += orte_[index].laenge;
  orte_.erase(orte_.begin() + static_cast<std::ptrdiff_t>(index));
  // The characters of erased lines stay in their blocks; once they are most of them, the lines
  // are packed anew.
  if (geloescht_ > kBlockgroesse && 2 * geloescht_ > belegt_) *this = Zeilenpuffer(*this);
}

void Zeilenpuffer::clear() { *this = Zeilenpuffer(); }

Zeilenpuffer::operator std::vector<std::string>() const {
  std::vector<std::string> zeilen;
  zeilen.reserve(size());
  for (std::string_view zeile : *this) zeilen.emplace_back(zeile);
  return zeilen;
}

bool operator==(const Zeilenpuffer& a, const Zeilenpuffer& b) { return std::ranges::equal(a, b); }

bool operator==(const Zeilenpuffer& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b, [](std::string_view x, const std::string& y) { return x == y; });
}
