#include "archiv/Libsqlite.h"

#include <dlfcn.h>

#include <string>

#include "archiv/Sql.h"

namespace {

constexpr const char* kBibliothek = "libsqlite3.so.0";

template <class F>
void Holen(void* bibliothek, F& funktion, const char* name) {
  funktion = reinterpret_cast<F>(dlsym(bibliothek, name));
  if (!funktion) throw Sqlfehler{std::string("In ") + kBibliothek + " fehlt " + name + "."};
}

Libsqlite Laden() {
  void* bibliothek = dlopen(kBibliothek, RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) {
    const char* grund = dlerror();
    throw Sqlfehler{std::string("SQLite-Archive brauchen die Bibliothek ") + kBibliothek +
                    ", sie lässt sich nicht laden" + (grund ? std::string(": ") + grund : std::string()) +
                    "."};
  }
  Libsqlite sq{};
#define WAEGEN_SQLITE(feld) Holen(bibliothek, sq.feld, "sqlite3_" #feld)
  WAEGEN_SQLITE(open_v2);
  WAEGEN_SQLITE(close_v2);
  WAEGEN_SQLITE(errmsg);
  WAEGEN_SQLITE(errstr);
  WAEGEN_SQLITE(busy_timeout);
  WAEGEN_SQLITE(extended_result_codes);
  WAEGEN_SQLITE(prepare_v3);
  WAEGEN_SQLITE(finalize);
  WAEGEN_SQLITE(reset);
  WAEGEN_SQLITE(clear_bindings);
  WAEGEN_SQLITE(bind_int64);
  WAEGEN_SQLITE(bind_text64);
  WAEGEN_SQLITE(bind_blob64);
  WAEGEN_SQLITE(step);
  WAEGEN_SQLITE(column_text);
  WAEGEN_SQLITE(column_blob);
  WAEGEN_SQLITE(column_bytes);
#undef WAEGEN_SQLITE
  return sq;
}

}  // namespace

const Libsqlite& LibsqliteGeladen() {
  // Loaded once, also when archive work in the background comes first; a failed load is tried again
  // at the next call.
  static const Libsqlite sq = Laden();
  return sq;
}
