// On Windows the program takes its arguments from the UTF-16 command line (argv is in the ANSI code
// page), writes its UTF-8 text to a console as UTF-8, and writes and reads bytes as they are: the
// C library would otherwise turn every line end into CR LF and stop reading at a Ctrl-Z.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "dateien/Windowspfad.h"
#include "messreihe-auswerten/Programmstart.h"

std::vector<std::string> ProgrammstartEinrichten(int argc, char** argv) {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
  int anzahl = 0;
  wchar_t** breit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
  if (breit == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> argumente;
  for (int i = 1; i < anzahl; ++i) argumente.push_back(Utf8Pfad(breit[i]));
  LocalFree(breit);
  return argumente;
}
