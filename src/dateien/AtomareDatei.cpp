#include "dateien/AtomareDatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "dateien/Systemursache.h"

namespace {

std::string OrdnerVon(const std::string& pfad) {
  const std::size_t schraeg = pfad.find_last_of('/');
  if (schraeg == std::string::npos) return ".";
  if (schraeg == 0) return "/";
  return pfad.substr(0, schraeg);
}

std::string NameVon(const std::string& pfad) { return pfad.substr(pfad.find_last_of('/') + 1); }

std::string ZahlText(long long n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

// Why the folder of the target cannot take it: it is missing, or a file stands where a folder should.
std::string OrdnerGrund(const std::string& ordner) {
  std::string teil = ordner;
  struct stat info {};
  while (stat(teil.c_str(), &info) != 0 && teil != "/" && teil != ".") teil = OrdnerVon(teil);
  if (!S_ISDIR(info.st_mode)) return "„" + teil + "“ ist eine Datei, kein Ordner.";
  return "Der Ordner „" + ordner + "“ existiert nicht.";
}

mode_t NeuerDateimodus() {
  // The mode a newly created file would get; umask can only be read by setting it.
  const mode_t maske = umask(0);
  umask(maske);
  return 0666 & ~maske;
}

}  // namespace

AtomareDatei::AtomareDatei(std::string ziel, Dateiaufrufe aufrufe)
    : ziel_(std::move(ziel)), aufrufe_(aufrufe) {}

AtomareDatei::~AtomareDatei() {
  if (fd_ >= 0) Dateisystem().schliessen(fd_);
  if (!temp_.empty()) Dateisystem().entfernen(temp_.c_str());
}

std::optional<Speicherfehler> AtomareDatei::Fehlschlag(std::string grund) {
  if (fd_ >= 0) Dateisystem().schliessen(fd_);
  fd_ = -1;
  if (!temp_.empty()) Dateisystem().entfernen(temp_.c_str());
  temp_.clear();
  return Speicherfehler{std::move(grund)};
}

std::optional<Speicherfehler> AtomareDatei::Oeffnen() {
  if (ziel_.empty()) return Speicherfehler{"Kein Dateiname angegeben."};
  modus_ = NeuerDateimodus();
  struct stat info {};
  if (stat(ziel_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Speicherfehler{"Unter diesem Namen besteht bereits ein Ordner."};
    if (!S_ISREG(info.st_mode))
      return Speicherfehler{
          "Unter diesem Namen besteht ein Gerät, eine Pipe oder ein Socket, keine gewöhnliche Datei; "
          "es wird nicht ersetzt."};
    // A file system mounted read-only is named as such, not blamed on the file's mode.
    const bool schreibbar = access(ziel_.c_str(), W_OK) == 0;
    if (!schreibbar && errno == EROFS) return Speicherfehler{Systemursache(EROFS)};
    // Checked by the mode bits as well: for root, access() grants everything.
    if ((info.st_mode & 0222) == 0 || !schreibbar)
      return Speicherfehler{"Die vorhandene Datei ist schreibgeschützt."};
    modus_ = info.st_mode & 07777;
    // A link stays a link: the file it points to is the one replaced.
    const std::unique_ptr<char, void (*)(void*)> echt(realpath(ziel_.c_str(), nullptr), &std::free);
    if (!echt) return Speicherfehler{Systemursache(errno)};
    ziel_ = echt.get();
  } else if (errno == ENOTDIR) {
    return Speicherfehler{OrdnerGrund(OrdnerVon(ziel_))};
  } else if (errno != ENOENT) {
    return Speicherfehler{Systemursache(errno)};
  } else if (lstat(ziel_.c_str(), &info) == 0) {
    return Speicherfehler{"Die symbolische Verknüpfung zeigt auf keine vorhandene Datei."};
  }

  const std::string ordner = OrdnerVon(ziel_);
  if (stat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return Speicherfehler{OrdnerGrund(ordner)};

  // ".name-PID-XXXXXX.tmp": hidden, tied to its process, and recognisable for the clean-up.
  const std::string praefix = "." + NameVon(ziel_).substr(0, 100) + "-";
  AlteResteEntfernen(ordner, praefix);
  std::string muster = ordner + "/" + praefix + ZahlText(getpid()) + "-XXXXXX.tmp";
  fd_ = Dateisystem().tempAnlegen(muster.data(), 4, O_CLOEXEC);
  if (fd_ < 0)
    return Speicherfehler{"In diesem Ordner kann keine Datei angelegt werden. " + Systemursache(errno)};
  temp_ = std::move(muster);
  if (fchmod(fd_, modus_) != 0) return Fehlschlag(Systemursache(errno));
  return std::nullopt;
}

std::optional<Speicherfehler> AtomareDatei::Schreiben(std::string_view bytes) {
  if (fd_ < 0) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  while (!bytes.empty()) {
    const ssize_t geschrieben = aufrufe_.schreiben(fd_, bytes.data(), bytes.size());
    if (geschrieben < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error would loop for ever; the disk is full in effect.
    if (geschrieben <= 0) return Fehlschlag(Systemursache(geschrieben == 0 ? ENOSPC : errno));
    bytes.remove_prefix(static_cast<std::size_t>(geschrieben));
  }
  return std::nullopt;
}

std::optional<Speicherfehler> AtomareDatei::Fertigstellen() {
  if (fd_ < 0) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  if (aufrufe_.synchronisieren(fd_) != 0) return Fehlschlag(Systemursache(errno));
  // Network file systems report a failed write as late as the close.
  const int fd = fd_;
  fd_ = -1;
  if (aufrufe_.schliessen(fd) != 0) return Fehlschlag(Systemursache(errno));
  return std::nullopt;
}

std::optional<Speicherfehler> AtomareDatei::Uebernehmen() {
  if (fd_ >= 0) {
    if (auto fehler = Fertigstellen()) return fehler;
  }
  if (temp_.empty()) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  if (aufrufe_.umbenennen(temp_.c_str(), ziel_.c_str()) != 0)
    return Fehlschlag("Die fertige Datei konnte nicht an ihren Platz gebracht werden. " +
                      Systemursache(errno));
  temp_.clear();
  // The new name is durable only once the folder is synced; the file is complete in either case.
  OrdnerSynchronisieren(OrdnerVon(ziel_));
  return std::nullopt;
}

void AtomareDatei::AlteResteEntfernen(const std::string& ordner, const std::string& praefix) const {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(ordner.c_str()), &closedir);
  if (!dir) return;
  while (const dirent* eintrag = readdir(dir.get())) {
    const std::string_view name = eintrag->d_name;
    if (!name.starts_with(praefix) || !name.ends_with(".tmp")) continue;
    const std::string_view rest = name.substr(praefix.size());
    pid_t pid = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (fehler != std::errc() || ende == rest.data() || *ende != '-' || pid <= 0) continue;
    // Only files of processes that no longer run: a save in progress elsewhere keeps its file.
    if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    unlinkat(dirfd(dir.get()), eintrag->d_name, 0);
  }
}
