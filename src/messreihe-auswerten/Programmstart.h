#pragma once
// What the system has to set up before the batch program runs, and its arguments in UTF-8.
// POSIX in Programmstart.cpp, Windows in Programmstart_windows.cpp.

#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgrammstartEinrichten(int argc, char** argv);
