/*
 * The POSIX side of the journal's file calls. Locking opens the file directly and hands back a
 * descriptor that carries the lock; appending, syncing, closing, renaming and removing go through
 * Dateisystem.
 */
#include "messreihe/Journaldatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dateien/Dateisystem.h"
#include "messreihe/Reihenjournal.h"

int JournalSperren(const std::string& pfad, int flags) {
  const int fd = ::open(pfad.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  // LOCK_NB fails at once instead of waiting for another holder. The lock lasts as long as the
  // returned descriptor stays open, so the caller must keep it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int JournalAnhaengendOeffnen(const std::string& pfad) {
  return Dateisystem().oeffnen(pfad.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
}

long JournalSchreiben(int fd, const void* daten, std::size_t laenge) {
  return Dateisystem().schreiben(fd, daten, laenge);
}

int JournalSynchronisieren(int fd) { return Dateisystem().datenSynchronisieren(fd); }

void JournalSchliessen(int fd) { Dateisystem().schliessen(fd); }

int JournalUmbenennen(const std::string& von, const std::string& nach) {
  return Dateisystem().umbenennen(von.c_str(), nach.c_str());
}

int JournalEntfernen(const std::string& pfad) { return Dateisystem().entfernen(pfad.c_str()); }

timespec JournalGeaendert(const std::string& pfad) {
  // Zeroed first, so a failed stat yields time 0.
  struct stat info {};
  ::stat(pfad.c_str(), &info);
  return info.st_mtim;
}
