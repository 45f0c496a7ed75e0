#pragma once
// Writing a file all or nothing. The content goes to a temporary file beside the target; only when
// every write, the sync and the close have succeeded is it renamed over the target. A failure at any
// step removes the temporary file and leaves an existing target as it was, so a reader only ever sees
// the old file or the complete new one.
//
// The target is refused when it names a folder, a device, a pipe or a socket, or a write-protected
// file; a symbolic link to a regular file stays a link, and the file it points to is replaced.
// Temporary files that a killed process left beside the target are removed by the next save there.

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>
#endif

#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include "dateien/Dateisystem.h"
#endif

struct Speicherfehler {
  std::string grund;  // German, one or two sentences, without the file name
};

// The system calls of the steps that can fail late; tests replace them to fail each step in turn.
#ifndef _WIN32
// By default they are the file layer's (dateien/Dateisystem.h).
struct Dateiaufrufe {
  ssize_t (*schreiben)(int, const void*, size_t) = [](int fd, const void* daten, size_t laenge) {
    return Dateisystem().schreiben(fd, daten, laenge);
  };
  int (*synchronisieren)(int) = [](int fd) { return Dateisystem().synchronisieren(fd); };
  int (*schliessen)(int) = [](int fd) { return Dateisystem().schliessen(fd); };
  int (*umbenennen)(const char*, const char*) = [](const char* alt, const char* neu) {
    return Dateisystem().umbenennen(alt, neu);
  };
};
#else
// On Windows the steps work on the file's handle; each returns false and leaves the reason in
// GetLastError(). The defaults are WriteFile, FlushFileBuffers, CloseHandle and MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH (AtomareDatei_windows.cpp).
struct Dateiaufrufe {
  bool (*schreiben)(void* datei, const void* bytes, unsigned long anzahl, unsigned long* geschrieben);
  bool (*synchronisieren)(void* datei);
  bool (*schliessen)(void* datei);
  bool (*umbenennen)(const wchar_t* von, const wchar_t* nach);
  Dateiaufrufe();
};
#endif

class AtomareDatei {
 public:
  explicit AtomareDatei(std::string ziel, Dateiaufrufe aufrufe = {});
  ~AtomareDatei();  // discards the temporary file unless Uebernehmen succeeded
  AtomareDatei(const AtomareDatei&) = delete;
  AtomareDatei& operator=(const AtomareDatei&) = delete;

  // Checks the target and creates the temporary file.
  [[nodiscard]] std::optional<Speicherfehler> Oeffnen();
  // Appends to the temporary file; every byte or an error.
  [[nodiscard]] std::optional<Speicherfehler> Schreiben(std::string_view bytes);
  // Syncs and closes the temporary file: the content is complete on the disk, the target untouched.
  [[nodiscard]] std::optional<Speicherfehler> Fertigstellen();
  // Renames the finished file over the target.
  [[nodiscard]] std::optional<Speicherfehler> Uebernehmen();

  // The file that is replaced: the target with symbolic links followed, once Oeffnen succeeded.
  const std::string& Ziel() const { return ziel_; }

 private:
  std::optional<Speicherfehler> Fehlschlag(std::string grund);
  void AlteResteEntfernen(const std::string& ordner, const std::string& praefix) const;

  std::string ziel_;
  Dateiaufrufe aufrufe_;
  std::string temp_;  // empty until created and again once renamed or removed
#ifndef _WIN32
  int fd_ = -1;
  mode_t modus_ = 0;
#else
  void* datei_ = nullptr;  // the temporary file's handle while it is open
#endif
};

// Writes `inhalt` to `ziel` all or nothing.
[[nodiscard]] std::optional<Speicherfehler> AtomarSpeichern(const std::string& ziel, std::string_view inhalt);
