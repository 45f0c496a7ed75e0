// The protocol button: the protocol shows exactly what the window shows at the moment of the click.

#include <QDateTime>

#include "Dynamisch/TForm_Haupt.h"
#include "protokoll/ProtokollDialog.h"

void TForm_Haupt::Button_ProtokollClick(TObject* /*Sender*/) {
  ProtokollDaten daten;
  daten.einheit = ComboBox_Einheit->Text();
  daten.nachkommastellen = UpDown_NkStellen->Position();
  daten.hoechstlast = Edit_maxLast->Text();
  daten.last = Edit_Last->Text();
  daten.statAnzeige = Edit_statAnzeige->Text();
  daten.eintraege = ListBox_Messr->Items();
  daten.zahlWaeg = Label_ZahlWaegZ->Caption();
  daten.minAnz = Label_minAnzZ->Caption();
  daten.maxAnz = Label_maxAnzZ->Caption();
  daten.mittelwert = Label_MittelwertZ->Caption();
  daten.abwMittelw = Label_AbwMittelwZ->Caption();
  daten.standardAbw = Label_StandardAbwZ->Caption();
  daten.standardAbwProz = Label_StandardAbwProz->Caption();
  daten.mathAbw = Label_mathAbwZ->Caption();
  daten.zeitpunkt = QDateTime::currentDateTime();

  ProtokollDialog dialog(std::move(daten), Widget());
  dialog.exec();
}
