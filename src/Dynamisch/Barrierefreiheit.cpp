// Names for assistive technology: a field or value is announced by the caption of the label beside
// it, without its colon; a result is related to its caption and read with its figure. Buttons,
// labels and the list lines speak for themselves.

#include <string>

#include "Dynamisch/TForm_Haupt.h"

namespace {

// Drops one trailing colon, so "Last:" is announced as "Last". The check for an empty caption has
// to come first, because back() on an empty string is undefined.
std::string OhneDoppelpunkt(const TLabel* label) {
  std::string text = label->Caption();
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

}  // namespace

// Names are built from the captions as they stand at the call. The labels must therefore exist and
// carry their final captions before it runs, and a caption changed afterwards needs another call.
void TForm_Haupt::BarrierefreiheitLesen() {
  // A label may serve two controls: the edit field and the up-down beside it both take their name
  // from Label_NkStellen.
  const std::pair<TControl*, TLabel*> beschriftet[] = {{ComboBox_Einheit, Label_Einheit},
                                                       {Edit_NkStellen, Label_NkStellen},
                                                       {UpDown_NkStellen, Label_NkStellen},
                                                       {Edit_maxLast, Label_maxLast},
                                                       {Edit_Last, Label_Last},
                                                       {Edit_statAnzeige, Label_statAnzeige},
                                                       {ListBox_Messr, Label_Messreihe},
                                                       {Edit_Messw, Label_nMessw}};
  for (const auto& [control, label] : beschriftet) control->SetAccessibleName(OhneDoppelpunkt(label));
  const std::pair<TLabel*, TLabel*> ergebnisse[] = {{Label_ZahlWaegZ, Label_ZahlWaeg},
                                                    {Label_minAnzZ, Label_minAnz},
                                                    {Label_maxAnzZ, Label_maxAnz},
                                                    {Label_MittelwertZ, Label_Mittelwert},
                                                    {Label_AbwMittelwZ, Label_AbwMittelw},
                                                    {Label_StandardAbwZ, Label_StandardAbw},
                                                    {Label_StandardAbwProz, Label_StandardAbw},
                                                    {Label_mathAbwZ, Label_mathAbw}};
  // The label goes along as a control as well as by its text, which ties each figure to its
  // caption.
  for (const auto& [figur, label] : ergebnisse) {
    figur->SetAccessibleName(OhneDoppelpunkt(label));
    figur->SetAccessibleCaption(label);
  }
  // Must come after the loop, which gave this figure the same name as Label_StandardAbwZ; the
  // overwritten name keeps the two apart.
  Label_StandardAbwProz->SetAccessibleName(OhneDoppelpunkt(Label_StandardAbw) + " in Prozent");
  Edit_Kopfzeile->SetAccessibleName("Spalten der Messreihe");
  ListBox_Messr->SetColumnTitle("Messwert und Abweichung");
  Panel_Titel->SetAccessibleName(Panel_Titel->Caption());
  Panel_Ergebnisse->SetAccessibleName("Messergebnisse");
  Image_Logo->SetAccessibleName("Logo");
}
