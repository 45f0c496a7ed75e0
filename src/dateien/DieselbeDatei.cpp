/*
 * Identifies files by what stat reports after following links; a failed query on either side gives
 * false before the zeroed structs are compared.
 */
#include "dateien/DieselbeDatei.h"

#include <sys/stat.h>

namespace {

// Inode numbers repeat across file systems, so the device must match too.
bool Gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool DieselbeDatei(const std::string& pfad, const std::string& anderer) {
  struct stat a {}, b{};
  return stat(pfad.c_str(), &a) == 0 && stat(anderer.c_str(), &b) == 0 && Gleich(a, b);
}

bool DieselbeDatei(const std::string& pfad, int offen) {
  struct stat a {}, b{};
  return stat(pfad.c_str(), &a) == 0 && fstat(offen, &b) == 0 && Gleich(a, b);
}
