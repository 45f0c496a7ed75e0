#pragma once
// The verdict against the legal limits in the batch evaluation: the call's class settings, completed
// from a series file's header, and the verdict on the evaluated series.

#include <optional>
#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/Reihendatei.h"
#include "pruefung/Pruefergebnis.h"

// Exit status with --streng when the verdict is not "bestanden".
inline constexpr int kNichtBestanden = 3;

// The settings of the call as the verdict takes them.
Pruefeinstellungen PruefeinstellungenDesAufrufs(const Aufruf& aufruf);

// Takes the class settings the call did not give from the header; a note for each one of the call
// that replaces a different one of the file.
void PruefungAusReihendatei(Aufruf& aufruf, const Reihendatei& datei, std::vector<std::string>& hinweise);

// Why the class settings allow no verdict ("--klasse braucht --eichwert", a class that does not
// exist, …), or nothing; nothing too when no class is set.
std::optional<std::string> PruefungsFehler(const Aufruf& aufruf);

// The verdict, or nothing when the call sets no class.
std::optional<Pruefergebnis> PruefungDesAufrufs(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                                const Auswertung& auswertung);

// The verdict as lines of the text output, and as the JSON object "pruefung" (its members, without
// braces around the whole output).
std::string PruefTextAusgabe(const Pruefergebnis& pruefung);
// The table of the criteria (name, limit, figure, verdict), indented by two blanks; empty without one.
std::string KriterienTabelle(const Pruefergebnis& pruefung);
std::string PruefJsonAusgabe(const Pruefergebnis& pruefung);
