#include "archiv/Libsqlite.h"

#include "archiv/Nachgeladen.h"

namespace {

Libsqlite Laden() {
  const Nachgeladen bibliothek("libsqlite3.so.0", "SQLite-Archive");
  Libsqlite sq{};
  bibliothek.Holen(sq.open_v2, "sqlite3_open_v2");
  bibliothek.Holen(sq.close_v2, "sqlite3_close_v2");
  bibliothek.Holen(sq.errmsg, "sqlite3_errmsg");
  bibliothek.Holen(sq.errstr, "sqlite3_errstr");
  bibliothek.Holen(sq.system_errno, "sqlite3_system_errno");
  bibliothek.Holen(sq.busy_timeout, "sqlite3_busy_timeout");
  bibliothek.Holen(sq.extended_result_codes, "sqlite3_extended_result_codes");
  bibliothek.Holen(sq.prepare_v3, "sqlite3_prepare_v3");
  bibliothek.Holen(sq.finalize, "sqlite3_finalize");
  bibliothek.Holen(sq.reset, "sqlite3_reset");
  bibliothek.Holen(sq.clear_bindings, "sqlite3_clear_bindings");
  bibliothek.Holen(sq.bind_int64, "sqlite3_bind_int64");
  bibliothek.Holen(sq.bind_text64, "sqlite3_bind_text64");
  bibliothek.Holen(sq.bind_blob64, "sqlite3_bind_blob64");
  bibliothek.Holen(sq.step, "sqlite3_step");
  bibliothek.Holen(sq.column_text, "sqlite3_column_text");
  bibliothek.Holen(sq.column_blob, "sqlite3_column_blob");
  bibliothek.Holen(sq.column_bytes, "sqlite3_column_bytes");
  return sq;
}

}  // namespace

const Libsqlite& LibsqliteGeladen() {
  // Loaded once, also when archive work in the background comes first; a failed load is tried again
  // at the next call.
  static const Libsqlite sq = Laden();
  return sq;
}
