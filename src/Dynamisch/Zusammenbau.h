#pragma once
// The main window with its additions: which are attached, in which order, and where they meet.

#include <string>

#include "Dynamisch/Archiv/Archivanbindung.h"
#include "Dynamisch/Archiv/Archivsuche.h"
#include "Dynamisch/Bericht/Pruefberichte.h"
#include "Dynamisch/Datei/Reihendokument.h"
#include "Dynamisch/Eingabe/Bearbeitung.h"
#include "Dynamisch/Eingabe/Hinweise.h"
#include "Dynamisch/Eingabe/Tastaturfluss.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "Dynamisch/Pruefung/Klassenpruefung.h"
#include "Dynamisch/Waage/Waagenanbindung.h"

// The additions of one window; the window keeps them.
struct Zusaetze {
  Leistenhinweise& leistenhinweise;
  Bearbeitung& bearbeitung;
  Tastaturfluss& tastatur;
  Hinweise& hinweise;
  Waagenanbindung& waage;
  Klassenpruefung& pruefung;
  Reihendokument& dokument;
  Pruefberichte& berichte;
  Archivanbindung& archiv;
  Archivsuche& archivsuche;
};

Zusaetze ZusaetzeAnhaengen(TForm_Haupt& fenster);

// A file named on the command line: a test report opens in its window, any other file in the main
// window. False after a failure was said.
bool DateiOeffnen(const Zusaetze& zusaetze, const std::string& pfad);
