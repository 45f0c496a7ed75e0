#pragma once
// The archive as a ledger: each record is numbered without gaps in the order it was put in, and
// carries a chain hash over its own content and the chain hash of the record before it. A record
// changed, inserted or removed behind the programs' back breaks the chain from that point on, and the
// head (the last number with its chain hash) vouches for the whole history once it is written down
// somewhere else.

#include <cstdint>
#include <string>

#include "archiv/Archivsatz.h"

// The chain hash of the record numbered `nr` after the record whose chain hash is `vorher` (empty for
// the first): SHA-256 (64 hex digits) over the predecessor's hash, the number, the SHA-256 of the
// bytes, every search field and every figure, and the time it was put in. Each part is written with
// its length, so no two different records give the same input.
std::string Kettenglied(const std::string& vorher, std::int64_t nr, const Archivsatz& satz,
                        const std::string& archiviert);
