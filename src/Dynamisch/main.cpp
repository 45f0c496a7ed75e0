// Program entry. The program reads no command line.

#include <cstdio>

#include "Dynamisch/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "plattform/MessageDlg.h"

int main() {
  Application.Initialize();
  // Before any number is shown: with the floating-point unit in another mode every text could be wrong.
  if (const auto fehler = Rechenmodus::RechenwerkPruefen()) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    MessageDlg(*fehler, mtError, {mbOK}, 0);
    return 1;
  }
  Application.CreateForm(Form_Haupt);
  Application.Run();
  return 0;
}
