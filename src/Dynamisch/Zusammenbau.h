#pragma once
// The main window with its additions: which are attached, in which order, and where they meet.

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
  Bearbeitung& bearbeitung;
  Tastaturfluss& tastatur;
  Hinweise& hinweise;
  Waagenanbindung& waage;
  Klassenpruefung& pruefung;
  Reihendokument& dokument;
  Pruefberichte& berichte;
};

Zusaetze ZusaetzeAnhaengen(TForm_Haupt& fenster);
