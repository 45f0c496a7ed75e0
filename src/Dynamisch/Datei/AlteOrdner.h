#pragma once
// The window's files from before they lived in the package's folders: the settings in Qt's file of a
// program without an organisation, ${XDG_CONFIG_HOME:-~/.config}/Unknown Organization/Dynamisch.conf,
// and the journals in Qt's data folder of the program, ${XDG_DATA_HOME:-~/.local/share}/Dynamisch/
// Sicherung (with verworfen/). They are moved into the package's folders (dateien/Benutzerordner.h)
// at the start, before anything reads them. The archive and its queue were in the package's data
// folder from the first and stay where they are.
//
// Nothing is lost and nothing overwritten: a file already at the new place stays, a settings file
// then stays at the old one too; a journal takes the next free name. A journal whose lock a running
// window of an older version holds stays where that window writes it and follows at a later start.
// A move is a hard link and then the old name removed, the new folder synced in between; across file
// systems a synced copy, linked in the same way, then the old one removed.

#include <string>
#include <vector>

// Moves what is left at the old places; German lines saying what moved, or what had to stay, none
// when there was nothing to move.
std::vector<std::string> AlteOrdnerUmziehen();
