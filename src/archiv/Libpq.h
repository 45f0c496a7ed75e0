#pragma once
// PostgreSQL's client library, loaded on first use: most starts of the window never talk to a server,
// and libpq brings some twenty libraries of its own (TLS, Kerberos, LDAP) that would otherwise be
// loaded and relocated at every start.

#include <libpq-fe.h>

#include <string>

struct Libpq {
  decltype(&PQconnectdbParams) connectdbParams;
  decltype(&PQstatus) status;
  decltype(&PQfinish) finish;
  decltype(&PQerrorMessage) errorMessage;
  decltype(&PQdb) db;
  decltype(&PQhost) host;
  decltype(&PQuser) user;
  decltype(&PQexec) exec;
  decltype(&PQexecParams) execParams;
  decltype(&PQresultStatus) resultStatus;
  decltype(&PQresultErrorField) resultErrorField;
  decltype(&PQntuples) ntuples;
  decltype(&PQgetvalue) getvalue;
  decltype(&PQgetlength) getlength;
  decltype(&PQunescapeBytea) unescapeBytea;
  decltype(&PQfreemem) freemem;
  decltype(&PQclear) clear;
  decltype(&PQconninfoParse) conninfoParse;
  decltype(&PQconninfoFree) conninfoFree;
  decltype(&PQsetNoticeReceiver) setNoticeReceiver;
};

// The library, loaded by the first call; kept until the program ends. Throws Sqlfehler with a German
// reason when it is not installed.
const Libpq& LibpqGeladen();
