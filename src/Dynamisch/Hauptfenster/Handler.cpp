// The window's event handlers. Each reads what it needs from the controls when it runs, and reads a
// control again each time it needs it; each shows, hides and colours only its own controls. A text
// write sets off the field's change handler only when the text differs, and runs it to its end
// before the next step.

#include <initializer_list>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

ZahlAusTextErgebnis ZahlAusFeld(const TEdit* feld) { return ZahlAusTextGetrimmt(feld->Text()); }

void Sichtbar(std::initializer_list<TControl*> controls, bool sichtbar) {
  for (TControl* control : controls) control->SetVisible(sichtbar);
}

}  // namespace

void TForm_Haupt::ComboBox_EinheitChange(TObject* /*Sender*/) {
  Label_maxLastEinh->SetCaption(ComboBox_Einheit->Text());
  Label_LastEinh->SetCaption(ComboBox_Einheit->Text());
  Label_statAnzEinh->SetCaption(ComboBox_Einheit->Text());
  Label_MesswEing->SetCaption(ComboBox_Einheit->Text());
}

void TForm_Haupt::Edit_NkStellenChange(TObject* /*Sender*/) {
  // An invalid text is rewritten from its partial value.
  const double hoechstlast = ZahlAusFeld(Edit_maxLast).wert;
  Edit_maxLast->SetText("  " + ZahlAlsText(hoechstlast, 8, UpDown_NkStellen->Position()));
}

void TForm_Haupt::Edit_maxLastChange(TObject* /*Sender*/) {
  const ZahlAusTextErgebnis hoechstlast = ZahlAusFeld(Edit_maxLast);
  const bool gueltig = hoechstlast.fehlerstelle == 0 && hoechstlast.wert > 0;
  Edit_maxLast->SetColor(gueltig ? clWhite : clFuchsia);
  Sichtbar({Label_Last, Label_statAnzeige, Edit_Last, Edit_statAnzeige, Label_LastEinh, Label_statAnzEinh},
           gueltig);
  if (gueltig) {
    // The load proposed is half the maximum capacity; a load typed before is overwritten.
    Edit_Last->SetText(
        ZahlAlsText(Rechenmodus::Quotient(hoechstlast.wert, 2), 10, UpDown_NkStellen->Position()));
  }
}

void TForm_Haupt::Edit_LastChange(TObject* /*Sender*/) {
  const ZahlAusTextErgebnis last = ZahlAusFeld(Edit_Last);
  const bool gueltig = last.fehlerstelle == 0 && last.wert >= 0;
  Edit_Last->SetColor(gueltig ? clWhite : clFuchsia);
  if (gueltig) {
    Edit_statAnzeige->SetText(Edit_Last->Text());
    Edit_Messw->SetText(Edit_Last->Text());
  }
  Sichtbar({Label_statAnzeige, Edit_statAnzeige, Label_statAnzEinh, Label_Messreihe, Edit_Kopfzeile,
            ListBox_Messr, Label_nMessw, Edit_Messw, Label_MesswEing},
           gueltig);
}

void TForm_Haupt::Edit_statAnzeigeChange(TObject* /*Sender*/) {
  const ZahlAusTextErgebnis anzeige = ZahlAusFeld(Edit_statAnzeige);
  Edit_statAnzeige->SetColor(anzeige.fehlerstelle == 0 && anzeige.wert >= 0 ? clWhite : clFuchsia);
}

void TForm_Haupt::Edit_MesswChange(TObject* /*Sender*/) {
  const ZahlAusTextErgebnis messwert = ZahlAusFeld(Edit_Messw);
  const bool gueltig = messwert.fehlerstelle == 0 && messwert.wert > 0;
  Edit_Messw->SetColor(gueltig ? clWhite : clFuchsia);
  Button_uebern->SetVisible(gueltig);
}

void TForm_Haupt::Button_uebernClick(TObject* /*Sender*/) {
  const Uebernahme uebernahme = MesswertUebernehmen(Edit_Messw->Text(), Edit_Last->Text(),
                                                    UpDown_NkStellen->Position(), ComboBox_Einheit->Text());
  if (uebernahme.messwertText) Edit_Messw->SetText(*uebernahme.messwertText);
  if (uebernahme.fehler) Ausloesen(*uebernahme.fehler);
  ListBox_Messr->Add(*uebernahme.zeile);
  Auswerten();
}

void TForm_Haupt::ListBox_MessrClick(TObject* /*Sender*/) { Button_WertLoe->SetVisible(true); }

void TForm_Haupt::Button_WertLoeClick(TObject* /*Sender*/) {
  ListBox_Messr->Delete(ListBox_Messr->ItemIndex());  // with no selection nothing is deleted
  Button_WertLoe->SetVisible(false);
  Auswerten();
}

void TForm_Haupt::Button_alleMesswLoeClick(TObject* /*Sender*/) {
  if (MessageDlg("Die Messreihe wirklich löschen ?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
    ListBox_Messr->Clear();
    Auswerten();
  }
}
