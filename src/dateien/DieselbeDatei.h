#pragma once
// Whether a name leads to a file already in use, however the path is spelled and through links: the
// programs never write over a file they read. POSIX compares device and inode, Windows the volume and
// the file index (DieselbeDatei.cpp, DieselbeDatei_windows.cpp).

#include <string>

// False when either does not exist.
bool DieselbeDatei(const std::string& pfad, const std::string& anderer);
// `offen` is a descriptor of the C library (fileno).
bool DieselbeDatei(const std::string& pfad, int offen);
