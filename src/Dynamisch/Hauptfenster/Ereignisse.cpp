// Binds each control's event to the handler of that name. Every other event of every control, and
// every event of the window itself, has no handler.

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

void TForm_Haupt::EreignisseBinden() {
  ComboBox_Einheit->OnChange = [this](TObject* s) { ComboBox_EinheitChange(s); };
  Edit_NkStellen->OnChange = [this](TObject* s) { Edit_NkStellenChange(s); };
  Edit_maxLast->OnChange = [this](TObject* s) { Edit_maxLastChange(s); };
  Edit_statAnzeige->OnChange = [this](TObject* s) { Edit_statAnzeigeChange(s); };
  Edit_Last->OnChange = [this](TObject* s) { Edit_LastChange(s); };
  ListBox_Messr->OnClick = [this](TObject* s) { ListBox_MessrClick(s); };
  Edit_Messw->OnChange = [this](TObject* s) { Edit_MesswChange(s); };
  Button_uebern->OnClick = [this](TObject* s) { Button_uebernClick(s); };
  Button_WertLoe->OnClick = [this](TObject* s) { Button_WertLoeClick(s); };
  Button_alleMesswLoe->OnClick = [this](TObject* s) { Button_alleMesswLoeClick(s); };
  Button_Protokoll->OnClick = [this](TObject* s) { Button_ProtokollClick(s); };
}
