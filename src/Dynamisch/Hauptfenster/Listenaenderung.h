#pragma once
// A change of the list's lines, made again in whatever keeps a copy of them (the values, the journal):
// anything with Anhaengen, Einfuegen, Loeschen and Leeren.

#include <cstddef>
#include <string_view>

#include "plattform/TListBox.h"

template <class Kopie>
void ListenaenderungNachfuehren(Kopie& kopie, const TListBox::Change& aenderung) {
  switch (aenderung.kind) {
    case TListBox::Change::added:
      for (std::string_view zeile : *aenderung.lines) kopie.Anhaengen(zeile);
      break;
    case TListBox::Change::inserted:
      kopie.Einfuegen(static_cast<std::size_t>(aenderung.index), aenderung.lines->front());
      break;
    case TListBox::Change::deleted:
      kopie.Loeschen(static_cast<std::size_t>(aenderung.index));
      break;
    case TListBox::Change::cleared:
      kopie.Leeren();
      break;
  }
}
