#include "Prozess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

TempVerzeichnis::TempVerzeichnis() {
  std::string muster = (std::filesystem::temp_directory_path() / "messreihe-auswerten-XXXXXX").string();
  if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
  pfad_ = muster;
}

TempVerzeichnis::~TempVerzeichnis() {
  std::error_code ignoriert;
  std::filesystem::remove_all(pfad_, ignoriert);
}

std::string TempVerzeichnis::Datei(const std::string& name, const std::string& inhalt) const {
  const std::string datei = pfad_ + "/" + name;
  std::ofstream(datei, std::ios::binary) << inhalt;
  return datei;
}

std::string DateiInhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

Lauf Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                const std::string& eingabe, const std::vector<std::string>& umgebung) {
  const TempVerzeichnis dir;
  const std::string ein = dir.Datei("ein", eingabe);
  const std::string aus = dir.pfad() + "/aus";
  const std::string fehler = dir.pfad() + "/fehler";

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string eintrag = *e;
    const std::string name = eintrag.substr(0, eintrag.find('=') + 1);
    bool ersetzt = false;
    for (const std::string& neu : umgebung) ersetzt |= neu.starts_with(name);
    if (!ersetzt) env.push_back(eintrag);
  }
  env.insert(env.end(), umgebung.begin(), umgebung.end());

  // In a cross build the program runs under the same emulator as the tests.
#ifdef PROGRAMMSTARTER
  const std::string starter = PROGRAMMSTARTER;
  std::vector<char*> argv{const_cast<char*>(starter.c_str()), const_cast<char*>(programm.c_str())};
#else
  const std::string& starter = programm;
  std::vector<char*> argv{const_cast<char*>(programm.c_str())};
#endif
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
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
  const int rc = posix_spawn(&pid, starter.c_str(), &aktionen, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&aktionen);
  if (rc != 0) throw std::runtime_error("posix_spawn " + programm);

  int status = 0;
  waitpid(pid, &status, 0);
  Lauf lauf;
  lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  lauf.aus = DateiInhalt(aus);
  lauf.fehler = DateiInhalt(fehler);
  return lauf;
}

Lauf AusfuehrenNach(const std::string& vorspann, const std::string& programm,
                    const std::vector<std::string>& argumente, const std::string& eingabe) {
  std::vector<std::string> sh{"-c", vorspann + "; exec \"$0\" \"$@\"", programm};
  sh.insert(sh.end(), argumente.begin(), argumente.end());
  return Ausfuehren("/bin/sh", sh, eingabe);
}
