// Program entry: `Dynamisch [--waage GERÄT [--baud N]] [DATEI]`. A series that a window gone before
// left unsaved is offered back first; then the file named, a series file or plain values, is opened,
// and the instrument named is connected.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Dynamisch/TForm_Haupt.h"
#include "Dynamisch/WaagenAufruf.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "plattform/MessageDlg.h"
#include "plattform/Signalende.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  const WaagenAufruf waage = WaagenAufrufLesen(argumente);
  if (!waage.fehler.empty()) {
    std::cerr << "Dynamisch: " << waage.fehler << '\n';
    return 2;
  }
  Application.Initialize();
  // Before any number is shown: with the floating-point unit in another mode every text could be wrong.
  if (const auto fehler = Rechenmodus::RechenwerkPruefen()) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    MessageDlg(*fehler, mtError, {mbOK}, 0);
    return 1;
  }
  const Signalende signalende([] { if (Form_Haupt) Form_Haupt->Close(); });  // as "Beenden" does
  Application.CreateForm(Form_Haupt);
  Form_Haupt->VerwaisteReiheAnbieten();
  if (!argumente.empty()) Form_Haupt->Oeffnen(argumente.front());
  if (waage.geraet) {
    Form_Haupt->Waage.geraet = *waage.geraet;
    if (waage.baud) Form_Haupt->Waage.baud = *waage.baud;
    Form_Haupt->WaageVerbinden();
  }
  Application.Run();
  return 0;
}
