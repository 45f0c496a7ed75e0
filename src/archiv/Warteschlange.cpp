/*
 * Brings records into the archive and keeps those that fail as files in a folder.
 * Archivablage::Ablegen first turns the bytes into a record, then opens the archive if need be,
 * lets Nachholen empty the queue into it, and stores the new record last. If opening or storing
 * fails, Einreihen writes the bytes to a file named after their SHA-256. Nachholen deletes such a
 * file only after the archive has accepted its record.
 */
#include "archiv/Warteschlange.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "dateien/AtomareDatei.h"
#include "dateien/DateiLesen.h"
#include "dateien/Pruefsumme.h"
#include "messreihe/Reihendatei.h"

namespace fs = std::filesystem;

namespace {

// The closing newline is part of the mark, so the name begins right after it. If this text
// changes, Lesen no longer recognises files already waiting.
constexpr std::string_view kKennung = "Dynamisches Wägen: Warteschlange 1\n";
constexpr std::string_view kEndung = ".warten";

struct Gelesen {
  Wartender wartender;
  std::string inhalt;
};

// The queue's file: its first line, the record's name (in the series file's notation), the time, then
// the bytes as they are.
std::optional<Gelesen> Lesen(const std::string& datei) {
  auto gelesen = DateiLesen(datei);
  auto* text = std::get_if<std::string>(&gelesen);
  if (!text || !text->starts_with(kKennung)) return std::nullopt;
  // Only the first two newlines after the mark separate fields; later ones belong to the record.
  // In "a.txt\n1700000000\n" plus the bytes, nameEnde and zeitEnde are those two newlines.
  const std::size_t nameEnde = text->find('\n', kKennung.size());
  if (nameEnde == std::string::npos) return std::nullopt;
  const std::size_t zeitEnde = text->find('\n', nameEnde + 1);
  if (zeitEnde == std::string::npos) return std::nullopt;
  auto name = ReihendateiDemaskiert(std::string_view(*text).substr(kKennung.size(), nameEnde - kKennung.size()));
  long long zeit = 0;
  const auto [ende, fehler] = std::from_chars(text->data() + nameEnde + 1, text->data() + zeitEnde, zeit);
  // The number must fill its whole line: "12x" stops at the x and is rejected, as is an empty
  // line.
  if (!name || fehler != std::errc() || ende != text->data() + zeitEnde) return std::nullopt;
  Gelesen g;
  g.inhalt = text->substr(zeitEnde + 1);
  g.wartender = {datei, std::move(*name), static_cast<std::time_t>(zeit), Sha256(g.inhalt)};
  return g;
}

}  // namespace

Warteschlange::Warteschlange(std::string ordner) : ordner_(std::move(ordner)) {}

std::optional<Archivfehler> Warteschlange::Einreihen(const std::string& dateiname, const std::string& inhalt,
                                                     std::time_t zeit) {
  std::error_code fehler;
  // An error is left to AtomarSpeichern, which cannot write without the folder and then names the
  // cause.
  fs::create_directories(ordner_, fehler);
  const std::string datei = ordner_ + "/" + Sha256(inhalt) + std::string(kEndung);
  // Equal bytes give an equal file name, so a second call with another name or time changes
  // nothing: the first ones stay.
  if (fs::exists(datei, fehler)) return std::nullopt;
  std::string text(kKennung);
  ReihendateiMaskiert(text, dateiname);
  text += '\n' + std::to_string(static_cast<long long>(zeit)) + '\n';
  text += inhalt;
  // Written under a temporary name ending in ".tmp" and then renamed, so a run over the queue
  // never meets a half-written entry.
  if (auto f = AtomarSpeichern(datei, text))
    return Archivfehler{"Auch die Warteschlange des Archivs kann die Datei nicht aufnehmen: " + f->grund};
  return std::nullopt;
}

std::vector<Wartender> Warteschlange::Eintraege() const {
  std::vector<Wartender> eintraege;
  std::error_code fehler;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& eintrag : fs::directory_iterator(ordner_, fehler)) {
    if (eintrag.path().extension() != kEndung) continue;
    if (auto g = Lesen(eintrag.path().string())) eintraege.push_back(std::move(g->wartender));
  }
  // The path settles equal times, which have only whole seconds, so the order is the same on every
  // run.
  std::sort(eintraege.begin(), eintraege.end(),
            [](const Wartender& a, const Wartender& b) { return std::tie(a.zeit, a.datei) < std::tie(b.zeit, b.datei); });
  return eintraege;
}

// Goes by the file ending without opening anything, so it can exceed the number of entries that
// Eintraege can read.
std::size_t Warteschlange::Anzahl() const {
  std::size_t anzahl = 0;
  std::error_code fehler;
  for (const auto& eintrag : fs::directory_iterator(ordner_, fehler))
    if (eintrag.path().extension() == kEndung) ++anzahl;
  return anzahl;
}

Nachholbericht Warteschlange::Nachholen(Archiv& archiv) {
  Nachholbericht bericht;
  const auto eintraege = Eintraege();
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    const Wartender& w = eintraege[i];
    // Read again because the list carries no contents; only one record's bytes are held at a time.
    // The file may also have gone or changed since the list was made.
    auto g = Lesen(w.datei);
    auto satz = g ? ArchivsatzAus(std::move(g->inhalt), w.dateiname, w.zeit)
                  : std::variant<Archivsatz, Archivfehler>(Archivfehler{"unlesbar"});
    std::error_code fehler;
    if (std::holds_alternative<Archivfehler>(satz)) {
      // The new ending is no longer kEndung, so later runs pass over the file while its bytes are
      // kept.
      fs::rename(w.datei, w.datei + ".defekt", fehler);
      continue;
    }
    auto ablage = archiv.Ablegen(std::get<Archivsatz>(satz));
    if (auto* f = std::get_if<Archivfehler>(&ablage)) {
      bericht.fehler = *f;
      // Counts the failed record and those not yet tried: with 5 entries and a failure at i = 2, 3
      // are waiting.
      bericht.wartend = eintraege.size() - i;
      return bericht;
    }
    // Only after the archive has the record; a crash in between merely offers the same record
    // again next time.
    fs::remove(w.datei, fehler);
    ++bericht.abgelegt;
  }
  return bericht;
}

// The queue is held by reference and must outlive this object.
Archivablage::Archivablage(Archivort ort, Warteschlange& schlange) : ort_(std::move(ort)), schlange_(schlange) {}

Archivierung Archivablage::Ablegen(const std::string& dateiname, const std::string& inhalt, std::time_t zeit) {
  Archivierung ergebnis;
  // Checked before the archive or the queue is touched, so bytes that are no record never enter
  // either.
  auto satz = ArchivsatzAus(inhalt, dateiname, zeit);
  if (auto* f = std::get_if<Archivfehler>(&satz)) {
    ergebnis.fehler = *f;
    return ergebnis;
  }
  // The failure is returned even when queuing works. If queuing fails too, both reasons are joined
  // and wartet stays false.
  auto warten = [&](Archivfehler fehler) {
    if (auto f = schlange_.Einreihen(dateiname, inhalt, zeit)) fehler.grund += " " + f->grund;
    else ergebnis.wartet = true;
    ergebnis.fehler = std::move(fehler);
    return ergebnis;
  };
  if (unerreichbar_) return warten(*unerreichbar_);
  if (!archiv_) {
    auto geoeffnet = ArchivOeffnen(ort_);
    if (auto* f = std::get_if<Archivfehler>(&geoeffnet)) {
      // Never cleared, so this object does not try to open again; a new one is needed for that.
      unerreichbar_ = *f;
      return warten(*f);
    }
    archiv_ = std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
    // Runs after each successful opening, including one after a failed store. If it stops early,
    // the new record is still tried below.
    ergebnis.nachgeholt = schlange_.Nachholen(*archiv_);
  }
  auto ablage = archiv_->Ablegen(std::get<Archivsatz>(satz));
  if (auto* f = std::get_if<Archivfehler>(&ablage)) {
    archiv_.reset();  // opened again for the next record: a server may be back
    return warten(*f);
  }
  ergebnis.ablage = std::get<Ablage>(ablage);
  return ergebnis;
}

Archivierung Archivieren(const Archivort& ort, Warteschlange& schlange, const std::string& dateiname,
                         const std::string& inhalt, std::time_t zeit) {
  return Archivablage(ort, schlange).Ablegen(dateiname, inhalt, zeit);
}
