#include "Dynamisch/Eingabe/Hinweise.h"

#include <array>
#include <string>
#include <string_view>

#include "Dynamisch/Hauptfenster/Ereigniskette.h"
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
  feld->SetHint(feld->Color() == clFuchsia ? Fehlergrund(feld->Text(), grenze) : "");
}

struct Hinweisfeld {
  TEdit* feld;
  Untergrenze grenze;
};

std::array<Hinweisfeld, 4> Hinweisfelder(const TForm_Haupt& f) {
  return {{{f.Edit_maxLast, Untergrenze::groesserNull},
           {f.Edit_Last, Untergrenze::nullErlaubt},
           {f.Edit_statAnzeige, Untergrenze::nullErlaubt},
           {f.Edit_Messw, Untergrenze::groesserNull}}};
}

}  // namespace

Hinweise::Hinweise(TForm_Haupt& fenster) : f_(fenster) {
  for (const auto& [feld, grenze] : Hinweisfelder(f_))
    Danach(feld->OnChange, [feld = feld, grenze = grenze] { Begruenden(feld, grenze); });
}

void Hinweise::Auffrischen() {
  for (const auto& [feld, grenze] : Hinweisfelder(f_)) Begruenden(feld, grenze);
}
