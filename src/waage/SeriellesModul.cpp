#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "dateien/Zitat.h"
#include "waage/SeriellerPort.h"

// Defined where the port's implementation is linked into the program (the window's tests).
extern "C" const SeriellesModul* waegen_serielles_modul() __attribute__((weak));

const SeriellesModul& SeriellesModulLaden(const std::string& pfad) {
  // Loading a loaded module again gives the same one; it stays until the program ends.
  void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* grund = modul ? nullptr : dlerror();
  auto* const eintritt =
      modul ? reinterpret_cast<const SeriellesModul* (*)()>(dlsym(modul, "waegen_serielles_modul")) : nullptr;
  if (!eintritt)
    throw std::runtime_error("Die Anbindung an serielle Schnittstellen „" + Zitat(pfad, 200) +
                             "“ lässt sich nicht laden" + (grund ? ": " + std::string(grund) : std::string()) +
                             ".");
  return *eintritt();
}

const SeriellesModul& SeriellesModulGeladen() {
  if (waegen_serielles_modul) return *waegen_serielles_modul();
  // Its place relative to the program is the same in the build tree and in the package. A failed load
  // is tried again at the next call.
  static const SeriellesModul& modul = []() -> const SeriellesModul& {
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return SeriellesModulLaden((selbst.parent_path() / WAEGEN_SERIELLES_MODUL).lexically_normal().string());
  }();
  return modul;
}
