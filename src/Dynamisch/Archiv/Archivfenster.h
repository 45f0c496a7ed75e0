#pragma once
// The window "Archiv" beside the main window: the search fields, the list of records found (newest
// change first, one page at a time), the buttons to open a record and to show the course of its
// instrument, and lines that say which archive is searched (or why it cannot be), the head of its
// chain (for the lab's log) and what was last opened from it. It holds no archive of its own: its owner fills it and binds its controls.

#include <optional>
#include <string>
#include <vector>

#include "archiv/Archiv.h"
#include "plattform/Plattform.h"

class TForm_Archiv : public TForm {
 public:
  TForm_Archiv();

  TEdit* Edit_Seriennummer;
  TEdit* Edit_Pruefling;
  TEdit* Edit_Pruefer;
  TEdit* Edit_Ort;
  TEdit* Edit_Von;
  TEdit* Edit_Bis;
  TComboBox* ComboBox_Ergebnis;
  TLabel* Label_Hinweis;
  TStringGrid* Grid_Treffer;
  TButton* Button_Oeffnen;
  TButton* Button_Verlauf;
  TButton* Button_Zurueck;
  TButton* Button_Weiter;
  TLabel* Label_Seite;
  TLabel* Label_Archiv;
  TLabel* Label_Kette;
  TLabel* Label_Geoeffnet;

  // The records of one page; `ab` records come before it, `weitere`: more follow.
  void Anzeigen(const std::vector<Archiveintrag>& treffer, std::size_t ab, bool weitere);
  // Says which archive is searched, or, as a failure, why none can be.
  void ArchivNennen(const std::string& text, bool fehler);
  // The head of the archive's chain: its last number and chain hash; nothing while none is known.
  void KopfZeigen(const std::optional<Kettenkopf>& kopf);
  // A notice about the search fields (a day that is none); empty: none.
  void Hinweisen(const std::string& text);

  // What needs a selected record is offered while one is selected.
  void KnoepfeAuffrischen();
};
