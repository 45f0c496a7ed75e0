#pragma once
// Windows takes file names in UTF-16; the programs keep them in UTF-8, as they come from the command
// line and the files. Windows only.

#include <string>

std::wstring BreiterPfad(const std::string& utf8);
std::string Utf8Pfad(const std::wstring& breit);

// Names that Windows takes for a device in every folder (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9,
// also with an extension such as "nul.txt"), and paths in the device namespace ("\\.\…").
bool IstGeraet(const std::string& pfad);
