#pragma once
// The calls on a journal's files that differ between POSIX (Journaldatei.cpp, through the file layer's
// calls, which tests record) and Windows (Journaldatei_windows.cpp); JournalSperren in Reihenjournal.h
// is one more.

#include <cstddef>
#include <ctime>
#include <string>

// Opens an existing journal for appending; -1 with errno set when it cannot be opened.
int JournalAnhaengendOeffnen(const std::string& pfad);
// Appends up to `laenge` bytes; how many were written, or -1 with errno set.
long JournalSchreiben(int fd, const void* daten, std::size_t laenge);
// Brings the appended records to the disk; 0, or -1 with errno set.
int JournalSynchronisieren(int fd);
void JournalSchliessen(int fd);
// Moves or removes a journal; 0, or -1 with errno set.
int JournalUmbenennen(const std::string& von, const std::string& nach);
int JournalEntfernen(const std::string& pfad);
// The time of the journal's last record, as finely as the file system keeps it.
timespec JournalGeaendert(const std::string& pfad);
