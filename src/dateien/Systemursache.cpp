/*
 * Turns an errno value passed in by the caller into a fixed German sentence; a number without a
 * case gets a sentence that names the number.
 */
#include "dateien/Systemursache.h"

#include <cerrno>
#include <charconv>

std::string Systemursache(int fehlernummer) {
  switch (fehlernummer) {
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr.";
#ifdef EDQUOT  // not known to Windows
    case EDQUOT:
      return "Der zugeteilte Speicherplatz (Kontingent) ist aufgebraucht.";
#endif
    case EFBIG:
      return "Die Datei würde größer, als das System erlaubt.";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EIO:
      return "Ein-/Ausgabefehler des Datenträgers.";
    case ENOENT:
      return "Datei oder Ordner nicht gefunden.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
      return "Das ist ein Ordner.";
    case ENAMETOOLONG:
      return "Der Name ist zu lang.";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen hintereinander.";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien.";
    case ENOMEM:
      return "Nicht genügend Arbeitsspeicher.";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei wird gerade benutzt.";
    case EXDEV:
      // A rename cannot cross file systems, which is when this error appears.
      return "Quelle und Ziel liegen auf verschiedenen Datenträgern.";
    default:
      break;
  }
  // A 32-bit int needs at most 11 characters with its sign, so the buffer suffices and the result
  // of to_chars needs no error check. It writes no terminator, hence the string is built from the
  // two pointers.
  char nummer[16];
  const auto ende = std::to_chars(nummer, nummer + sizeof nummer, fehlernummer).ptr;
  return "Systemfehler Nummer " + std::string(nummer, ende) + ".";
}
