#include "messreihe/Reihenjournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "dateien/Systemursache.h"
#include "messreihe/Journaldatei.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEndung = kJournalEndung;
constexpr std::string_view kSperrEndung = kJournalSperrEndung;
// Ends the records of one change.
constexpr std::string_view kAenderungsende = ".\n";

std::string Zahl(std::size_t n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

std::optional<std::size_t> ZahlLesen(std::string_view text) {
  std::size_t n = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

std::string SperrPfad(std::string_view journal) {
  return std::string(journal.substr(0, journal.size() - kEndung.size())) + std::string(kSperrEndung);
}

template <class T>
auto An(std::vector<T>& v, std::size_t index) {
  return v.begin() + static_cast<std::ptrdiff_t>(index);
}

// One record, line `nummer` of the journal, applied to the state; false for a line that is none.
bool Anwenden(Journalstand& stand, std::string_view zeile, std::size_t nummer) {
  auto& eintraege = stand.reihe.eintraege;
  if (zeile == "0") {
    eintraege.clear();
    stand.eintragsZeilen.clear();
  } else if (zeile.size() >= 2 && zeile[1] == ' ') {
    const std::string_view rest = zeile.substr(2);
    switch (zeile[0]) {
      case '=': {
        const std::size_t trenner = rest.find(": ");
        if (trenner == std::string_view::npos) return false;
        auto wert = ReihendateiDemaskiert(rest.substr(trenner + 2));
        if (!wert) return false;
        const std::string_view schluessel = rest.substr(0, trenner);
        const auto& kopf = stand.reihe.kopf;
        const auto feld = std::ranges::find(kopf, schluessel, [](const auto& f) { return f.first; });
        if (feld == kopf.end())
          stand.kopfZeilen.push_back(nummer);
        else
          stand.kopfZeilen[static_cast<std::size_t>(feld - kopf.begin())] = nummer;
        stand.reihe.Setzen(schluessel, std::move(*wert));
        break;
      }
      case '+': {
        auto text = ReihendateiDemaskiert(rest);
        if (!text) return false;
        eintraege.push_back(std::move(*text));
        stand.eintragsZeilen.push_back(nummer);
        break;
      }
      case '>': {
        const std::size_t blank = rest.find(' ');
        const auto index = ZahlLesen(rest.substr(0, blank));
        if (blank == std::string_view::npos || !index || *index > eintraege.size()) return false;
        auto text = ReihendateiDemaskiert(rest.substr(blank + 1));
        if (!text) return false;
        eintraege.insert(An(eintraege, *index), std::move(*text));
        stand.eintragsZeilen.insert(An(stand.eintragsZeilen, *index), nummer);
        break;
      }
      case '-': {
        const auto index = ZahlLesen(rest);
        if (!index || *index >= eintraege.size()) return false;
        eintraege.erase(An(eintraege, *index));
        stand.eintragsZeilen.erase(An(stand.eintragsZeilen, *index));
        break;
      }
      case 'G': {
        auto datei = ReihendateiDemaskiert(rest);
        if (!datei) return false;
        stand.gespeichertIn = std::move(*datei);
        stand.ungesichert = false;
        return true;
      }
      default:
        return false;
    }
  } else {
    return false;
  }
  stand.ungesichert = true;
  return true;
}

// A snapshot is written in pieces of about this size: a long series needs no second copy as text.
constexpr std::size_t kSnapshotStueck = 1 << 20;

template <class Zeilen>
std::optional<Speicherfehler> SnapshotSchreiben(AtomareDatei& datei, const Reihendatei& kopf, const Zeilen& eintraege,
                                                bool ungesichert, std::string_view gespeichertIn) {
  std::string text(kJournalKennung);
  text += '\n';
  for (const auto& [schluessel, wert] : kopf.kopf) {
    text += "= ";
    text += schluessel;
    text += ": ";
    ReihendateiMaskiert(text, wert);
    text += '\n';
  }
  for (std::string_view zeile : eintraege) {
    text += "+ ";
    ReihendateiMaskiert(text, zeile);
    text += '\n';
    if (text.size() >= kSnapshotStueck) {
      if (auto fehler = datei.Schreiben(text)) return fehler;
      text.clear();
    }
  }
  if (!ungesichert) {
    text += "G ";
    ReihendateiMaskiert(text, gespeichertIn);
    text += '\n';
  }
  text += kAenderungsende;
  return datei.Schreiben(text);
}

// Written all or nothing, like AtomarSpeichern.
template <class Zeilen>
std::optional<Speicherfehler> SnapshotSpeichern(const std::string& pfad, const Reihendatei& kopf,
                                                const Zeilen& eintraege, bool ungesichert,
                                                std::string_view gespeichertIn) {
  AtomareDatei datei(pfad);
  if (auto fehler = datei.Oeffnen()) return fehler;
  if (auto fehler = SnapshotSchreiben(datei, kopf, eintraege, ungesichert, gespeichertIn)) return fehler;
  return datei.Uebernehmen();
}

}  // namespace

std::optional<Speicherfehler> JournalBeiseitelegen(const std::string& journal) {
  const fs::path ordner = fs::path(journal).parent_path() / "verworfen";
  std::error_code fehler;
  fs::create_directories(ordner, fehler);
  if (fehler)
    return Speicherfehler{"Der Ordner „verworfen“ kann nicht angelegt werden: " +
                          Systemursache(fehler.value())};
  // The name tells when it was set aside, so that the oldest can go first.
  const std::string name =
      Zahl(static_cast<std::size_t>(std::time(nullptr))) + "-" + fs::path(journal).filename().string();
  if (JournalUmbenennen(journal, (ordner / name).string()) != 0)
    return Speicherfehler{"Das Journal kann nicht verschoben werden: " + Systemursache(errno)};
  std::vector<fs::path> alle;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) alle.push_back(eintrag.path());
  std::sort(alle.begin(), alle.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
  for (std::size_t i = kVerworfeneBehalten; i < alle.size(); ++i) fs::remove(alle[i], fehler);
  return std::nullopt;
}

std::optional<Journalstand> JournalLesen(std::string_view inhalt) {
  if (!inhalt.starts_with(kJournalKennung) || inhalt.size() == kJournalKennung.size() ||
      inhalt[kJournalKennung.size()] != '\n')
    return std::nullopt;
  inhalt.remove_prefix(kJournalKennung.size() + 1);
  Journalstand stand;
  stand.ungesichert = true;
  bool markiert = false;  // once a mark was seen, records wait for the mark of their change
  std::vector<std::pair<std::string_view, std::size_t>> offen;  // records (with their line) of a change
                                                                // whose mark has not come yet
  bool unlesbar = false;
  std::size_t nummer = 1;
  for (std::size_t ende; !unlesbar && (ende = inhalt.find('\n')) != std::string_view::npos;
       inhalt.remove_prefix(ende + 1)) {
    const std::string_view zeile = inhalt.substr(0, ende);
    ++nummer;
    if (zeile == kAenderungsende.substr(0, 1)) {
      markiert = true;
      for (const auto& [satz, zeilennummer] : offen)
        if (!Anwenden(stand, satz, zeilennummer)) {
          unlesbar = true;
          break;
        }
      offen.clear();
    } else if (markiert) {
      offen.emplace_back(zeile, nummer);
    } else if (!Anwenden(stand, zeile, nummer)) {
      unlesbar = true;
    }
  }
  stand.abgerissen = !unlesbar && (!offen.empty() || !inhalt.empty());
  return stand;
}

namespace {

// The journal's line behind a line of the series file that ReihendateiText makes of its state: the
// first line, the header fields but "Messwerte", "Messwerte: n", the entry lines.
std::size_t JournalZeile(const Journalstand& stand, std::size_t zeile) {
  if (zeile <= 1) return zeile;
  std::size_t n = 1;
  for (std::size_t i = 0; i < stand.reihe.kopf.size(); ++i) {
    if (stand.reihe.kopf[i].first == Reihenschluessel::messwerte) continue;
    if (++n == zeile) return stand.kopfZeilen[i];
  }
  if (++n == zeile) return 0;  // a journal has no such line: the fault is the whole journal's
  const std::size_t eintrag = zeile - n - 1;
  return eintrag < stand.eintragsZeilen.size() ? stand.eintragsZeilen[eintrag] : 0;
}

}  // namespace

std::variant<Reihendatei, Reihendateifehler> JournalAlsReihendatei(std::string_view inhalt) {
  std::optional<Journalstand> stand = JournalLesen(inhalt);
  if (!stand) return Reihendateifehler{1, "Das ist kein Journal einer Messreihe."};
  auto gelesen = ReihendateiLesen(ReihendateiText(stand->reihe));
  if (auto* fehler = std::get_if<Reihendateifehler>(&gelesen))
    fehler->zeile = JournalZeile(*stand, fehler->zeile);
  return gelesen;
}

// --- The journal of the running window. ---------------------------------------------------------------

std::variant<std::unique_ptr<Reihenjournal>, Speicherfehler> Reihenjournal::Anlegen(
    const std::string& ordner) {
  // The name of a window gone before may still be taken by its journal: count on to a free one.
  static std::atomic<unsigned> zaehler{0};
  for (int versuch = 0; versuch < 1000; ++versuch) {
    const std::string stamm =
        ordner + "/reihe-" + Zahl(static_cast<std::size_t>(::getpid())) + "-" + Zahl(zaehler++);
    const std::string pfad = stamm + std::string(kEndung);
    if (fs::exists(pfad)) continue;
    const int fd = JournalSperren(stamm + std::string(kSperrEndung), O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Speicherfehler{"Die Sperrdatei der Sicherung kann nicht angelegt werden: " +
                            Systemursache(errno)};
    }
    return std::unique_ptr<Reihenjournal>(new Reihenjournal(pfad, stamm + std::string(kSperrEndung), fd));
  }
  return Speicherfehler{"Im Sicherungsordner ist kein Name frei."};
}

Reihenjournal::Reihenjournal(std::string pfad, std::string sperre, int sperrFd)
    : pfad_(std::move(pfad)), sperre_(std::move(sperre)), sperrFd_(sperrFd) {}

Reihenjournal::~Reihenjournal() {
  if (fd_ >= 0) JournalSchliessen(fd_);
  if (sperrFd_ >= 0) ::close(sperrFd_);
}

void Reihenjournal::Satz(char art, std::string_view rest) {
  puffer_ += art;
  puffer_ += ' ';
  ReihendateiMaskiert(puffer_, rest);
  puffer_ += '\n';
  ++saetze_;
  if (art != 'G') ungesichert_ = true;
}

void Reihenjournal::Setzen(std::string_view schluessel, std::string_view wert) {
  Satz('=', std::string(schluessel) + ": " + std::string(wert));
}

void Reihenjournal::Anhaengen(std::string_view zeile) {
  Satz('+', zeile);
  ++anzahl_;
}

void Reihenjournal::Einfuegen(std::size_t index, std::string_view zeile) {
  Satz('>', Zahl(index) + " " + std::string(zeile));
  ++anzahl_;
}

void Reihenjournal::Loeschen(std::size_t index) {
  puffer_ += "- " + Zahl(index) + "\n";
  ++saetze_;
  ungesichert_ = true;
  if (anzahl_ > 0) --anzahl_;
}

void Reihenjournal::Leeren() {
  puffer_ += "0\n";
  ++saetze_;
  ungesichert_ = true;
  anzahl_ = 0;
}

void Reihenjournal::Gespeichert(std::string_view datei) {
  Satz('G', datei);
  ungesichert_ = false;
}

std::optional<Speicherfehler> Reihenjournal::Fehlschlag(const char* schritt) {
  gestoert_ = true;
  return Speicherfehler{std::string(schritt) + ": " + Systemursache(errno)};
}

std::optional<Speicherfehler> Reihenjournal::Schreiben() {
  if (gestoert_) return Speicherfehler{"Die Sicherung wartet auf einen vollständigen Stand."};
  if (puffer_.empty()) return std::nullopt;
  if (fd_ < 0) {
    gestoert_ = true;
    return Speicherfehler{"Die Sicherung ist nicht geöffnet."};
  }
  // The mark goes with the change's records in the same write.
  const std::string aenderung = puffer_ + std::string(kAenderungsende);
  std::string_view rest = aenderung;
  while (!rest.empty()) {
    const long n = JournalSchreiben(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fehlschlag("Die Sicherung kann nicht geschrieben werden");
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  puffer_.clear();
  ungeschrieben_ = true;
  return std::nullopt;
}

std::optional<Speicherfehler> Reihenjournal::Synchronisieren() {
  if (!ungeschrieben_ || fd_ < 0) return std::nullopt;
  if (JournalSynchronisieren(fd_) != 0)
    return Fehlschlag("Die Sicherung kann nicht auf den Datenträger gebracht werden");
  ungeschrieben_ = false;
  return std::nullopt;
}

std::optional<Speicherfehler> Reihenjournal::Verdichten(const Journalstand& stand) {
  return VerdichtenAus(stand.reihe, stand.reihe.eintraege, stand.ungesichert, stand.gespeichertIn);
}

std::optional<Speicherfehler> Reihenjournal::Verdichten(const Reihendatei& kopf, const Zeilenpuffer& eintraege,
                                                        bool ungesichert, std::string_view gespeichertIn) {
  return VerdichtenAus(kopf, eintraege, ungesichert, gespeichertIn);
}

template <class Zeilen>
std::optional<Speicherfehler> Reihenjournal::VerdichtenAus(const Reihendatei& kopf, const Zeilen& eintraege,
                                                           bool ungesichert, std::string_view gespeichertIn) {
  // Closed for the snapshot, since Windows replaces no open file, and opened again in either case.
  if (fd_ >= 0) JournalSchliessen(fd_);
  fd_ = -1;
  if (auto fehler = SnapshotSpeichern(pfad_, kopf, eintraege, ungesichert, gespeichertIn)) {
    fd_ = JournalAnhaengendOeffnen(pfad_);
    gestoert_ = true;
    return fehler;
  }
  fd_ = JournalAnhaengendOeffnen(pfad_);
  if (fd_ < 0) return Fehlschlag("Die Sicherung kann nicht geöffnet werden");
  puffer_.clear();
  ungeschrieben_ = false;
  gestoert_ = false;
  ungesichert_ = ungesichert;
  anzahl_ = eintraege.size();
  saetze_ = 0;
  return std::nullopt;
}

std::optional<Speicherfehler> Reihenjournal::Beiseitelegen() {
  if (fd_ >= 0) JournalSchliessen(fd_);
  fd_ = -1;
  return JournalBeiseitelegen(pfad_);
}

void Reihenjournal::Beenden() {
  if (HatUngesicherteWerte()) {
    (void)Schreiben();
    (void)Synchronisieren();
    return;
  }
  if (fd_ >= 0) JournalSchliessen(fd_);  // Windows removes no open file
  fd_ = -1;
  JournalEntfernen(pfad_);
  // With the journal gone the lock guards nothing, and Windows removes no file that is open.
  if (sperrFd_ >= 0) ::close(sperrFd_);
  sperrFd_ = -1;
  std::error_code fehler;
  fs::remove(sperre_, fehler);
}

// --- Journals left by windows that are gone. --------------------------------------------------------

VerwaisteJournale::VerwaisteJournale(const std::string& ordner) {
  std::error_code fehler;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
    const std::string pfad = eintrag.path().string();
    if (!pfad.ends_with(kEndung) || !eintrag.is_regular_file(fehler)) continue;
    const int sperre = JournalSperren(SperrPfad(pfad), O_RDWR | O_CREAT);
    if (sperre < 0) continue;  // its window is running
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    std::optional<Journalstand> stand = JournalLesen(inhalt.str());
    if (!stand) {
      ::close(sperre);  // not ours to judge: left alone
      continue;
    }
    liste_.push_back({pfad, std::move(*stand), JournalGeaendert(pfad)});
    sperren_.push_back(sperre);
  }
  std::sort(liste_.begin(), liste_.end(), [](const VerwaistesJournal& a, const VerwaistesJournal& b) {
    // Two windows gone within one second differ in the fraction.
    return std::pair(a.geaendert.tv_sec, a.geaendert.tv_nsec) >
           std::pair(b.geaendert.tv_sec, b.geaendert.tv_nsec);
  });
}

VerwaisteJournale::~VerwaisteJournale() {
  for (const int fd : sperren_) ::close(fd);
}

void VerwaisteJournale::Entfernen(const VerwaistesJournal& journal) {
  std::error_code fehler;
  fs::remove(journal.pfad, fehler);
  fs::remove(SperrPfad(journal.pfad), fehler);
}

std::optional<Speicherfehler> VerwaisteJournale::Verwerfen(const VerwaistesJournal& journal) {
  auto fehler = JournalBeiseitelegen(journal.pfad);
  std::error_code f;
  if (!fehler) fs::remove(SperrPfad(journal.pfad), f);
  return fehler;
}
