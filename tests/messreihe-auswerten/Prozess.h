#pragma once
// Runs a program as a whole process, as a user's shell would, and collects what it wrote.

#include <string>
#include <vector>

struct Lauf {
  int status = -1;     // exit status; -1 when the process did not end normally
  std::string aus;     // standard output
  std::string fehler;  // standard error
};

// Runs `programm` with `argumente`, `eingabe` as standard input and the test's environment with
// `umgebung` ("NAME=wert") added or replacing entries of the same name.
Lauf Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                const std::string& eingabe = "", const std::vector<std::string>& umgebung = {});

// Runs `programm` through /bin/sh after the shell commands `vorspann` (e.g. "ulimit -v 300000" or
// "exec >/dev/full"), for limits and redirections that a user's shell would set.
Lauf AusfuehrenNach(const std::string& vorspann, const std::string& programm,
                    const std::vector<std::string>& argumente, const std::string& eingabe = "");

// Whether AusfuehrenNach can bound a program's address space with "ulimit -v": not on Windows (no such
// shell), nor under AddressSanitizer, whose shadow memory alone is terabytes of address space.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMitSpeichergrenze = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMitSpeichergrenze = false;
#else
inline constexpr bool kMitSpeichergrenze = true;
#endif
#elif defined(_WIN32)
inline constexpr bool kMitSpeichergrenze = false;
#else
inline constexpr bool kMitSpeichergrenze = true;
#endif

// The standard output of a command of the host's shell (sha256sum, python3, cat), never under a cross
// build's emulator. Paths of a TempVerzeichnis in it are the host's paths too.
std::string Befehlsausgabe(const std::string& befehl);

// A fresh directory under the system's temporary directory, removed with the object.
class TempVerzeichnis {
 public:
  TempVerzeichnis();
  ~TempVerzeichnis();
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

  const std::string& pfad() const { return pfad_; }
  // Writes `inhalt` to the file `name` in the directory and returns its path.
  std::string Datei(const std::string& name, const std::string& inhalt) const;

 private:
  std::string pfad_;
};

std::string DateiInhalt(const std::string& pfad);
