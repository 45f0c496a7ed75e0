#pragma once
// What the window shows, control by control: text or caption, colour, visibility and tooltip, and the
// lines of the list; for comparing two windows.

#include <map>
#include <string>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

inline std::map<std::string, std::string> Fensterzustand(const TForm_Haupt& f) {
  std::map<std::string, std::string> zustand;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    TComponent* k = f.Components(i);
    std::string& z = zustand[k->Name()];
    if (auto* e = dynamic_cast<TEdit*>(k)) z += "Text „" + e->Text() + "“ ";
    if (auto* c = dynamic_cast<TComboBox*>(k)) z += "Text „" + c->Text() + "“ ";
    if (auto* l = dynamic_cast<TLabel*>(k)) z += "Caption „" + l->Caption() + "“ ";
    if (auto* w = dynamic_cast<TWinControl*>(k))
      z += "Farbe " + std::to_string(static_cast<unsigned>(w->Color())) + " ";
    if (auto* c = dynamic_cast<TControl*>(k))
      z += (c->Visible() ? "sichtbar" : "verborgen") + (" „" + c->Hint() + "“");
    if (auto* u = dynamic_cast<TUpDown*>(k)) z += " Position " + std::to_string(u->Position());
    if (auto* l = dynamic_cast<TListBox*>(k))
      for (std::string_view zeile : l->Items()) (z += "\n") += zeile;
  }
  return zustand;
}
