#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "dateien/Zitat.h"
#include "waage/SeriellerPort.h"

// Defined where a port's implementation is linked into the program (the window's tests).
extern "C" const SeriellesModul* waegen_serielles_modul() __attribute__((weak));
extern "C" const SeriellesModul* waegen_netz_modul() __attribute__((weak));

namespace {

const SeriellesModul& ModulLaden(const std::string& pfad, const char* eintrittsname, const char* anbindung) {
  // Loading a loaded module again gives the same one; it stays until the program ends.
  void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* grund = modul ? nullptr : dlerror();
  auto* const eintritt =
      modul ? reinterpret_cast<const SeriellesModul* (*)()>(dlsym(modul, eintrittsname)) : nullptr;
  if (!eintritt)
    throw std::runtime_error(std::string("Die Anbindung an ") + anbindung + " „" + Zitat(pfad, 200) +
                             "“ lässt sich nicht laden" +
                             (grund ? ": " + std::string(grund) : std::string()) + ".");
  return *eintritt();
}

// Its place relative to the program is the same in the build tree and in the package.
std::string BeimProgramm(const char* relativ) {
  std::error_code fehler;
  const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
  return (selbst.parent_path() / relativ).lexically_normal().string();
}

}  // namespace

const SeriellesModul& SeriellesModulLaden(const std::string& pfad) {
  return ModulLaden(pfad, "waegen_serielles_modul", "serielle Schnittstellen");
}

const SeriellesModul& NetzModulLaden(const std::string& pfad) {
  return ModulLaden(pfad, "waegen_netz_modul", "das Netz");
}

// A failed load is tried again at the next call.
const SeriellesModul& SeriellesModulGeladen() {
  if (waegen_serielles_modul) return *waegen_serielles_modul();
  static const SeriellesModul& modul = SeriellesModulLaden(BeimProgramm(WAEGEN_SERIELLES_MODUL));
  return modul;
}

const SeriellesModul& NetzModulGeladen() {
  if (waegen_netz_modul) return *waegen_netz_modul();
  static const SeriellesModul& modul = NetzModulLaden(BeimProgramm(WAEGEN_NETZ_MODUL));
  return modul;
}
