// Reading a whole file on Windows: the same refusals as on POSIX, the file opened so that other
// programs may go on reading and writing it.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "dateien/DateiLesen.h"
#include "dateien/Systemursache.h"
#include "dateien/Windowspfad.h"

namespace {

constexpr const char* kKeineDatei = "Das ist keine gewöhnliche Datei.";

}  // namespace

std::variant<std::string, Lesefehlschlag> DateiLesen(const std::string& pfad) {
  // Opening COM1 or CON to look at it could already wait on a device.
  if (IstGeraet(pfad)) return Lesefehlschlag{kKeineDatei};
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is named as what it is.
  const HANDLE datei = CreateFileW(BreiterPfad(pfad).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (datei == INVALID_HANDLE_VALUE) return Lesefehlschlag{Windowsursache(GetLastError())};
  std::variant<std::string, Lesefehlschlag> ergebnis = std::string();
  BY_HANDLE_FILE_INFORMATION info{};
  LARGE_INTEGER groesse{};
  if (GetFileType(datei) != FILE_TYPE_DISK) {
    ergebnis = Lesefehlschlag{kKeineDatei};
  } else if (!GetFileInformationByHandle(datei, &info) || !GetFileSizeEx(datei, &groesse)) {
    ergebnis = Lesefehlschlag{Windowsursache(GetLastError())};
  } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    ergebnis = Lesefehlschlag{kKeineDatei};
  } else if (static_cast<unsigned long long>(groesse.QuadPart) > kLeseGrenze) {
    ergebnis = Lesefehlschlag{"Die Datei ist größer als 1 GiB."};
  } else {
    std::string& inhalt = std::get<std::string>(ergebnis);
    inhalt.resize(static_cast<std::size_t>(groesse.QuadPart));
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
      DWORD n = 0;
      if (!ReadFile(datei, inhalt.data() + gelesen, static_cast<DWORD>(inhalt.size() - gelesen), &n, nullptr)) {
        ergebnis = Lesefehlschlag{Windowsursache(GetLastError())};
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      gelesen += n;
    }
    if (std::holds_alternative<std::string>(ergebnis)) std::get<std::string>(ergebnis).resize(gelesen);
  }
  CloseHandle(datei);
  return ergebnis;
}

std::FILE* LesendOeffnen(const std::string& pfad) {
  // Opened as DateiLesen opens: the path in UTF-16 (fopen would take the ANSI code page), and shared
  // for deletion, so that reading a file never keeps another program, or a save of this one, from
  // replacing it.
  const std::wstring breit = BreiterPfad(pfad);
  const HANDLE datei = CreateFileW(breit.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (datei == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    const DWORD attribute = GetFileAttributesW(breit.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY))
      errno = EISDIR;
    else if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME)
      errno = ENOENT;
    else if (code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION)
      errno = EACCES;
    else
      errno = EIO;
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(datei), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(datei);
    return nullptr;
  }
  std::FILE* strom = _fdopen(fd, "rb");
  if (strom == nullptr) _close(fd);
  return strom;
}
