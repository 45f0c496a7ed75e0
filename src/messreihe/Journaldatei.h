#pragma once
// The calls on a journal's files that differ between POSIX (Journaldatei.cpp) and Windows
// (Journaldatei_windows.cpp); JournalSperren in Reihenjournal.h is the third.

#include <ctime>
#include <string>

// Opens an existing journal for appending; -1 with errno set when it cannot be opened.
int JournalAnhaengendOeffnen(const std::string& pfad);
// Brings the appended records to the disk; 0, or -1 with errno set.
int JournalSynchronisieren(int fd);
// The time of the journal's last record, as finely as the file system keeps it.
timespec JournalGeaendert(const std::string& pfad);
