#pragma once
// SQLite's library, loaded on first use: most starts of the window never open an archive, and the
// library would otherwise be mapped and relocated at every start.

#include <sqlite3.h>

struct Libsqlite {
  decltype(&sqlite3_open_v2) open_v2;
  decltype(&sqlite3_close_v2) close_v2;
  decltype(&sqlite3_errmsg) errmsg;
  decltype(&sqlite3_errstr) errstr;
  decltype(&sqlite3_system_errno) system_errno;
  decltype(&sqlite3_busy_timeout) busy_timeout;
  decltype(&sqlite3_extended_result_codes) extended_result_codes;
  decltype(&sqlite3_prepare_v3) prepare_v3;
  decltype(&sqlite3_finalize) finalize;
  decltype(&sqlite3_reset) reset;
  decltype(&sqlite3_clear_bindings) clear_bindings;
  decltype(&sqlite3_bind_int64) bind_int64;
  decltype(&sqlite3_bind_text64) bind_text64;
  decltype(&sqlite3_bind_blob64) bind_blob64;
  decltype(&sqlite3_step) step;
  decltype(&sqlite3_column_text) column_text;
  decltype(&sqlite3_column_blob) column_blob;
  decltype(&sqlite3_column_bytes) column_bytes;
};

// The library, loaded by the first call; kept until the program ends. Throws Sqlfehler with a German
// reason when it is not installed.
const Libsqlite& LibsqliteGeladen();
