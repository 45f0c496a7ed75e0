// The menu "Waage", after "Bearbeiten": the settings of the instrument, connecting and disconnecting.

#include "Dynamisch/Waage/Waagenanbindung.h"

void Waagenanbindung::MenueLesen() {
  Menu_Waage = Menueleiste(f_)->Items()->Add("Menu_Waage", "&Waage");
  Menu_WaageEinstellen = Menu_Waage->Add("Menu_WaageEinstellen", "Waage…");
  Menu_WaageVerbinden = Menu_Waage->Add("Menu_WaageVerbinden", "&Verbinden");
  Menu_WaageTrennen = Menu_Waage->Add("Menu_WaageTrennen", "&Trennen");

  // The link can break off at any time, so both states are worked out afresh on the click on the
  // menu itself. Verbinden needs a device name and no open link, Trennen an open one; at most one
  // is enabled.
  Menu_Waage->OnClick = [this](TObject*) {
    Menu_WaageVerbinden->SetEnabled(!Einstellungen.geraet.empty() && !Verbunden());
    Menu_WaageTrennen->SetEnabled(Verbunden());
  };
  Menu_WaageEinstellen->OnClick = [this](TObject*) { DialogZeigen(); };
  Menu_WaageVerbinden->OnClick = [this](TObject*) { Verbinden(); };
  Menu_WaageTrennen->OnClick = [this](TObject*) { Trennen(); };
}
