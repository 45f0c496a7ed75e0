// Program entry: `Dynamisch [--waage GERÄT [--baud N]] [--] [DATEI]` (Fensteraufruf.h). A series that a
// window gone before left unsaved is offered back first; then the file named, a series file or plain
// values, is opened, and the instrument named is connected.

#include <cstdio>

#include "Dynamisch/Fensteraufruf.h"
#include "Dynamisch/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "plattform/MessageDlg.h"
#include "plattform/Signalende.h"

int main(int argc, char** argv) {
  const Fensteraufruf aufruf = FensteraufrufLesen({argv + 1, argv + argc});
  if (const auto status = OhneFensterBeantwortet(aufruf)) return *status;
  const WaagenAufruf& waage = aufruf.waage;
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
  if (aufruf.datei) Form_Haupt->Oeffnen(*aufruf.datei);
  if (waage.geraet) {
    Form_Haupt->Waage.geraet = *waage.geraet;
    if (waage.baud) Form_Haupt->Waage.baud = *waage.baud;
    Form_Haupt->WaageVerbinden();
  }
  Application.Run();
  return 0;
}
