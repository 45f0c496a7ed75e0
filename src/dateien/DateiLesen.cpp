#include "dateien/DateiLesen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "dateien/Systemursache.h"

std::variant<std::string, Lesefehlschlag> DateiLesen(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Lesefehlschlag{Systemursache(errno)};
  struct stat info {};
  std::variant<std::string, Lesefehlschlag> ergebnis = std::string();
  if (::fstat(fd, &info) != 0) {
    ergebnis = Lesefehlschlag{Systemursache(errno)};
  } else if (!S_ISREG(info.st_mode)) {
    ergebnis = Lesefehlschlag{"Das ist keine gewöhnliche Datei."};
  } else if (static_cast<std::size_t>(info.st_size) > kLeseGrenze) {
    std::string anfang(kAnfangBytes, '\0');
    const ssize_t n = ::read(fd, anfang.data(), anfang.size());
    anfang.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    ergebnis = Lesefehlschlag{"Die Datei ist größer als 1 GiB.", std::move(anfang)};
  } else {
    std::string& inhalt = std::get<std::string>(ergebnis);
    inhalt.resize(static_cast<std::size_t>(info.st_size));
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
      const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ergebnis = Lesefehlschlag{Systemursache(errno)};
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      gelesen += static_cast<std::size_t>(n);
    }
    if (std::holds_alternative<std::string>(ergebnis)) std::get<std::string>(ergebnis).resize(gelesen);
  }
  ::close(fd);
  return ergebnis;
}

std::FILE* LesendOeffnen(const std::string& pfad) { return std::fopen(pfad.c_str(), "rb"); }
