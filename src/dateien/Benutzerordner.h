#pragma once
// Where the programs keep this user's files: one folder named after the package in each of the
// desktop's base directories, ${XDG_CONFIG_HOME:-~/.config}/dynamisches-waegen for what the user
// chose and ${XDG_DATA_HOME:-~/.local/share}/dynamisches-waegen for what the programs hold for the
// user. A base directory that is not an absolute path counts as unset, as the desktop's rules say.
//
// No state folder (XDG_STATE_HOME): the journals and the archive's queue hold measured values that
// exist nowhere else, so they belong with the data a user backs up, not with what may be thrown away.

#include <string>

inline constexpr const char* kPaketname = "dynamisches-waegen";

// ${VARIABLE:-~/unterHome}; empty when neither it nor HOME is set.
std::string Basisordner(const char* variable, const char* unterHome);

// The folders of the package (not made here); empty when there is no home.
std::string Konfigurationsordner();
std::string Datenordner();

// The window's remembered settings (an INI file), in the configuration folder.
std::string Einstellungsdatei();
// The journals of the window's unsaved series and reports, in the data folder.
std::string Sicherungsordnerpfad();
