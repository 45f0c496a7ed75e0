#pragma once
// A series file as input of the batch evaluation: its header supplies the settings the call did not
// give, its entry lines are the series.

#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe/Reihendatei.h"

// Completes the call's settings from the header. Returns one German note for each setting of the
// call that replaces a different one of the file.
std::vector<std::string> EinstellungenAusReihendatei(Aufruf& aufruf, const Reihendatei& datei);
