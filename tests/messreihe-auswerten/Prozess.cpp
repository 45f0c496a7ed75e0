/*
 * Starts a program with posix_spawn, waits for its end and returns its exit status with both
 * output streams. The streams are files in a temporary directory and not pipes, so a child with
 * much output cannot block while nobody reads. Ausfuehren and AusfuehrenNach build a command line
 * with Befehl and hand it to Starten; Befehlsausgabe takes a separate way through popen.
 */
#include "Prozess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

TempVerzeichnis::TempVerzeichnis() {
  std::string muster = (std::filesystem::temp_directory_path() / "messreihe-auswerten-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so it needs the writable buffer of muster, which then
  // holds the real path.
  if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
  pfad_ = muster;
}

TempVerzeichnis::~TempVerzeichnis() {
  std::error_code ignoriert;
  // The overload with an error code does not report a failed removal by an exception, which would
  // end the process if it left a destructor.
  std::filesystem::remove_all(pfad_, ignoriert);
}

std::string TempVerzeichnis::Datei(const std::string& name, const std::string& inhalt) const {
  const std::string datei = pfad_ + "/" + name;
  // The unnamed stream is closed at the end of this statement, so the content is flushed before
  // the path is returned.
  std::ofstream(datei, std::ios::binary) << inhalt;
  return datei;
}

std::string DateiInhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

namespace {

// Runs `befehl` (the program's path first, then its arguments) with `eingabe` as standard input and
// the test's environment with `umgebung` added or replacing entries of the same name.
Lauf Starten(const std::vector<std::string>& befehl, const std::string& eingabe,
             const std::vector<std::string>& umgebung) {
  const TempVerzeichnis dir;
  const std::string ein = dir.Datei("ein", eingabe);
  const std::string aus = dir.pfad() + "/aus";
  const std::string fehler = dir.pfad() + "/fehler";

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string eintrag = *e;
    // The name keeps its "=", so "LC=x" does not replace "LC_ALL=C".
    const std::string name = eintrag.substr(0, eintrag.find('=') + 1);
    bool ersetzt = false;
    for (const std::string& neu : umgebung) ersetzt |= neu.starts_with(name);
    if (!ersetzt) env.push_back(eintrag);
  }
  env.insert(env.end(), umgebung.begin(), umgebung.end());

  // Both arrays only point into befehl and env, so neither may change from here until the process
  // has been started.
  std::vector<char*> argv;
  for (const std::string& a : befehl) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first element must be a path to the program.
  const int rc = posix_spawn(&pid, befehl.front().c_str(), &aktionen, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&aktionen);
  if (rc != 0) throw std::runtime_error("posix_spawn " + befehl.front());

  int status = 0;
  // The output files are complete only after the child has ended, so they are read after this
  // wait.
  waitpid(pid, &status, 0);
  Lauf lauf;
  lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  lauf.aus = DateiInhalt(aus);
  lauf.fehler = DateiInhalt(fehler);
  return lauf;
}

// The command line of `programm`: in a cross build it runs under the emulator that runs the tests.
std::vector<std::string> Befehl(const std::string& programm, const std::vector<std::string>& argumente) {
  std::vector<std::string> befehl;
#ifdef PROGRAMMSTARTER
  befehl.push_back(PROGRAMMSTARTER);
#endif
  befehl.push_back(programm);
  befehl.insert(befehl.end(), argumente.begin(), argumente.end());
  return befehl;
}

}  // namespace

Lauf Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                const std::string& eingabe, const std::vector<std::string>& umgebung) {
  return Starten(Befehl(programm, argumente), eingabe, umgebung);
}

Lauf AusfuehrenNach(const std::string& vorspann, const std::string& programm,
                    const std::vector<std::string>& argumente, const std::string& eingabe) {
  // After -c and the script, sh takes the next argument as $0 and the rest as "$@", so arguments
  // with spaces stay whole. exec replaces the shell, and the status is the program's own.
  std::vector<std::string> sh{"/bin/sh", "-c", vorspann + "; exec \"$0\" \"$@\""};
  const std::vector<std::string> befehl = Befehl(programm, argumente);
  sh.insert(sh.end(), befehl.begin(), befehl.end());
  return Starten(sh, eingabe, {});
}

std::string Befehlsausgabe(const std::string& befehl) {
  std::string aus;
  FILE* lauf = ::popen(befehl.c_str(), "r");
  if (lauf == nullptr) return aus;
  char puffer[4096];
  // The length from fread is passed on, so zero bytes in the output are kept.
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, lauf)) > 0;) aus.append(puffer, n);
  ::pclose(lauf);
  return aus;
}
