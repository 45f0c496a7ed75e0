#pragma once
// The archive's tables, the same on both engines, and the steps that bring an archive of an earlier
// version forward. The version is kept in the table archiv_schema.

#include <string>
#include <vector>

#include "archiv/Sql.h"

// The statements that bring an archive from `version` to `version + 1`; version 0 is an empty
// database.
std::vector<std::string> Schemaschritt(Dialekt dialekt, int version);
