#pragma once
// The system calls through which the files that must outlive a crash are written: the all-or-nothing
// save and the journals of the window. They default to the real calls; a test replaces them to record
// every step in order (what was written where, what was synced, renamed, removed) and rebuilds from
// the record each state of the disk that a power loss could leave.

#include <sys/types.h>

#include <string>

struct Dateisystemaufrufe {
  int (*oeffnen)(const char* pfad, int flags, mode_t modus);
  int (*tempAnlegen)(char* muster, int endungLaenge, int flags);  // as mkostemps
  ssize_t (*schreiben)(int fd, const void* daten, size_t laenge);
  int (*synchronisieren)(int fd);       // fsync
  int (*datenSynchronisieren)(int fd);  // fdatasync
  int (*schliessen)(int fd);
  int (*umbenennen)(const char* alt, const char* neu);
  int (*entfernen)(const char* pfad);  // unlink
};

// The calls in use: the real ones unless a test replaced them.
Dateisystemaufrufe& Dateisystem();
// The real calls, for a test that records and passes each call on.
Dateisystemaufrufe EchteDateisystemaufrufe();

// Makes the names in `ordner` durable (a new or renamed file is found after a power loss only then);
// false when the folder cannot be opened or synced.
bool OrdnerSynchronisieren(const std::string& ordner);
