#include "archiv/Libpq.h"

#include <dlfcn.h>

#include "archiv/Sql.h"

namespace {

constexpr const char* kBibliothek = "libpq.so.5";

template <class F>
void Holen(void* bibliothek, F& funktion, const char* name) {
  funktion = reinterpret_cast<F>(dlsym(bibliothek, name));
  if (!funktion) throw Sqlfehler{std::string("In ") + kBibliothek + " fehlt " + name + "."};
}

Libpq Laden() {
  void* bibliothek = dlopen(kBibliothek, RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) {
    const char* grund = dlerror();
    throw Sqlfehler{std::string("PostgreSQL-Archive brauchen die Bibliothek ") + kBibliothek +
                    ", sie lässt sich nicht laden" + (grund ? std::string(": ") + grund : std::string()) +
                    "."};
  }
  Libpq pq{};
  Holen(bibliothek, pq.connectdbParams, "PQconnectdbParams");
  Holen(bibliothek, pq.status, "PQstatus");
  Holen(bibliothek, pq.finish, "PQfinish");
  Holen(bibliothek, pq.errorMessage, "PQerrorMessage");
  Holen(bibliothek, pq.db, "PQdb");
  Holen(bibliothek, pq.host, "PQhost");
  Holen(bibliothek, pq.user, "PQuser");
  Holen(bibliothek, pq.exec, "PQexec");
  Holen(bibliothek, pq.execParams, "PQexecParams");
  Holen(bibliothek, pq.resultStatus, "PQresultStatus");
  Holen(bibliothek, pq.resultErrorField, "PQresultErrorField");
  Holen(bibliothek, pq.ntuples, "PQntuples");
  Holen(bibliothek, pq.getvalue, "PQgetvalue");
  Holen(bibliothek, pq.getlength, "PQgetlength");
  Holen(bibliothek, pq.unescapeBytea, "PQunescapeBytea");
  Holen(bibliothek, pq.freemem, "PQfreemem");
  Holen(bibliothek, pq.clear, "PQclear");
  Holen(bibliothek, pq.conninfoParse, "PQconninfoParse");
  Holen(bibliothek, pq.conninfoFree, "PQconninfoFree");
  return pq;
}

}  // namespace

const Libpq& LibpqGeladen() {
  // Loaded once, also when archive work in the background comes first; a failed load is tried again
  // at the next call.
  static const Libpq pq = Laden();
  return pq;
}
