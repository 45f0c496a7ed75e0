// The keyboard flow of entering a series: Return takes the measured value over, after every
// take-over the field is ready for the next value (focused, its text selected, so that typing
// replaces it) and the new line is in sight; the keypad's decimal key types a point in the number
// fields whatever the layout; Delete in the list deletes the selected line.

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/TForm_Haupt.h"

namespace {

// The number rules read only a point as the decimal mark; a comma typed or pasted stays a comma.
void Dezimalpunkt(TEdit* feld, unsigned short& key) {
  if (key != VK_DECIMAL) return;
  key = 0;
  feld->SetSelText(".");
}

}  // namespace

void TForm_Haupt::TastaturBinden() {
  for (TEdit* feld : {Edit_maxLast, Edit_Last, Edit_statAnzeige})
    feld->OnKeyDown = [feld](TObject*, unsigned short& key, TShiftState) { Dezimalpunkt(feld, key); };
  Edit_Messw->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    Dezimalpunkt(Edit_Messw, key);
    if (key == VK_RETURN && shift == 0) {
      key = 0;
      KlickeWennSichtbar(Button_uebern);
    }
  };
  ListBox_Messr->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    if (key == VK_DELETE && shift == 0) {
      key = 0;
      KlickeWennSichtbar(Button_WertLoe);
    }
  };
  Danach(Button_uebern->OnClick, [this] {
    ListBox_Messr->ScrollIntoView(ListBox_Messr->Count() - 1);
    // A value from the instrument leaves the focus where the operator is typing.
    if (Edit_Messw->Visible() && !antwortUebernehmen_) Edit_Messw->SetFocus();
    // Ctrl+Z now means the take-over, not the typing before it.
    Edit_Messw->ClearUndo();
    Edit_Messw->SelectAll();
  });
}
