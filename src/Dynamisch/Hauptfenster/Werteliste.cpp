// The values of the series beside its lines. Every change of the list, by whatever means (take-over,
// deletion, undo, opening a file), is followed in `werte_` and then told on, so that each value is
// read once, when its line comes into the list, and no evaluation reads the list back.

#include "Dynamisch/Hauptfenster/Listenaenderung.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

void TForm_Haupt::ListeBinden() {
  ListBox_Messr->OnItemsChange = [this](const TListBox::Change& aenderung) {
    ListenaenderungNachfuehren(werte_, aenderung);
    if (NachListenaenderung) NachListenaenderung(aenderung);
  };
}
