// The values of the series beside its lines. Every change of the list, by whatever means (take-over,
// deletion, undo, opening a file), is followed in `werte_` and recorded in the journal, so that each
// value is read once, when its line comes into the list, and no evaluation reads the list back.

#include "Dynamisch/Listenaenderung.h"
#include "Dynamisch/TForm_Haupt.h"

void TForm_Haupt::ListeBinden() {
  ListBox_Messr->OnItemsChange = [this](const TListBox::Change& aenderung) {
    ListenaenderungNachfuehren(werte_, aenderung);
    SicherungAufzeichnen(aenderung);
  };
}
