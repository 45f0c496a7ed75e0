#include "archiv/Nachgeladen.h"

#include <dlfcn.h>

#include <string>

#include "archiv/Sql.h"

Nachgeladen::Nachgeladen(const char* name, const char* wofuer)
    : name_(name), bibliothek_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
  if (!bibliothek_) {
    const char* grund = dlerror();
    throw Sqlfehler{std::string(wofuer) + " brauchen die Bibliothek " + name_ +
                    ", sie lässt sich nicht laden" + (grund ? std::string(": ") + grund : std::string()) +
                    "."};
  }
}

void* Nachgeladen::Symbol(const char* symbol) const {
  void* adresse = dlsym(bibliothek_, symbol);
  if (!adresse) throw Sqlfehler{std::string("In ") + name_ + " fehlt " + symbol + "."};
  return adresse;
}
