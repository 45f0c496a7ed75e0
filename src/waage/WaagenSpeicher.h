#pragma once
// The instrument's settings, remembered between runs in the window's settings file
// (dateien/Benutzerordner.h). Values that are missing or out of range read as the defaults.

#include "waage/Waageneinstellungen.h"

Waageneinstellungen WaageneinstellungenLaden();
void WaageneinstellungenSpeichern(const Waageneinstellungen& einstellungen);
