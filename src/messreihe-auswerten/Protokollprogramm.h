#pragma once
// The protocol is drawn by a second program that links Qt, installed beside this one: loading and
// binding Qt at every start (the package binds all symbols at start) would cost each evaluation more
// than the evaluation of a short series itself. A call that asks for a protocol becomes that program.

#include <string>

// Replaces the process by the protocol program, found from this program's own place (never from
// PATH), with the same arguments, input and output. Returns only when that failed, with the reason
// in German.
std::string ProtokollprogrammAusfuehren(char** argv);
