/*
 * Keeps one process-wide table of file calls and hands it out by reference, so an entry replaced
 * in it takes effect for later calls made through it, including the folder sync below.
 */
#include "dateien/Dateisystem.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// open is variadic, so its address does not fit the three-parameter pointer in the table.
int Oeffnen(const char* pfad, int flags, mode_t modus) { return ::open(pfad, flags, modus); }

}  // namespace

Dateisystemaufrufe EchteDateisystemaufrufe() {
  return {&Oeffnen, &::mkostemps, &::write, &::fsync, &::fdatasync, &::close, &::rename, &::unlink};
}

Dateisystemaufrufe& Dateisystem() {
  static Dateisystemaufrufe aufrufe = EchteDateisystemaufrufe();
  return aufrufe;
}

bool OrdnerSynchronisieren(const std::string& ordner) {
  Dateisystemaufrufe& a = Dateisystem();
  const int fd = a.oeffnen(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool synchron = a.synchronisieren(fd) == 0;
  a.schliessen(fd);
  return synchron;
}
