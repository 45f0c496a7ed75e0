#include "messreihe-auswerten/Programmstart.h"

#include <csignal>

std::vector<std::string> ProgrammstartEinrichten(int argc, char** argv) {
  // Beyond the file size limit a write should fail and be reported, not end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return std::vector<std::string>(argv + 1, argv + argc);
}
