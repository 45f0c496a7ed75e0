// Program entry: `Dynamisch [DATEI]`. A series that a window gone before left unsaved is offered back
// first; then the file named, a series file or plain values, is opened.

#include <cstdio>

#include "Dynamisch/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "plattform/MessageDlg.h"

int main(int argc, char** argv) {
  Application.Initialize();
  // Before any number is shown: with the floating-point unit in another mode every text could be wrong.
  if (const auto fehler = Rechenmodus::RechenwerkPruefen()) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    MessageDlg(*fehler, mtError, {mbOK}, 0);
    return 1;
  }
  Application.CreateForm(Form_Haupt);
  Form_Haupt->VerwaisteReiheAnbieten();
  if (argc > 1) Form_Haupt->Oeffnen(argv[1]);
  Application.Run();
  return 0;
}
