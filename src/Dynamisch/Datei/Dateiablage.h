#pragma once
// Where the files of a series go: writing one all or nothing, the folder last used, and the parts of a
// path that messages and menus show.

#include <optional>
#include <string>
#include <string_view>

// The text of a file to be opened, or nothing after the operator was told why it cannot be (it cannot
// be read, or it is no UTF-8 text).
std::optional<std::string> TextLesen(const std::string& pfad);

// Writes all or nothing; a failure is reported to the operator in German.
bool DateiSchreiben(const std::string& pfad, std::string_view inhalt);

// The folder of the last file opened or saved, remembered between runs, for the next file dialog.
std::string LetzterOrdner();
void OrdnerMerken(const std::string& pfad);

// The folder of the journals in the user's data, made if missing; empty when it cannot be written.
std::string Sicherungsordner();

std::string NurName(const std::string& pfad);
std::string Ordner(const std::string& pfad);

// Reports a failure with a file to the operator.
void Melden(const std::string& text);
