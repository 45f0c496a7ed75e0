// The journal's files on Windows. The lock is the file opened without sharing: Windows refuses every
// other open of it until it is closed, as flock refuses a second lock.

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "dateien/Windowspfad.h"
#include "messreihe/Journaldatei.h"
#include "messreihe/Reihenjournal.h"

int JournalSperren(const std::string& pfad, int flags) {
  int fd = -1;
  const errno_t fehler = _wsopen_s(&fd, BreiterPfad(pfad).c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                                   _S_IREAD | _S_IWRITE);
  if (fehler != 0) {
    errno = fehler;
    return -1;
  }
  return fd;
}

int JournalAnhaengendOeffnen(const std::string& pfad) {
  // Shared for deletion, so that a snapshot can still replace the journal while it is open.
  const HANDLE datei = CreateFileW(BreiterPfad(pfad).c_str(), FILE_APPEND_DATA,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  if (datei == INVALID_HANDLE_VALUE) {
    errno = GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND ? ENOENT : EACCES;
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(datei), _O_WRONLY | _O_APPEND | _O_BINARY);
  if (fd < 0) CloseHandle(datei);
  return fd;
}

long JournalSchreiben(int fd, const void* daten, std::size_t laenge) {
  return _write(fd, daten, static_cast<unsigned>(laenge));
}

int JournalSynchronisieren(int fd) { return _commit(fd); }

void JournalSchliessen(int fd) { _close(fd); }

int JournalUmbenennen(const std::string& von, const std::string& nach) {
  return _wrename(BreiterPfad(von).c_str(), BreiterPfad(nach).c_str());
}

int JournalEntfernen(const std::string& pfad) { return _wunlink(BreiterPfad(pfad).c_str()); }

timespec JournalGeaendert(const std::string& pfad) {
  // Windows keeps the time in steps of 100 ns since 1601.
  WIN32_FILE_ATTRIBUTE_DATA daten{};
  if (!GetFileAttributesExW(BreiterPfad(pfad).c_str(), GetFileExInfoStandard, &daten)) return {};
  const unsigned long long schritte =
      (static_cast<unsigned long long>(daten.ftLastWriteTime.dwHighDateTime) << 32) |
      daten.ftLastWriteTime.dwLowDateTime;
  constexpr unsigned long long kBis1970 = 116444736000000000ULL;
  if (schritte < kBis1970) return {};
  timespec zeit{};
  zeit.tv_sec = static_cast<time_t>((schritte - kBis1970) / 10000000ULL);
  zeit.tv_nsec = static_cast<long>((schritte - kBis1970) % 10000000ULL * 100);
  return zeit;
}
