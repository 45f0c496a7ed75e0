// The evaluation, window side: the series and the settings from the controls, the result texts and
// the visibility orders back into them. The values come from beside the lines, each read once.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "messreihe/MessreiheAuswerten.h"

namespace {

void Anwenden(Sichtbarkeit sichtbarkeit, std::initializer_list<TControl*> gruppe) {
  if (sichtbarkeit == Sichtbarkeit::unveraendert) return;
  for (TControl* control : gruppe) control->SetVisible(sichtbarkeit == Sichtbarkeit::zeigen);
}

}  // namespace

void TForm_Haupt::Auswerten() {
  const Auswertung a = MessreiheAuswerten(
      werte_, [this](std::size_t i) { return ListBox_Messr->Item(static_cast<int>(i)); }, Edit_Last->Text(),
      Edit_maxLast->Text(), UpDown_NkStellen->Position(), ComboBox_Einheit->Text());

  // A label for which the record carries no text keeps its caption.
  const std::pair<TLabel*, const std::optional<std::string>*> texte[] = {
      {Label_ZahlWaegZ, &a.textZahlWaeg},         {Label_minAnzZ, &a.textMinAnz},
      {Label_maxAnzZ, &a.textMaxAnz},             {Label_MittelwertZ, &a.textMittelwert},
      {Label_AbwMittelwZ, &a.textAbwMittelw},     {Label_mathAbwZ, &a.textMathAbw},
      {Label_StandardAbwZ, &a.textStandardAbw},   {Label_StandardAbwProz, &a.textStandardAbwProz}};
  for (const auto& [label, text] : texte)
    if (*text) label->SetCaption(**text);

  // An error leaves every visibility as it was.
  if (a.fehler) Ausloesen(*a.fehler);

  Anwenden(a.zeigeStandardAbw, {Label_StandardAbw, Label_StandardAbwZ, Label_StandardAbwProz, Button_Protokoll});
  Anwenden(a.zeigeErgebnisse, {Button_alleMesswLoe, Panel_Ergebnisse});
  Anwenden(a.zeigeWertLoe, {Button_WertLoe});
}
