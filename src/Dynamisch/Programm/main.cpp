// Program entry: `Dynamisch [--waage GERÄT [--baud N]] [--] [DATEI]` (Fensteraufruf.h). A series and a
// test report that a window gone before left unsaved are offered back first; then the file named, a
// series file, plain values or a test report, is opened, and the instrument named is connected.
// Before all that, the files an older version left at its places move into the package's folders.

#include <cstdio>

#include "Dynamisch/Datei/AlteOrdner.h"
#include "Dynamisch/Programm/Fensteraufruf.h"
#include "Dynamisch/Zusammenbau.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"
#include "plattform/MessageDlg.h"
#include "plattform/Signalende.h"

int main(int argc, char** argv) {
  const Fensteraufruf aufruf = FensteraufrufLesen({argv + 1, argv + argc});
  if (const auto status = OhneFensterBeantwortet(aufruf)) return *status;
  if (const auto grund = OhneAnzeige()) {
    std::fprintf(stderr, "Dynamisch: %s\n", grund->c_str());
    return 1;
  }
  for (const std::string& zeile : AlteOrdnerUmziehen())
    std::fprintf(stderr, "Dynamisch: %s\n", zeile.c_str());
  const WaagenAufruf& waage = aufruf.waage;
  Application.Initialize();
  // Before any number is shown: with the floating-point unit in another mode every text could be wrong.
  if (const auto fehler = Rechenmodus::RechenwerkPruefen()) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    MessageDlg(*fehler, mtError, {mbOK}, 0);
    return 1;
  }
  // As "Beenden" does, also at a question of the start, before the window is shown: the question
  // goes unanswered and the start stops there.
  const Signalende signalende([] {
    MeldungenBeenden();
    if (Form_Haupt) Form_Haupt->Close();
    Application.Terminate();
  });
  Application.CreateForm(Form_Haupt);
  const Zusaetze zusaetze = ZusaetzeAnhaengen(*Form_Haupt);
  zusaetze.dokument.VerwaisteReiheAnbieten();
  if (!Application.Terminated()) zusaetze.berichte.VerwaistenBerichtAnbieten();
  if (aufruf.datei && !Application.Terminated()) DateiOeffnen(zusaetze, *aufruf.datei);
  if (waage.geraet && !Application.Terminated()) {
    zusaetze.waage.Einstellungen.geraet = *waage.geraet;
    if (waage.baud) zusaetze.waage.Einstellungen.baud = *waage.baud;
    zusaetze.waage.Verbinden();
  }
  Application.Run();
  return 0;
}
