#include "Dynamisch/Eingabe/Barrierefreiheit.h"

#include <string>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

namespace {

std::string OhneDoppelpunkt(const TLabel* label) {
  std::string text = label->Caption();
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

}  // namespace

Barrierefreiheit::Barrierefreiheit(TForm_Haupt& f) {
  const std::pair<TControl*, TLabel*> beschriftet[] = {{f.ComboBox_Einheit, f.Label_Einheit},
                                                       {f.Edit_NkStellen, f.Label_NkStellen},
                                                       {f.UpDown_NkStellen, f.Label_NkStellen},
                                                       {f.Edit_maxLast, f.Label_maxLast},
                                                       {f.Edit_Last, f.Label_Last},
                                                       {f.Edit_statAnzeige, f.Label_statAnzeige},
                                                       {f.ListBox_Messr, f.Label_Messreihe},
                                                       {f.Edit_Messw, f.Label_nMessw}};
  for (const auto& [control, label] : beschriftet) control->SetAccessibleName(OhneDoppelpunkt(label));
  const std::pair<TLabel*, TLabel*> ergebnisse[] = {{f.Label_ZahlWaegZ, f.Label_ZahlWaeg},
                                                    {f.Label_minAnzZ, f.Label_minAnz},
                                                    {f.Label_maxAnzZ, f.Label_maxAnz},
                                                    {f.Label_MittelwertZ, f.Label_Mittelwert},
                                                    {f.Label_AbwMittelwZ, f.Label_AbwMittelw},
                                                    {f.Label_StandardAbwZ, f.Label_StandardAbw},
                                                    {f.Label_StandardAbwProz, f.Label_StandardAbw},
                                                    {f.Label_mathAbwZ, f.Label_mathAbw}};
  for (const auto& [figur, label] : ergebnisse) {
    figur->SetAccessibleName(OhneDoppelpunkt(label));
    figur->SetAccessibleCaption(label);
  }
  f.Label_StandardAbwProz->SetAccessibleName(OhneDoppelpunkt(f.Label_StandardAbw) + " in Prozent");
  f.Edit_Kopfzeile->SetAccessibleName("Spalten der Messreihe");
  f.ListBox_Messr->SetColumnTitle("Messwert und Abweichung");
  f.Panel_Titel->SetAccessibleName(f.Panel_Titel->Caption());
  f.Panel_Ergebnisse->SetAccessibleName("Messergebnisse");
  f.Image_Logo->SetAccessibleName("Logo");
}
