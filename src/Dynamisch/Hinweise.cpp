// A fuchsia number field says why in its tooltip. The reason follows the field's colour after every
// change of its text; the window's own texts stay as they are.

#include <string>
#include <string_view>

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/TForm_Haupt.h"
#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

enum class Untergrenze { nullErlaubt, groesserNull };

std::string Fehlergrund(const std::string& text, Untergrenze grenze) {
  ZahlAusTextErgebnis zahl{};
  try {
    zahl = ZahlAusTextGetrimmt(text);
  } catch (const EMathError&) {
    return "Zahl außerhalb des Zahlenbereichs";
  }
  if (zahl.fehlerstelle != 0) {
    const auto stelle = static_cast<std::size_t>(zahl.fehlerstelle - 1);
    return stelle < text.size() && text[stelle] == ',' ? "Dezimalpunkt statt Komma verwenden" : "keine Zahl";
  }
  return grenze == Untergrenze::groesserNull ? "Zahl größer als 0 erwartet"
                                             : "Zahl größer oder gleich 0 erwartet";
}

void Begruenden(TEdit* feld, Untergrenze grenze) {
  Danach(feld->OnChange, [feld, grenze] {
    feld->SetHint(feld->Color() == clFuchsia ? Fehlergrund(feld->Text(), grenze) : "");
  });
}

}  // namespace

void TForm_Haupt::HinweiseBinden() {
  Begruenden(Edit_maxLast, Untergrenze::groesserNull);
  Begruenden(Edit_Last, Untergrenze::nullErlaubt);
  Begruenden(Edit_statAnzeige, Untergrenze::nullErlaubt);
  Begruenden(Edit_Messw, Untergrenze::groesserNull);
}
