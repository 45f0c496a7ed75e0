// The menu "Waage", after "Bearbeiten": the settings of the instrument, connecting and disconnecting.

#include "Dynamisch/TForm_Haupt.h"

void TForm_Haupt::WaagenMenueLesen() {
  Menu_Waage = MainMenu_Haupt->Items()->Add("Menu_Waage", "&Waage");
  Menu_WaageEinstellen = Menu_Waage->Add("Menu_WaageEinstellen", "Waage…");
  Menu_WaageVerbinden = Menu_Waage->Add("Menu_WaageVerbinden", "&Verbinden");
  Menu_WaageTrennen = Menu_Waage->Add("Menu_WaageTrennen", "&Trennen");

  Menu_Waage->OnClick = [this](TObject*) {
    Menu_WaageVerbinden->SetEnabled(!Waage.geraet.empty() && !WaageVerbunden());
    Menu_WaageTrennen->SetEnabled(WaageVerbunden());
  };
  Menu_WaageEinstellen->OnClick = [this](TObject*) { WaagenDialogZeigen(); };
  Menu_WaageVerbinden->OnClick = [this](TObject*) { WaageVerbinden(); };
  Menu_WaageTrennen->OnClick = [this](TObject*) { WaageTrennen(); };
}
