#pragma once
// A stored record checked against its own bytes: the search fields and figures are made from the file
// when it is put in, so making them again must give what the archive holds. What differs was changed
// in the archive, or put in by something other than these programs.

#include <string>
#include <vector>

#include "archiv/Archivsatz.h"

// The names of the stored fields that the bytes do not give ("Prüfling", "Ergebnis", "Kennzahlen"),
// in the order of the record; `tag` is the stored day of the last change. Bytes that are no record at
// all give "Inhalt". The name the file was saved under and, for a file without a time of change of
// its own, that time come from outside the bytes and are not compared.
std::vector<std::string> AbweichendeFelder(const Archivsatz& gespeichert, const std::string& tag);
