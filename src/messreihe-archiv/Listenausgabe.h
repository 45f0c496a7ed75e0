#pragma once
// Records and an instrument's course as text for people, as JSON and as CSV.

#include <string>
#include <vector>

#include "archiv/Archiv.h"
#include "messreihe-archiv/Befehl.h"

// The opening, one record each, the closing: so that a long list goes out as it is read.
std::string ListenAnfang(Listenformat format);
std::string ListenEintrag(Listenformat format, const Archiveintrag& eintrag, bool erster);
std::string ListenEnde(Listenformat format, std::size_t anzahl);

std::string VerlaufAusgabe(Listenformat format, const std::vector<Verlaufspunkt>& verlauf);
