#include "Dynamisch/Eingabe/Tastaturfluss.h"

#include "Dynamisch/Hauptfenster/Ereigniskette.h"

namespace {

// The number rules read only a point as the decimal mark; a comma typed or pasted stays a comma.
void Dezimalpunkt(TEdit* feld, unsigned short& key) {
  if (key != VK_DECIMAL) return;
  key = 0;
  feld->SetSelText(".");
}

}  // namespace

Tastaturfluss::Tastaturfluss(TForm_Haupt& fenster) : f_(fenster) {
  for (TEdit* feld : {f_.Edit_maxLast, f_.Edit_Last, f_.Edit_statAnzeige})
    feld->OnKeyDown = [feld](TObject*, unsigned short& key, TShiftState) { Dezimalpunkt(feld, key); };
  f_.Edit_Messw->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    Dezimalpunkt(f_.Edit_Messw, key);
    if (key == VK_RETURN && shift == 0) {
      key = 0;
      KlickeWennSichtbar(f_.Button_uebern);
    }
  };
  f_.ListBox_Messr->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    if (key == VK_DELETE && shift == 0) {
      key = 0;
      KlickeWennSichtbar(f_.Button_WertLoe);
    }
  };
  Danach(f_.Button_uebern->OnClick, [this] {
    f_.ListBox_Messr->ScrollIntoView(f_.ListBox_Messr->Count() - 1);
    if (f_.Edit_Messw->Visible() && !fokusBleibt_) f_.Edit_Messw->SetFocus();
    // Ctrl+Z now means the take-over, not the typing before it.
    f_.Edit_Messw->ClearUndo();
    f_.Edit_Messw->SelectAll();
  });
}

void Tastaturfluss::OhneFokuswechsel(const std::function<void()>& uebernahme) {
  fokusBleibt_ = true;
  uebernahme();  // a click reports its own errors
  fokusBleibt_ = false;
}
