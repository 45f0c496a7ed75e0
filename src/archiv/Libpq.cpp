#include "archiv/Libpq.h"

#include "archiv/Nachgeladen.h"

namespace {

Libpq Laden() {
  const Nachgeladen bibliothek("libpq.so.5", "PostgreSQL-Archive");
  Libpq pq{};
  bibliothek.Holen(pq.connectdbParams, "PQconnectdbParams");
  bibliothek.Holen(pq.status, "PQstatus");
  bibliothek.Holen(pq.finish, "PQfinish");
  bibliothek.Holen(pq.errorMessage, "PQerrorMessage");
  bibliothek.Holen(pq.db, "PQdb");
  bibliothek.Holen(pq.host, "PQhost");
  bibliothek.Holen(pq.user, "PQuser");
  bibliothek.Holen(pq.exec, "PQexec");
  bibliothek.Holen(pq.execParams, "PQexecParams");
  bibliothek.Holen(pq.resultStatus, "PQresultStatus");
  bibliothek.Holen(pq.resultErrorField, "PQresultErrorField");
  bibliothek.Holen(pq.ntuples, "PQntuples");
  bibliothek.Holen(pq.getvalue, "PQgetvalue");
  bibliothek.Holen(pq.getlength, "PQgetlength");
  bibliothek.Holen(pq.unescapeBytea, "PQunescapeBytea");
  bibliothek.Holen(pq.freemem, "PQfreemem");
  bibliothek.Holen(pq.clear, "PQclear");
  bibliothek.Holen(pq.conninfoParse, "PQconninfoParse");
  bibliothek.Holen(pq.conninfoFree, "PQconninfoFree");
  bibliothek.Holen(pq.setNoticeReceiver, "PQsetNoticeReceiver");
  return pq;
}

}  // namespace

const Libpq& LibpqGeladen() {
  // Loaded once, also when archive work in the background comes first; a failed load is tried again
  // at the next call.
  static const Libpq pq = Laden();
  return pq;
}
