// The handlers of the window's events.

#include "Dynamisch/TForm_Haupt.h"

void TForm_Haupt::Edit_maxLastChange(TObject* /*Sender*/) {}

void TForm_Haupt::ComboBox_EinheitChange(TObject* /*Sender*/) {}

void TForm_Haupt::Edit_NkStellenChange(TObject* /*Sender*/) {}

void TForm_Haupt::Edit_statAnzeigeChange(TObject* /*Sender*/) {}

void TForm_Haupt::Edit_LastChange(TObject* /*Sender*/) {}

void TForm_Haupt::Button_uebernClick(TObject* /*Sender*/) {}

void TForm_Haupt::Edit_MesswChange(TObject* /*Sender*/) {}

void TForm_Haupt::Button_alleMesswLoeClick(TObject* /*Sender*/) {}

void TForm_Haupt::ListBox_MessrClick(TObject* /*Sender*/) {}

void TForm_Haupt::Button_WertLoeClick(TObject* /*Sender*/) {}

void TForm_Haupt::Button_ProtokollClick(TObject* /*Sender*/) {}
