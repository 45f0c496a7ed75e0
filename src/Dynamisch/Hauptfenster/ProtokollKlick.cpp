// The protocol button: the protocol shows the settings and the series the window holds at the moment
// of the click, evaluated afresh, with what the additions keep about the test (its identification,
// which the operator may edit in the protocol, and the accuracy class).

#include <QDateTime>
#include <algorithm>
#include <iterator>
#include <string>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "protokoll/ProtokollDialog.h"

void TForm_Haupt::Button_ProtokollClick(TObject* /*Sender*/) {
  ProtokollDaten daten;
  daten.einheit = ComboBox_Einheit->Text();
  daten.nachkommastellen = UpDown_NkStellen->Position();
  daten.hoechstlast = Edit_maxLast->Text();
  daten.last = Edit_Last->Text();
  daten.statAnzeige = Edit_statAnzeige->Text();
  daten.eintraege = ListBox_Messr->Items();
  if (ProtokollErgaenzen) ProtokollErgaenzen(daten);
  daten.zeitpunkt = QDateTime::currentDateTime();
  ErgebnisseAuswerten(daten);
  // A setting changed after the last change of the series leaves the labels older than the settings.
  const std::string fenster[] = {Label_ZahlWaegZ->Caption(),       Label_minAnzZ->Caption(),
                                 Label_maxAnzZ->Caption(),         Label_MittelwertZ->Caption(),
                                 Label_AbwMittelwZ->Caption(),     Label_StandardAbwZ->Caption(),
                                 Label_StandardAbwProz->Caption(), Label_mathAbwZ->Caption()};
  const std::string frisch[] = {daten.zahlWaeg,   daten.minAnz,      daten.maxAnz,          daten.mittelwert,
                                daten.abwMittelw, daten.standardAbw, daten.standardAbwProz, daten.mathAbw};
  daten.fensterErgebnisseAelter = !std::equal(std::begin(fenster), std::end(fenster), std::begin(frisch));

  ProtokollDialog dialog(std::move(daten), Widget());
  dialog.exec();
  if (KennungBearbeitet) KennungBearbeitet(dialog.kennung());
}
