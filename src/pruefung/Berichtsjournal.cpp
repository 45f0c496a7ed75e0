#include "pruefung/Berichtsjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dateien/Systemursache.h"
#include "messreihe/Reihenjournal.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKennung = "Dynamisches Wägen: Berichtssicherung, Formatversion 1\n";
constexpr std::string_view kGespeichert = "Gespeichert in: ";
constexpr std::string_view kEndung = kBerichtsjournalEndung;
constexpr std::string_view kSperrEndung = kBerichtsjournalSperrEndung;

std::string SperrPfad(const std::string& journal) {
  return journal.substr(0, journal.size() - kEndung.size()) + std::string(kSperrEndung);
}

}  // namespace

std::string BerichtsjournalText(const Berichtsstand& stand) {
  std::string text(kKennung);
  if (!stand.gespeichertIn.empty()) {
    text += kGespeichert;
    ReihendateiMaskiert(text, stand.gespeichertIn);
    text += '\n';
  }
  return text + PruefberichtText(stand.bericht);
}

std::optional<Berichtsstand> BerichtsjournalLesen(std::string_view text) {
  if (!text.starts_with(kKennung)) return std::nullopt;
  text.remove_prefix(kKennung.size());
  Berichtsstand stand;
  if (text.starts_with(kGespeichert)) {
    const std::size_t ende = text.find('\n');
    if (ende == std::string_view::npos) return std::nullopt;
    auto pfad = ReihendateiDemaskiert(text.substr(kGespeichert.size(), ende - kGespeichert.size()));
    if (!pfad) return std::nullopt;
    stand.gespeichertIn = *pfad;
    text.remove_prefix(ende + 1);
  }
  auto bericht = PruefberichtLesen(text);
  if (!std::holds_alternative<Pruefbericht>(bericht)) return std::nullopt;
  stand.bericht = std::move(std::get<Pruefbericht>(bericht));
  return stand;
}

std::variant<std::unique_ptr<Berichtsjournal>, Speicherfehler> Berichtsjournal::Anlegen(const std::string& ordner) {
  static std::atomic<unsigned> zaehler{0};
  for (int versuch = 0; versuch < 1000; ++versuch) {
    const std::string stamm =
        ordner + "/bericht-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++);
    const std::string pfad = stamm + std::string(kEndung);
    if (fs::exists(pfad)) continue;
    const std::string sperre = stamm + std::string(kSperrEndung);
    const int fd = JournalSperren(sperre, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Speicherfehler{"Die Sperrdatei der Sicherung kann nicht angelegt werden: " + Systemursache(errno)};
    }
    return std::unique_ptr<Berichtsjournal>(new Berichtsjournal(pfad, sperre, fd));
  }
  return Speicherfehler{"Im Sicherungsordner ist kein Name frei."};
}

Berichtsjournal::Berichtsjournal(std::string pfad, std::string sperre, int sperrFd)
    : pfad_(std::move(pfad)), sperre_(std::move(sperre)), sperrFd_(sperrFd) {}

Berichtsjournal::~Berichtsjournal() {
  if (sperrFd_ >= 0) ::close(sperrFd_);
}

std::optional<Speicherfehler> Berichtsjournal::Schreiben(const Berichtsstand& stand) {
  ungesichert_ = stand.gespeichertIn.empty() && !stand.bericht.punkte.empty();
  return AtomarSpeichern(pfad_, BerichtsjournalText(stand));
}

void Berichtsjournal::Beenden() {
  if (ungesichert_) return;
  std::error_code fehler;
  fs::remove(pfad_, fehler);
  // With the journal gone the lock guards nothing, and Windows removes no file that is open.
  if (sperrFd_ >= 0) ::close(sperrFd_);
  sperrFd_ = -1;
  fs::remove(sperre_, fehler);
}

VerwaisteBerichte::VerwaisteBerichte(const std::string& ordner) {
  std::error_code fehler;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
    const std::string pfad = eintrag.path().string();
    if (!pfad.ends_with(kEndung) || !eintrag.is_regular_file(fehler)) continue;
    const int sperre = JournalSperren(SperrPfad(pfad), O_RDWR | O_CREAT);
    if (sperre < 0) continue;  // its window is running
    std::ostringstream inhalt;
    {
      std::ifstream datei(pfad, std::ios::binary);
      inhalt << datei.rdbuf();
    }  // closed before it may be removed: Windows removes no open file
    std::optional<Berichtsstand> stand = BerichtsjournalLesen(inhalt.str());
    if (!stand) {
      ::close(sperre);  // not ours to judge: left alone
      continue;
    }
    if (!stand->gespeichertIn.empty() || stand->bericht.punkte.empty()) {
      // Its report is in a file, or there is none: nothing to keep.
      fs::remove(pfad, fehler);
      fs::remove(SperrPfad(pfad), fehler);
      ::close(sperre);
      continue;
    }
    struct stat info {};
    ::stat(pfad.c_str(), &info);
    liste_.push_back({pfad, std::move(*stand), info.st_mtime});
    sperren_.push_back(sperre);
  }
  std::sort(liste_.begin(), liste_.end(),
            [](const VerwaisterBericht& a, const VerwaisterBericht& b) { return a.geaendert > b.geaendert; });
}

VerwaisteBerichte::~VerwaisteBerichte() {
  for (const int fd : sperren_) ::close(fd);
}

void VerwaisteBerichte::Entfernen(const VerwaisterBericht& bericht) {
  std::error_code fehler;
  fs::remove(bericht.pfad, fehler);
  fs::remove(SperrPfad(bericht.pfad), fehler);
}

std::optional<Speicherfehler> VerwaisteBerichte::Verwerfen(const VerwaisterBericht& bericht) {
  auto fehler = JournalBeiseitelegen(bericht.pfad);
  if (!fehler) {
    std::error_code weg;
    fs::remove(SperrPfad(bericht.pfad), weg);
  }
  return fehler;
}
