/*
 * Sets up the main window by running its binding steps in a fixed order, and ends the journal
 * before the members go.
 */
#include "Dynamisch/Pruefungsfenster.h"
#include "Dynamisch/Sicherung.h"

TForm_Haupt* Form_Haupt = nullptr;

TForm_Haupt::TForm_Haupt() : TForm("Form_Haupt") {
  Form_Haupt = this;  // set before the controls are read
  LayoutLesen();
  StartzustandMerken();
  EreignisseBinden();
  ListeBinden();
  MenueLesen();
  DateimenueLesen();
  VerlaufBinden();
  TastaturBinden();
  HinweiseBinden();
  BarrierefreiheitLesen();
  SicherungBinden();
  // Wraps the take-over click as bound so far, hence after TastaturBinden.
  WaageBinden();
  WaagenMenueLesen();
  PruefungBinden();
}

TForm_Haupt::~TForm_Haupt() {
  SicherungBeenden();
  if (Form_Haupt == this) Form_Haupt = nullptr;
}
