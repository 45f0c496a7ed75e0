/*
 * Reads the link /proc/self/exe to learn where this executable lies, joins the built-in relative
 * path to its directory and hands the process over with execv.
 */
#include "messreihe-auswerten/Protokollprogramm.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "dateien/Zitat.h"
#include "messreihe-auswerten/Eingabe.h"

std::string ProtokollprogrammAusfuehren(char** argv) {
  std::error_code fehler;
  const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
  if (fehler)
    return "Das Programm für das Protokoll ist nicht zu finden: der eigene Ort ist nicht lesbar (errno " +
           NummerAlsText(fehler.value()) + ").";
  // Its place relative to this program's is the same in the build tree and in the package.
  const std::string pfad = (selbst.parent_path() / MESSREIHE_AUSWERTEN_PROTOKOLL).lexically_normal().string();
  argv[0] = const_cast<char*>(pfad.c_str());
  execv(pfad.c_str(), argv);
  // Saved at once, since building the message below may change errno. argv[0] still points into
  // pfad here, so a caller must not read it after the return.
  const int fehlernummer = errno;
  return "Das Programm für das Protokoll „" + Zitat(pfad, 200) + "“ kann nicht gestartet werden (errno " +
         NummerAlsText(fehlernummer) + ").";
}
