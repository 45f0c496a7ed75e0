/*
 * Translates Windows error codes in two ways: those with a POSIX counterpart go through
 * Systemursache as an errno constant, which keeps that wording in one place, and the others get a
 * sentence of their own here.
 */
#include <windows.h>

#include <cerrno>
#include <charconv>

#include "dateien/Systemursache.h"

// The code is a parameter, so callers must take GetLastError() before another system call can
// overwrite it.
std::string Windowsursache(unsigned long fehlercode) {
  switch (fehlercode) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return Systemursache(ENOSPC);
    case ERROR_FILE_TOO_LARGE:
      return Systemursache(EFBIG);
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return Systemursache(EACCES);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    // A mapping of the file into memory can block a change just as an open handle does, so it
    // shares the sentence.
    case ERROR_USER_MAPPED_FILE:
      return "Die Datei ist von einem anderen Programm geöffnet.";
    case ERROR_WRITE_PROTECT:
      return Systemursache(EROFS);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return Systemursache(EIO);
    case ERROR_NOT_READY:
      return "Das Laufwerk ist nicht bereit.";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      // Windows separates a missing file from a missing folder; ENOENT covers both, and its
      // sentence names both.
      return Systemursache(ENOENT);
    case ERROR_INVALID_DRIVE:
      return "Das Laufwerk gibt es nicht.";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return "Der Netzwerkpfad wurde nicht gefunden.";
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
      return "Die Verbindung zum Netzwerklaufwerk ist abgebrochen.";
    case ERROR_DIRECTORY:
      return Systemursache(ENOTDIR);
    case ERROR_INVALID_NAME:
      return "Der Name enthält Zeichen, die Windows in Dateinamen nicht zulässt.";
    case ERROR_FILENAME_EXCED_RANGE:
      return Systemursache(ENAMETOOLONG);
    case ERROR_TOO_MANY_OPEN_FILES:
      return Systemursache(EMFILE);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return Systemursache(ENOMEM);
    case ERROR_NOT_SAME_DEVICE:
      return Systemursache(EXDEV);
    default:
      break;
  }
  char nummer[16];
  const auto ende = std::to_chars(nummer, nummer + sizeof nummer, fehlercode).ptr;
  // The wording differs from the fallback in Systemursache because the two number ranges overlap
  // and the same number means different things in each.
  return "Windows-Fehler Nummer " + std::string(nummer, ende) + ".";
}
